// The deal record built from the match controller's hooks: the points go to the card or the
// count they belong to, and a game is written once, as one line, or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CardWords.h"
#include "match/DealRecorder.h"
#include "match/Deck.h"
#include "platform/Log.h"
#include "tests/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using match::DealRecorder;

class DealRecorderTest : public ::testing::Test {
 protected:
  // Round 1 of seed 7 dealt, with the human dealing; the computer lays away its first two and
  // the human its first two.
  void DealAndLay(DealRecorder& r) {
    deal = match::DealOfRound(7, 1);
    r.Dealt(7, 1, true, deal);
    for (int i : {6, 7, 0, 1}) {
      cards.push_back(std::make_unique<match::Card>());
      cards.back()->cardCode = deal[static_cast<size_t>(i)];
    }
    r.CribLaid({cards[0].get(), cards[1].get(), cards[2].get(), cards[3].get()}, deal[12]);
  }

  std::vector<std::string> Lines() const {
    std::ifstream in(folder / match::kDealRecordFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  testing_support::TempFolder made;
  const fs::path& folder = made.path();
  std::vector<match::CardCode> deal;
  std::vector<std::unique_ptr<match::Card>> cards;
};

TEST_F(DealRecorderTest, PlayPointsGoToTheLastCardLaidAndHeelsBeforeAny) {
  DealRecorder r;
  r.BeginGame(folder, 3, "auto");
  DealAndLay(r);
  r.Scored(true, 2, 0);  // his heels
  r.Laid(false, deal[8]);
  r.Laid(true, deal[2]);
  r.Scored(true, 2, 0);  // a pair
  r.Scored(true, 1, 0);  // and the go
  r.Scored(false, 8, 1);
  r.Scored(true, 5, 2);
  const match::RoundRecord& round = r.game().rounds.at(0);
  EXPECT_EQ(round.heels, 2);
  ASSERT_EQ(round.plays.size(), 2u);
  EXPECT_EQ(round.plays[0].points, 0);
  EXPECT_EQ(round.plays[1].points, 3);
  EXPECT_EQ(round.humanPoints, (match::RoundPoints{5, 0, 5}));
  EXPECT_EQ(round.compPoints, (match::RoundPoints{0, 8, 0}));
  EXPECT_EQ(round.compDiscard, (std::vector<match::CardCode>{deal[6], deal[7]}));
  EXPECT_EQ(round.humanDiscard, (std::vector<match::CardCode>{deal[0], deal[1]}));
  ASSERT_EQ(round.shows.size(), 3u);
  EXPECT_STREQ(round.shows[0].count, "pone");
  EXPECT_FALSE(round.shows[0].human);  // the human deals, so the computer counts first
  EXPECT_TRUE(round.shows[2].human);   // and the crib is the human's
}

TEST_F(DealRecorderTest, AGameIsWrittenOnceAsOneLineOfJson) {
  DealRecorder r;
  r.BeginGame(folder, 2, "muggins");
  DealAndLay(r);
  r.Finished(true, 121, 90);
  r.Left(121, 90);  // the scene closing after the end changes nothing
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  const nlohmann::json game = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(game["version"], match::kDealRecordVersion);
  EXPECT_EQ(game["seed"], 7);
  EXPECT_EQ(game["difficulty"], 2);
  EXPECT_EQ(game["counting"], "muggins");
  EXPECT_EQ(game["result"], "won");
  EXPECT_EQ(game["totals"], nlohmann::json::parse(R"({"human":121,"computer":90})"));
  ASSERT_EQ(game["rounds"].size(), 1u);
  EXPECT_EQ(game["rounds"][0]["dealer"], "human");
  EXPECT_EQ(game["rounds"][0]["hands"]["human"].size(), 6u);
  EXPECT_EQ(game["rounds"][0]["starter"], match::FindCard(deal[12]));
}

TEST_F(DealRecorderTest, AGameLeftAfterADealIsKeptAsUnfinishedAndOneWithoutNone) {
  {
    DealRecorder none;
    none.BeginGame(folder, 3, "auto");
    none.Left(0, 0);
  }
  EXPECT_TRUE(Lines().empty());
  DealRecorder r;
  r.BeginGame(folder, 3, "auto");
  r.Dealt(9, 1, false, match::DealOfRound(9, 1));
  r.Left(4, 7);
  ASSERT_EQ(Lines().size(), 1u);
  const nlohmann::json game = nlohmann::json::parse(Lines()[0]);
  EXPECT_EQ(game["result"], "unfinished");
  EXPECT_TRUE(game["rounds"][0]["starter"].is_null());
  EXPECT_EQ(game["rounds"][0]["discards"]["human"].size(), 0u);
}

TEST_F(DealRecorderTest, AFolderThatCannotBeWrittenLosesTheRecordWithALogLine) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const fs::path plain = folder / "plain";
  std::ofstream(plain) << "x";
  DealRecorder r;
  r.BeginGame(plain, 3, "auto");
  DealAndLay(r);
  testing::internal::CaptureStderr();
  r.Finished(false, 80, 121);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("not recorded"), std::string::npos) << said;
  EXPECT_EQ(r.game().result, "lost");
}

}  // namespace
