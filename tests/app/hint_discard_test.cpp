// The hint lays away what `cribbage discard` lays away for the same six cards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "match/CardCode.h"
#include "opponent/Advice.h"
#include "tests/app/CliRun.h"
#include "tests/match/CardWords.h"

namespace {

// Runs each deal through the built command and through the direct call, in the same card order, so
// that the discard positions can be compared as they are.
TEST(HintDiscardTest, EqualsTheDiscardCommand) {
  const char* hands[] = {"5H 5S 10D JC 2H 9S", "KH QS JD 10C 2H 3S", "AC 2C 3C 4C 9H KD",
                         "7S 8S 9D 10H QC KC", "6H 6D 6S 6C JH 2D",  "AH 4D 7C 10S KS 2C"};
  for (const char* words : hands) {
    const std::vector<match::CardCode> cards = testcards::Cards(words);
    std::vector<std::string> args{"discard", "--json"};
    for (match::CardCode card : cards)
      args.push_back(match::FindCard(card));
    const cli::Run run = cli::Cribbage(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json out = nlohmann::json::parse(run.out);

    opponent::DealtHand hand{};
    // std::copy doesn't check the room in the array, so each entry of hands must name exactly six
    // cards.
    std::copy(cards.begin(), cards.end(), hand.begin());
    const opponent::DiscardAdvice advice = opponent::AdviseDiscard(hand);
    EXPECT_EQ(out["discard"], nlohmann::json(advice.discard)) << words;
    // The command's JSON lists the keeps by position, not by score, so the highest has to be
    // searched for. It must equal the hint's score exactly, not just nearly.
    float top = 0;
    for (const auto& keep : out["keeps"])
      top = std::max(top, keep["score"].get<float>());
    EXPECT_EQ(advice.keepScore, top) << words;
  }
}

}  // namespace
