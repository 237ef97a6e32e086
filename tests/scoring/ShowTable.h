// The game scene played to the show through touches, and a record of every award it makes.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/Card.h"
#include "match/GameManager.h"
#include "persist/PrefKeys.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "scoring/HandScorer.h"
#include "scoring/Muggins.h"
#include "tests/match/CardWords.h"
#include "tests/match/IngameTable.h"

namespace show_test {

using ingame_test::IngameTable;
using ingame_test::kPatience;
using match::Card;
using match::kCribPoints;
using match::kHandPoints;
using match::phases;

enum class Counting { Auto, Own, Muggins };

// The round's thirteen cards, stacked: the human's six, the computer's six, the starter. The
// human keeps the three fives and the jack: with the 5S starter that is 29, in ten items.
inline constexpr const char* kTwentyNine = "5C 5D 5H JS 2D 9H  AC 3D 7H 8S QC KD  5S";
// The human keeps 2C 4D 8H QS: nothing with the KC starter (no fifteen, pair, run or flush).
inline constexpr const char* kNothing = "2C 4D 8H QS 6H 7D  AH 3S 5C 10D JH 9S  KC";

// Frames that cover a whole play or a whole show several times over.
inline constexpr int kLongPatience = 12000;

// Counts the plays of each sound by its path.
class SoundLog : public engine::AudioDevice {
 public:
  void Play(const std::shared_ptr<const engine::AudioClip>& clip, float) override {
    ++plays[clip->path];
  }
  void SetMuted(bool) override {}
  int Bubbles() const {
    auto it = plays.find("Sounds/Bubble");
    return it == plays.end() ? 0 : it->second;
  }
  std::map<std::string, int> plays;
};

// Points that reached a sub-total in one frame, with what that side's bubble showed then.
struct Award {
  bool human;
  int category;  // match::kHandPoints or match::kCribPoints (or play)
  int points;
  bool bubbleShown;
  std::string bubbleType;
  std::string bubblePoint;
  int bubbleSounds;  // bubble sounds played in that frame
};

// An award as the scorer's item predicts it.
struct Expected {
  bool human;
  int category;
  int points;
  std::string label;
};

// A bubble sound, with both bubbles as they were at the end of its frame.
struct BubbleShow {
  bool humanShown, compShown;
  std::string humanType, humanPoint, compType, compPoint;
};

class ShowTable : public IngameTable {
 protected:
  void BeforeScene(engine::App& a) override {
    a.SetAudioDevice(&sounds);
    // Every sound exists, silent, so that its plays are counted.
    a.resources().SetSoundSource(
        [](std::string_view) { return std::optional<engine::AudioClip>(engine::AudioClip{}); });
  }

  void Use(Counting counting, bool fast = false) {
    persist::Set(prefs, persist::kAutoCount, counting == Counting::Auto ? 1 : 0);
    persist::Set(prefs, persist::kMuggins, counting == Counting::Muggins ? 1 : 0);
    persist::Set(prefs, persist::kFastCount, fast ? 1 : 0);
  }

  // Cuts seed after seed until the crib falls to the side asked, with the round's thirteen cards
  // stacked: `deal` names the human's six, the computer's six and the starter, in that order.
  // The human lays away `away` (two of its six) by taps and turns the starter.
  void DealAndLayAway(bool humanDeals, const std::string& deal, const std::string& away) {
    const std::vector<match::CardCode> codes = testcards::Cards(deal);
    ASSERT_EQ(codes.size(), 13u);
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      Open(seed, screenWidth, screenHeight);
      gm->stackedDraw = codes;
      Cut();
      ASSERT_TRUE(RunUntilPhase(phases::DEAL));
      run->RunFrames(1);
      if (gm->humanCrib != humanDeals) continue;
      ASSERT_TRUE(RunUntilPhase(phases::CRIB));
      Settle();
      for (match::CardCode code : testcards::Cards(away)) {
        TapCard(*gm->CardOf(code));
        Settle();
      }
      ASSERT_EQ(gm->crib.size(), 4u);
      before_ = Totals();
      PressCribButton();
      return;
    }
    FAIL() << "no cut in 200 seeds gives the crib to the side asked";
  }

  // Plays out the pegging by tapping, on each of the human's turns, the first card that fits.
  bool PlayOut() {
    for (int frame = 0; frame < kLongPatience; ++frame) {
      if (gm->phase == phases::HANDCOUNT || gm->phase == phases::HANDCOUNT1) {
        afterPlay_ = Totals();
        return true;
      }
      if (Card* card = FittingCard()) {
        TapCard(*card);
        continue;
      }
      run->RunFrames(1);
    }
    return false;
  }

  Card* FittingCard() {
    if (gm->phase != phases::PEGGING || !gm->humanTurn) return nullptr;
    for (Card* card : human().hand) {
      if (card->value + gm->peggingPoint <= match::kMaxCount) return card;
    }
    return nullptr;
  }

  // Runs frames until the phase is reached, writing down every award and bubble on the way.
  bool RecordUntil(phases until, int frames = kLongPatience) {
    return Record(frames, [this, until] { return gm->phase == until; });
  }
  // Runs and writes down frames while nothing more is expected to happen.
  void RecordFrames(int frames) {
    Record(frames, [] { return false; });
  }

  bool Record(int frames, const std::function<bool()>& done) {
    std::array<int, 6> last = SubTotals();
    for (int frame = 0; frame < frames; ++frame) {
      const int soundsBefore = sounds.Bubbles();
      run->RunFrames(1);
      const int played = sounds.Bubbles() - soundsBefore;
      const std::array<int, 6> now = SubTotals();
      for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] == last[i]) continue;
        const bool isHuman = i < 3;
        awards.push_back({isHuman, static_cast<int>(i % 3), now[i] - last[i],
                          (isHuman ? gm->bubbleHum : gm->bubbleComp)->activeSelf(),
                          (isHuman ? gm->bubbleTypeHum : gm->bubbleTypeComp)->text,
                          (isHuman ? gm->bubblePointHum : gm->bubblePointComp)->text, played});
      }
      if (played > 0) {
        bubbles.push_back({gm->bubbleHum->activeSelf(), gm->bubbleComp->activeSelf(),
                           gm->bubbleTypeHum->text, gm->bubblePointHum->text,
                           gm->bubbleTypeComp->text, gm->bubblePointComp->text});
      }
      last = now;
      if (done()) return true;
    }
    return false;
  }

  // The scorer's items for four cards and the starter, as awards to `human` in `category`.
  std::vector<Expected> Items(const std::vector<Card*>& cards, bool forHuman, bool isCrib,
                              bool human, int category) const {
    scoring::Hand hand{};
    for (size_t i = 0; i < hand.size(); ++i)
      hand[i] = cards[i]->cardCode;
    std::vector<Expected> items;
    for (const scoring::Point& p :
         scoring::CalculateHand(hand, gm->starter->cardCode, forHuman, isCrib))
      items.push_back({human, category, p.point, p.text});
    return items;
  }

  static int Sum(const std::vector<Expected>& items) {
    int sum = 0;
    for (const Expected& e : items)
      sum += e.points;
    return sum;
  }

  static std::vector<Expected> Join(std::vector<std::vector<Expected>> parts) {
    std::vector<Expected> all;
    for (const auto& part : parts)
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  // Each award is the expected item, shown on the receiver's bubble in its own frame.
  void ExpectAwards(const std::vector<Expected>& expected) {
    ASSERT_EQ(awards.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE("award " + std::to_string(i) + ": " + expected[i].label);
      const Award& a = awards[i];
      const Expected& e = expected[i];
      EXPECT_EQ(a.human, e.human);
      EXPECT_EQ(a.category, e.category);
      EXPECT_EQ(a.points, e.points);
      EXPECT_TRUE(a.bubbleShown);
      EXPECT_EQ(a.bubbleType, e.label);
      EXPECT_EQ(a.bubblePoint, std::to_string(e.points) + "P");
      EXPECT_EQ(a.bubbleSounds, 1);
    }
  }

  // Each award is the expected item's points, in its order, with no bubble sound of its own.
  void ExpectAwardsWithoutBubbles(const std::vector<Expected>& expected) {
    ASSERT_EQ(awards.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE("award " + std::to_string(i) + ": " + expected[i].label);
      EXPECT_EQ(awards[i].human, expected[i].human);
      EXPECT_EQ(awards[i].category, expected[i].category);
      EXPECT_EQ(awards[i].points, expected[i].points);
      EXPECT_EQ(awards[i].bubbleSounds, 0);
    }
  }

  scoring::Muggins& muggins() { return *gm->selfCountScript; }
  bool ButtonLit() {
    return muggins().getPointsButton->object().tag() == "GetPoints" &&
           muggins().getPointsButton->color.a == 1 && muggins().getPointsText->color.a == 1;
  }
  bool ButtonDim() {
    return muggins().getPointsButton->object().tag() == "Untagged" &&
           muggins().getPointsButton->color.a < 0.5f && muggins().getPointsText->color.a < 0.5f;
  }
  void PressSubmit() { ASSERT_TRUE(run->TapObject("SelfCountScreen/SubmitButton")); }
  void PressGetPoints() { ASSERT_TRUE(run->TapObject("SelfCountScreen/GetPoints")); }
  // Taps the cards one after the other and lets them rise.
  void Raise(const std::string& words) {
    for (match::CardCode code : testcards::Cards(words))
      TapCard(*gm->CardOf(code));
    run->RunFrames(20);
  }

  struct Scores {
    int human, comp;
  };
  Scores Totals() const { return {gm->humanTotalScore, gm->compTotalScore}; }
  std::array<int, 6> SubTotals() const {
    return {gm->humanTotalPlay, gm->humanTotalHand, gm->humanTotalCrib,
            gm->compTotalPlay,  gm->compTotalHand,  gm->compTotalCrib};
  }
  // Points of the play, the starter's jack included: what the table's play row shows.
  Scores PlayPoints() const {
    return {afterPlay_.human - before_.human, afterPlay_.comp - before_.comp};
  }

  int screenWidth = 1920;
  int screenHeight = 1080;
  SoundLog sounds;
  std::vector<Award> awards;
  std::vector<BubbleShow> bubbles;
  Scores before_{};
  Scores afterPlay_{};
};

}  // namespace show_test
