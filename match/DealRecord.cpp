// Writing a game's record as one JSON line.
#include "match/DealRecord.h"

#include <cstdio>

namespace match {
namespace {

// Indexed by position in RoundPoints, so the order must match that array and another category
// there needs a name here.
constexpr const char* kCategoryNames[] = {"play", "hand", "crib"};

// The quotes are part of the text, so it goes into the JSON as it is and must not pass through
// Quoted.
const char* Side(bool human) {
  return human ? "\"human\"" : "\"computer\"";
}

// Every text in a record is the game's own (labels, card names, fixed words); quoting them
// properly still keeps the line JSON whatever a label may one day hold.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      // The cast keeps bytes of 128 and above, negative where char is signed, from passing for
      // control characters; they are copied unchanged. A newline, code 10, becomes a backslash and
      // u000a: six characters and the end mark, which fit the buffer of eight.
      out += c;
    } else if (static_cast<unsigned char>(c) < ' ') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Codes are written as object names, so 0 and 23 give ["C1","D11"]. The comma goes before every
// item but the first, and an empty list gives [].
std::string Cards(const std::vector<CardCode>& cards) {
  std::string out = "[";
  for (size_t i = 0; i < cards.size(); ++i)
    out += (i ? "," : "") + Quoted(FindCard(cards[i]));
  return out + "]";
}

// Both arguments must already be JSON, since they are inserted unquoted: arrays, objects or plain
// numbers.
std::string BySide(const std::string& human, const std::string& computer) {
  return "{\"human\":" + human + ",\"computer\":" + computer + "}";
}

std::string Points(const RoundPoints& points) {
  std::string out = "{";
  for (size_t i = 0; i < points.size(); ++i)
    out += std::string(i ? "," : "") + "\"" + kCategoryNames[i] + "\":" + std::to_string(points[i]);
  return out + "}";
}

std::string Plays(const std::vector<PlayedCard>& plays) {
  std::string out = "[";
  for (size_t i = 0; i < plays.size(); ++i) {
    // The separator is made a std::string because a literal follows it, and two C strings cannot
    // be joined with +.
    out += std::string(i ? "," : "") + "{\"side\":" + Side(plays[i].human) +
           ",\"card\":" + Quoted(FindCard(plays[i].card)) +
           ",\"points\":" + std::to_string(plays[i].points) + "}";
  }
  return out + "]";
}

// The count goes between quotes without escaping, which holds for the fixed words ShowsOf gives
// it. The total is the stored one and is not added up again from the items.
std::string Show(const ShowRecord& show) {
  std::string out = std::string("{\"count\":\"") + show.count + "\",\"side\":" + Side(show.human) +
                    ",\"items\":[";
  for (size_t i = 0; i < show.items.size(); ++i) {
    const scoring::Point& item = show.items[i];
    out += std::string(i ? "," : "") + "{\"label\":" + Quoted(item.text) +
           ",\"points\":" + std::to_string(item.point) + ",\"cards\":" + Cards(item.posibilities) +
           "}";
  }
  return out + "],\"total\":" + std::to_string(show.total) + "}";
}

// The shows are written as stored in the record. ShowsOf is not called here, so a round whose
// shows were not filled in gets an empty array.
std::string Round(const RoundRecord& r) {
  std::string out = "{\"round\":" + std::to_string(r.round) + ",\"dealer\":" + Side(r.humanDeals) +
                    ",\"hands\":" + BySide(Cards(r.humanSix), Cards(r.compSix)) +
                    ",\"discards\":" + BySide(Cards(r.humanDiscard), Cards(r.compDiscard));
  // A round without a starter is written with null, so the key is present either way.
  out += ",\"starter\":" + (r.starter ? Quoted(FindCard(*r.starter)) : std::string("null"));
  out += ",\"heels\":" + std::to_string(r.heels) + ",\"plays\":" + Plays(r.plays) + ",\"shows\":[";
  for (size_t i = 0; i < r.shows.size(); ++i)
    out += (i ? "," : "") + Show(r.shows[i]);
  return out + "],\"points\":" + BySide(Points(r.humanPoints), Points(r.compPoints)) + "}";
}

// Reads four[0] to four[3] unchecked, so the caller must supply four cards. The total starts at 0
// and is the sum of the scored items.
ShowRecord Count(const char* count, bool human, const std::vector<CardCode>& four, CardCode starter,
                 bool isCrib) {
  const scoring::Hand hand{four[0], four[1], four[2], four[3]};
  ShowRecord show{count, human, scoring::CalculateHand(hand, starter, human, isCrib), 0};
  for (const scoring::Point& item : show.items)
    show.total += item.point;
  return show;
}

// Keeps the order of the six. Two discards taken from six distinct cards leave exactly the four
// that Count needs; away must hold two cards.
std::vector<CardCode> Kept(const std::vector<CardCode>& six, const std::vector<CardCode>& away) {
  std::vector<CardCode> kept;
  for (CardCode card : six) {
    if (card != away[0] && card != away[1]) kept.push_back(card);
  }
  return kept;
}

}  // namespace

std::vector<ShowRecord> ShowsOf(const RoundRecord& r) {
  // Without a starter and two discards from each side there is nothing to score, and Kept and the
  // crib list below would read missing entries.
  if (!r.starter || r.humanDiscard.size() != 2 || r.compDiscard.size() != 2) return {};
  // True when the human deals. The crib belongs to the dealer, so this flag also serves as its
  // side.
  const bool dealer = r.humanDeals;
  const std::vector<CardCode> human = Kept(r.humanSix, r.humanDiscard);
  const std::vector<CardCode> comp = Kept(r.compSix, r.compDiscard);
  const std::vector<CardCode> crib{r.compDiscard[0], r.compDiscard[1], r.humanDiscard[0],
                                   r.humanDiscard[1]};
  // The shows come in counting order: pone, dealer, crib. When the human deals, the first is the
  // computer's hand and the other two are the human's.
  return {Count("pone", !dealer, dealer ? comp : human, *r.starter, false),
          Count("dealer", dealer, dealer ? human : comp, *r.starter, false),
          Count("crib", dealer, crib, *r.starter, true)};
}

// Nests the helpers from the game down to rounds, plays and shows. No line break is added, and
// Quoted escapes those inside texts, so a caller that writes several records must separate them
// itself.
std::string RecordLine(const GameRecord& game) {
  std::string out = "{\"version\":" + std::to_string(kDealRecordVersion) +
                    ",\"seed\":" + std::to_string(game.seed) +
                    ",\"difficulty\":" + std::to_string(game.difficulty) +
                    ",\"counting\":" + Quoted(game.counting) +
                    ",\"result\":" + Quoted(game.result) + ",\"rounds\":[";
  for (size_t i = 0; i < game.rounds.size(); ++i)
    out += (i ? "," : "") + Round(game.rounds[i]);
  // The totals are the game's own fields, not a sum over the rounds written above.
  return out +
         "],\"totals\":" + BySide(std::to_string(game.humanTotal), std::to_string(game.compTotal)) +
         "}";
}

}  // namespace match
