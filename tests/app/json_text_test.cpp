// The direct JSON writer against the JSON library's documents: the same bytes on hostile text.
#include "app/JsonText.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "match/Deck.h"
#include "opponent/Discard.h"
#include "platform/Random.h"

namespace {

using Json = nlohmann::ordered_json;

std::string LibraryString(const std::string& text) {
  return Json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Written(const std::string& text) {
  std::string out;
  app::AppendJsonString(out, text);
  return out;
}

// The hostile texts: every single byte, escapes, each kind of broken UTF-8 and random bytes.
std::vector<std::string> HostileTexts() {
  std::vector<std::string> texts = {
      "",
      "plain",
      "quote \" backslash \\ slash /",
      "\b\f\n\r\t\x01\x1f\x7f",
      std::string("nul\0inside", 10),
      "caf\xc3\xa9 \xe2\x99\xa0 \xf0\x9f\x83\x8f",  // 2, 3 and 4 byte characters
      "\xc0\xaf \xe0\x80\xaf \xf0\x80\x80\xaf",     // overlong forms
      "\xed\xa0\x80 \xf4\x90\x80\x80 \xf8\x88",     // a surrogate, past U+10FFFF, no lead
      "\xe2\x99 cut \xf0\x9f\x83",                  // cut sequences
      "\x80\xbf stray continuations",
      "end cut \xe2\x99",
      "\xe2\x99\xe2\x99\xa0",  // a cut sequence straight before a whole one
  };
  for (int byte = 0; byte < 256; ++byte)
    texts.emplace_back(1, static_cast<char>(byte));
  engine::Random random(7);
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    const int length = random.Range(1, 12);
    for (int k = 0; k < length; ++k) {
      // Half the bytes from the top of the range, where UTF-8 breaks.
      text +=
          static_cast<char>(random.Range(0, 2) ? random.Range(0x80, 0x100) : random.Range(0, 0x80));
    }
    texts.push_back(text);
  }
  return texts;
}

TEST(JsonTextTest, StringsAreTheLibrarysBytesOnHostileText) {
  for (const std::string& text : HostileTexts())
    ASSERT_EQ(Written(text), LibraryString(text)) << testing::PrintToString(text);
}

TEST(JsonTextTest, LineErrorsAreTheLibrarysBytes) {
  for (const std::string& text : HostileTexts()) {
    for (uint64_t line : {uint64_t{1}, uint64_t{4096}, ~uint64_t{0}}) {
      std::string out;
      app::AppendLineErrorJson(out, text, line);
      const Json tree{{"error", text}, {"line", line}};
      ASSERT_EQ(out, tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
          << testing::PrintToString(text);
    }
  }
}

// The show as the count command built it before, as a document.
std::string ShowTree(const std::vector<scoring::Point>& items, int total) {
  Json list = Json::array();
  for (const scoring::Point& item : items) {
    Json cards = Json::array();
    for (match::CardCode card : item.posibilities)
      cards.push_back(match::FindCard(card));
    list.push_back({{"label", item.text}, {"points", item.point}, {"cards", cards}});
  }
  return Json{{"items", list}, {"total", total}}.dump();
}

TEST(JsonTextTest, ShowsAreTheDocumentsBytesOnRandomDeals) {
  engine::Random random(11);
  for (int deal = 0; deal < 3000; ++deal) {
    const std::vector<match::CardCode> c = match::ChooseCards(scoring::kShowCards, random);
    for (bool isCrib : {false, true}) {
      const std::vector<scoring::Point> items =
          scoring::CalculateHand({c[0], c[1], c[2], c[3]}, c[4], true, isCrib);
      int total = 0;
      for (const scoring::Point& item : items)
        total += item.point;
      std::string out;
      app::AppendShowJson(out, items, total);
      ASSERT_EQ(out, ShowTree(items, total));
    }
  }
}

// The discard as the discard command built it before: arrays as documents, scores by hand.
std::string DecisionTree(const opponent::DealtHand& hand, const opponent::Discard& discard,
                         const opponent::KeepScores& scores) {
  std::string out =
      "{\"discard\":" + Json(discard).dump() + ",\"cards\":" +
      Json{match::FindCard(hand[discard[0]]), match::FindCard(hand[discard[1]])}.dump();
  out += ",\"keeps\":[";
  for (int k = 0; k < opponent::kKeepCount; ++k) {
    if (k > 0) out += ',';
    out += "{\"keep\":" + Json(opponent::FourCombs()[k]).dump();
    out += ",\"score\":" + app::ScoreText(scores[k]) + "}";
  }
  return out + "]}";
}

TEST(JsonTextTest, DecisionsAreTheDocumentsBytesOnRandomDeals) {
  engine::Random random(13);
  for (int deal = 0; deal < 1000; ++deal) {
    const std::vector<match::CardCode> c = match::ChooseCards(opponent::kDealtCards, random);
    const opponent::DealtHand hand{c[0], c[1], c[2], c[3], c[4], c[5]};
    const opponent::KeepScores scores = opponent::ScoreKeeps(hand);
    const opponent::Discard discard = opponent::BestDiscard(scores);
    std::string out;
    app::AppendDecisionJson(out, hand, discard, scores);
    ASSERT_EQ(out, DecisionTree(hand, discard, scores));
  }
}

}  // namespace
