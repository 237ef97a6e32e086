// The play driven through the table's touches on a stacked deal, and a log of what it showed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "IngameTable.h"
#include "match/CardCode.h"
#include "persist/PrefKeys.h"
#include "platform/Audio.h"

namespace ingame_test {

// Frames enough for a whole play several times over (a card takes about two seconds).
inline constexpr int kPlayPatience = 6000;

// One deal: the human's six cards, the computer's six, the starter; the two the human lays away;
// whether the human cuts high (a king: the computer's crib, the human leads) or low (an ace).
struct StackedDeal {
  std::vector<std::string> human;
  std::vector<std::string> computer;
  std::string starter;
  std::vector<std::string> humanCrib;
  bool humanLeads = true;
};

// Two deals in which the human leads a king, then a queen, a jack and a ten. In the first the
// human says go at 27 and the computer, holding a queen and a king, cannot lay either; in the
// second the human says go at 28 and the computer's 3 makes 31.
inline const StackedDeal kGoAt27Deal{{"H13", "S12", "D11", "C10", "H2", "S3"},
                                     {"C5", "D2", "H9", "S8", "C12", "D13"},
                                     "D7",
                                     {"H2", "S3"},
                                     true};
inline const StackedDeal kGoAt28Deal{{"H13", "S12", "D11", "C10", "H2", "S9"},
                                     {"C6", "D2", "H3", "S4", "C12", "D9"},
                                     "D7",
                                     {"H2", "S9"},
                                     true};
inline const std::vector<std::string> kKingQueenJackTen{"H13", "S12", "D11", "C10"};

inline int Code(const std::string& name) {
  return *match::ParseCard(name);
}

inline std::vector<std::string> NamesOf(const std::vector<Card*>& cards) {
  std::vector<std::string> names;
  for (const Card* card : cards)
    names.push_back(match::FindCard(card->GetCardCode()));
  return names;
}

// Counts the sounds of the play by clip: the bubble's and the go call's.
class ClipLog : public engine::AudioDevice {
 public:
  void Play(const std::shared_ptr<const engine::AudioClip>& clip, float) override {
    played.push_back(clip->path);
  }
  void SetMuted(bool) override {}
  std::vector<std::string> played;
};

class PlayTable : public IngameTable {
 protected:
  // Expert, which chooses without chance, so that a stacked deal plays one way.
  void OpenAtExpert(bool autoCount = true, int width = 1920, int height = 1080) {
    persist::Set(prefs, persist::kDif, 3);
    persist::Set(prefs, persist::kAutoCount, autoCount ? 1 : 0);
    Open(1, width, height);
    app->SetAudioDevice(&clips);
    gm->bubbleClip = Tagged("bubble");
    gm->goClip = Tagged("go");
    bubbleScale = gm->bubbleHum->localScale.x;
  }

  // Cuts and deals the stacked cards; waits in the crib phase with every card at rest.
  void ReachStackedCrib(const StackedDeal& deal) {
    size_t cut = 0;
    while (match::GetNumber(gm->startCards[cut]) != (deal.humanLeads ? match::kKing : match::kAce))
      ++cut;
    for (const auto* side : {&deal.human, &deal.computer})
      for (const std::string& name : *side)
        gm->stackedDraw.push_back(Code(name));
    gm->stackedDraw.push_back(Code(deal.starter));
    ReachCrib(cut);
  }

  // Cuts, deals the stacked cards, lays the human's two away and turns the starter.
  void DealStacked(const StackedDeal& deal) {
    ReachStackedCrib(deal);
    for (const std::string& name : deal.humanCrib) {
      TapCard(*gm->CardOf(Code(name)));
      Settle();
    }
    PressCribButton();
    ASSERT_TRUE(RunUntilPhase(phases::PEGGING));
  }

  // Lays the human's cards in this order (those already laid are passed over), each when it is
  // the human's turn and a card fits, and logs the play until `done` holds after a frame. False
  // when the play ended first.
  bool PlayUntil(const std::vector<std::string>& order, const std::function<bool()>& done) {
    for (int frame = 0; frame < kPlayPatience && !ShowReached(); ++frame) {
      if (gm->phase == phases::PEGGING && gm->humanTurn && human().CanPeg()) {
        Card* next = NextInHand(order);
        EXPECT_NE(next, nullptr) << "the human has no card left to lay in the script";
        if (!next) return false;
        TapCard(*next);
      } else {
        run->RunFrames(1);
      }
      Note();
      if (done()) return true;
    }
    return false;
  }
  Card* NextInHand(const std::vector<std::string>& order) {
    const std::vector<Card*>& hand = human().hand;
    for (const std::string& name : order) {
      Card* card = gm->CardOf(Code(name));
      if (std::find(hand.begin(), hand.end(), card) != hand.end()) return card;
    }
    return nullptr;
  }
  // The whole play, to the show's first phase.
  void PlayOut(const std::vector<std::string>& order) {
    EXPECT_TRUE(PlayUntil(order, [this] { return ShowReached(); })) << "the play did not end";
  }
  bool ShowReached() const {
    return gm->phase == phases::HANDCOUNT || gm->phase == phases::HANDCOUNT1;
  }

  // After each frame: a card laid ("H C7 7": side, card, count), a score ("C Pair 2P") or a go
  // call ("H GO") on the bubble that has just popped up.
  void Note() {
    mostInSeries = std::max(mostInSeries, gm->peggingCount);
    if (gm->peg.size() < laid) laid = 0;
    for (; laid < gm->peg.size(); ++laid)
      log.push_back(Side(gm->lastPlayerHum) + " " + match::FindCard(gm->peg[laid]->GetCardCode()) +
                    " " + std::to_string(gm->peggingPoint));
    for (; heard < clips.played.size(); ++heard) {
      if (clips.played[heard] == "bubble") {
        const bool human = gm->lastPlayerHum;
        log.push_back(Side(human) + " " + (human ? gm->bubbleTypeHum : gm->bubbleTypeComp)->text +
                      " " + (human ? gm->bubblePointHum : gm->bubblePointComp)->text);
      } else if (clips.played[heard] == "go") {
        for (bool human : {true, false}) {
          if (JustPopped(human) && (human ? gm->bubblePointHum : gm->bubblePointComp)->text == "GO")
            log.push_back(Side(human) + " GO");
        }
      }
    }
  }

  static std::shared_ptr<const engine::AudioClip> Tagged(std::string path) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->path = std::move(path);
    return clip;
  }
  static std::string Side(bool human) { return human ? "H" : "C"; }
  bool JustPopped(bool human) const {
    const engine::SceneObject& bubble = *(human ? gm->bubbleHum : gm->bubbleComp);
    return bubble.activeSelf() && bubble.localScale.x < bubbleScale;
  }

  ClipLog clips;
  std::vector<std::string> log;
  int mostInSeries = 0;
  float bubbleScale = 0;
  size_t laid = 0;
  size_t heard = 0;
};

}  // namespace ingame_test
