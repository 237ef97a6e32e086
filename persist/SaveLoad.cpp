// The saved game's text: a header with the version, one line per part of the state, a checksum.
#include "persist/SaveLoad.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/Log.h"

namespace IngameSave {
namespace {

// Turns a game's state into a text record and back, and keeps that record in one file at path_.
// Write produces the header, the named lines and the checksum. Read checks the checksum and
// header, splits the body into Lines by name, then lets ReadBase, ReadMoves and ReadTable fill the
// state in that order through one Reader, whose first error is the reason given. DealProblem runs
// last and compares the cards across lines. SaveGame replaces the file through a temporary one,
// LoadGame tells an absent, good or bad file apart, and MoveAside takes a file out of the way.
constexpr const char* kMagic = "CRIBBAGE-SAVE";
constexpr const char* kSumLine = "sum ";
constexpr const char* kTempSuffix = ".tmp";
constexpr const char* kAsideSuffix = ".bad";
constexpr size_t kLargestFile = 64 * 1024;  // a game's record is a few hundred bytes
constexpr int kCards = 52;
constexpr size_t kDealCards = 13;
constexpr size_t kLargestHand = 6;
constexpr size_t kCribCards = 4;
constexpr size_t kRowCards = 8;
constexpr int kPhaseCount = 17;
constexpr int kHighestScore = 121;
constexpr int kLastHole = 120;
constexpr int kLargestStake = 1000000;
constexpr int kDifficulties = 4;

// The 64-bit FNV-1a hash: each byte is mixed in by XOR before the multiplication, which wraps
// modulo 2^64 as unsigned arithmetic does. Reading the text as unsigned char keeps bytes above 127
// from being sign-extended. A change here makes the checksums of existing saves fail.
uint64_t Fnv1a(std::string_view text) {
  uint64_t h = 14695981039346656037ULL;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::string Hex(uint64_t value) {
  // Sixteen digits hold any 64-bit value. Leading zeros are not written, so 255 gives ff; Read
  // compares against this same function's output, so both sides agree on the form.
  std::array<char, 17> out{};
  auto [end, ec] = std::to_chars(out.data(), out.data() + 16, value, 16);
  (void)ec;
  return std::string(out.data(), end);
}

// Flags passed in the list become 0 or 1, the two values Reader::Flag accepts.
void Line(std::ostringstream& out, const char* name, std::initializer_list<long long> values) {
  out << name;
  for (long long v : values)
    out << ' ' << v;
  out << '\n';
}

void Cards(std::ostringstream& out, const char* name, const std::vector<int>& cards) {
  out << name;
  for (int c : cards)
    out << ' ' << c;
  out << '\n';
}

void Totals(std::ostringstream& out, const char* name, const SideTotals& t) {
  Line(out, name, {t.total, t.play, t.hand, t.crib});
}

// The lines of a record by name; each holds its words after the name.
using Lines = std::map<std::string, std::vector<std::string>, std::less<>>;

// Gives typed access to the lines and remembers the first failure. Nothing is thrown, so callers
// test ok() before they index words or rely on a number. It keeps a reference to the lines, which
// must outlive it.
class Reader {
 public:
  explicit Reader(const Lines& lines) : lines_(lines) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  const std::vector<std::string>& Words(const char* name, size_t count) {
    static const std::vector<std::string> none;
    auto it = lines_.find(name);
    // On failure the caller gets an empty list, static so that the reference stays valid after the
    // return. Indexing it would be out of range, hence the ok() tests after calls with a fixed
    // count.
    if (it == lines_.end()) return Fail(std::string("no ") + name + " line"), none;
    if (count != kAny && it->second.size() != count) return Fail(std::string("bad ") + name), none;
    return it->second;
  }

  template <class T>
  T Number(const std::string& word, T lo, T hi) {
    T value{};
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so 12x fails, as do an empty word and a number outside lo
    // to hi. A value is returned even then; the recorded error is what makes Read drop the state.
    if (ec != std::errc() || end != word.data() + word.size() || value < lo || value > hi)
      Fail("bad number " + word);
    return value;
  }
  int Int(const std::string& word, int lo, int hi) { return Number<int>(word, lo, hi); }
  bool Flag(const std::string& word) { return Int(word, 0, 1) == 1; }

  SideTotals Totals(const char* name) {
    const auto& w = Words(name, 4);
    if (!ok()) return {};
    return {Int(w[0], 0, kHighestScore), Int(w[1], 0, kHighestScore), Int(w[2], 0, kHighestScore),
            Int(w[3], 0, kHighestScore)};
  }

  std::vector<int> Cards(const char* name, size_t most) {
    const auto& w = Words(name, kAny);
    std::vector<int> cards;
    if (w.size() > most) Fail(std::string("too many cards in ") + name);
    for (const std::string& word : w)
      cards.push_back(Int(word, 0, kCards - 1));
    return cards;
  }

  static constexpr size_t kAny = static_cast<size_t>(-1);

 private:
  void Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }
  const Lines& lines_;
  std::string error_;
};

std::vector<Move> ReadMoves(Reader& r) {
  std::vector<Move> moves;
  for (const std::string& word : r.Words("moves", Reader::kAny)) {
    Move m;
    if (word == "S") {
      m.kind = Move::Submit;
    } else if (word == "G") {
      m.kind = Move::GetPoints;
    } else if (word.size() > 1 && word[0] == 'T') {
      // Only the card is set, so a tap depends on kind starting out as Move::Tap. T17 gives card
      // 17, and a bare T falls through to the failure below.
      m.card = r.Int(word.substr(1), 0, kCards - 1);
    } else {
      // The range 0 to -1 is empty, so this fails for any word and puts it in the reason.
      r.Int(word, 0, -1);  // no such move
    }
    moves.push_back(m);
  }
  return moves;
}

void ReadTable(Reader& r, SaveState& s) {
  const auto& t = r.Words("table", 5);
  if (!r.ok()) return;
  s.table.phase = r.Int(t[0], 0, kPhaseCount - 1);
  // The upper bound is the number of moves read, which is why Read calls ReadMoves before
  // ReadTable. With 12 moves, 12 is accepted and 13 is not.
  s.table.movesDone = static_cast<size_t>(r.Int(t[1], 0, static_cast<int>(s.moves.size())));
  s.table.count = r.Int(t[2], 0, 31);
  s.table.humanTurn = r.Flag(t[3]);
  // The lower bound admits kNoCard, for a table without a starter.
  s.table.starter = r.Int(t[4], kNoCard, kCards - 1);
  s.table.human = r.Totals("thuman");
  s.table.comp = r.Totals("tcomp");
  s.table.humanHand = r.Cards("hhand", kLargestHand);
  s.table.compHand = r.Cards("chand", kLargestHand);
  s.table.crib = r.Cards("crib", kCribCards);
  s.table.peg = r.Cards("peg", kRowCards);
}

void ReadBase(Reader& r, SaveState& s) {
  const auto& g = r.Words("settings", 8);
  if (!r.ok()) return;
  s.dif = r.Int(g[0], 0, kDifficulties - 1);
  s.bet = r.Int(g[1], 0, kLargestStake);
  s.skunk = r.Flag(g[2]);
  s.autoCount = r.Flag(g[3]);
  s.muggins = r.Flag(g[4]);
  s.fastCount = r.Flag(g[5]);
  s.compPortrait = r.Int(g[6], 0, 255);
  s.lossCounted = r.Flag(g[7]);
  const auto& b = r.Words("base", 5);
  if (!r.ok()) return;
  s.cutDone = r.Flag(b[0]);
  s.randomState = r.Number<uint64_t>(b[1], 0, UINT64_MAX);
  s.randomIncrement = r.Number<uint64_t>(b[2], 0, UINT64_MAX);
  s.rounds = r.Int(b[3], 0, 1000);
  s.humanCrib = r.Flag(b[4]);
  const auto& seed = r.Words("seed", 1);
  if (!r.ok()) return;
  s.dealSeed = r.Number<uint64_t>(seed[0], 0, UINT64_MAX);
  s.human = r.Totals("human");
  s.comp = r.Totals("comp");
  const auto& p = r.Words("pegs", 6);
  if (!r.ok()) return;
  s.humanPegs = {r.Int(p[0], 0, kLastHole), r.Int(p[1], 0, kLastHole), r.Flag(p[2])};
  s.compPegs = {r.Int(p[3], 0, kLastHole), r.Int(p[4], 0, kLastHole), r.Flag(p[5])};
  s.deal = r.Cards("deal", kDealCards);
}

// The cards on the table must be cards of the round's deal, each in one place only.
std::string DealProblem(const SaveState& s) {
  // Card numbers index the arrays below directly, which relies on the Reader having limited them
  // to 0 to 51. An empty deal passes this test, but then seen stays all zero and any card on the
  // table is refused.
  if (!s.deal.empty() && s.deal.size() != kDealCards) return "a deal of the wrong size";
  std::array<int, kCards> seen{};
  for (int c : s.deal)
    if (++seen[static_cast<size_t>(c)] > 1) return "a card dealt twice";
  std::array<int, kCards> placed{};
  const Table& t = s.table;
  // Gathers the hands, the crib, the row and the starter into one list. A card played to the row
  // must be gone from its hand: card 7 in both humanHand and peg is counted twice and refused.
  std::vector<int> all = t.humanHand;
  for (const auto* list : {&t.compHand, &t.crib, &t.peg})
    all.insert(all.end(), list->begin(), list->end());
  if (t.starter != kNoCard) all.push_back(t.starter);
  for (int c : all) {
    if (++placed[static_cast<size_t>(c)] > 1) return "a card in two places";
    if (!seen[static_cast<size_t>(c)]) return "a card that was not dealt";
  }
  if (!s.cutDone && !s.deal.empty()) return "a deal before the cut";
  return "";
}

}  // namespace

// Read finds the named lines by name, so their order is free, but the number and order of words on
// each must match ReadBase and ReadTable. A change to that layout calls for a new kFormatVersion,
// or existing records would be misread or refused.
std::string Write(const SaveState& s) {
  std::ostringstream out;
  out << kMagic << ' ' << kFormatVersion << '\n';
  Line(out, "settings",
       {s.dif, s.bet, s.skunk, s.autoCount, s.muggins, s.fastCount, s.compPortrait, s.lossCounted});
  // The random state and increment use the full unsigned 64-bit range, which the long long values
  // of Line cannot hold, so this line is streamed directly.
  out << "base " << s.cutDone << ' ' << s.randomState << ' ' << s.randomIncrement << ' ' << s.rounds
      << ' ' << s.humanCrib << '\n';
  out << "seed " << s.dealSeed << '\n';
  Totals(out, "human", s.human);
  Totals(out, "comp", s.comp);
  Line(out, "pegs",
       {s.humanPegs.first, s.humanPegs.second, s.humanPegs.firstMovedLast, s.compPegs.first,
        s.compPegs.second, s.compPegs.firstMovedLast});
  Cards(out, "deal", s.deal);
  out << "moves";
  for (const Move& m : s.moves) {
    out << ' ';
    if (m.kind == Move::Tap) {
      out << 'T' << m.card;
    } else {
      // The enumerator's own value is the letter written. ReadMoves accepts only S and G here, so
      // the values of Submit and GetPoints have to stay those letters.
      out << static_cast<char>(m.kind);
    }
  }
  out << '\n';
  const Table& t = s.table;
  Line(out, "table",
       {t.phase, static_cast<long long>(t.movesDone), t.count, t.humanTurn, t.starter});
  Totals(out, "thuman", t.human);
  Totals(out, "tcomp", t.comp);
  Cards(out, "hhand", t.humanHand);
  Cards(out, "chand", t.compHand);
  Cards(out, "crib", t.crib);
  Cards(out, "peg", t.peg);
  std::string body = out.str();
  // The checksum covers everything up to and including the newline before the sum line, the same
  // stretch that Read cuts out as body.
  return body + kSumLine + Hex(Fnv1a(body)) + '\n';
}

std::optional<SaveState> Read(const std::string& text, std::string* reason) {
  auto fail = [reason](const std::string& why) -> std::optional<SaveState> {
    if (reason) *reason = why;
    return std::nullopt;
  };
  const size_t sum = text.rfind(kSumLine);
  if (sum == std::string::npos || (sum > 0 && text[sum - 1] != '\n')) return fail("no checksum");
  const std::string body = text.substr(0, sum);
  const std::string claimed = text.substr(sum + std::strlen(kSumLine));
  // Comparing with the newline included refuses a record that is cut short or has text after the
  // checksum.
  if (claimed != Hex(Fnv1a(body)) + "\n") return fail("the checksum does not match");
  std::istringstream in(body);
  std::string magic;
  int version = 0;
  in >> magic >> version;
  if (magic != kMagic) return fail("not a saved game");
  if (version != kFormatVersion) return fail("format version " + std::to_string(version));
  Lines lines;
  std::string line;
  // Consumes the rest of the header line, so that the loop starts at the first named line.
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name, word;
    words >> name;
    // The lookup creates the entry even when no words follow, which lets Words tell an empty hand
    // from an absent line.
    std::vector<std::string>& list = lines[name];
    if (!list.empty()) return fail("two " + name + " lines");
    while (words >> word)
      list.push_back(word);
  }
  Reader r(lines);
  SaveState s;
  ReadBase(r, s);
  if (r.ok()) s.moves = ReadMoves(r);
  if (r.ok()) ReadTable(r, s);
  if (!r.ok()) return fail(r.error());
  const std::string problem = DealProblem(s);
  if (!problem.empty()) return fail(problem);
  return s;
}

// The record goes to a temporary file beside the real one and takes over its name only when
// complete and synced, so a failed write leaves the previous save as it was.
bool SaveLoad::SaveGame(const SaveState& saveState) {
  const std::string text = Write(saveState);
  std::filesystem::path temp = path_;
  temp += kTempSuffix;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    engine::Log::Error("could not create " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  size_t done = 0;
  while (done < text.size()) {
    // One call may take only part of the text or be interrupted by a signal, so the loop goes on
    // from done and retries on EINTR. Any other error or a zero result ends it early, and the size
    // test below catches that.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // The data has to reach the disk before the rename; otherwise a power loss could leave the real
  // name on an incomplete file.
  const bool written = done == text.size() && ::fsync(fd) == 0;
  ::close(fd);
  std::error_code ec;
  if (written) std::filesystem::rename(temp, path_, ec);
  if (!written || ec) {
    engine::Log::Error("could not write the saved game " + path_.string());
    std::filesystem::remove(temp, ec);
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const int dir = ::open(path_.parent_path().c_str(), O_RDONLY);
  // A folder that cannot be opened skips this step, and the save still counts as made.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

Found SaveLoad::LoadGame() const {
  Found found;
  if (!SaveExists()) return found;
  // Stays Bad until Read has accepted the text, and both early returns below come with a reason.
  found.kind = Found::Bad;
  std::ifstream in(path_, std::ios::binary);
  std::string text;
  if (in) {
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
  }
  if (!in || text.size() > kLargestFile) {
    found.reason = "could not be read";
    return found;
  }
  std::optional<SaveState> state = Read(text, &found.reason);
  if (!state) return found;
  found.kind = Found::Good;
  found.state = std::move(*state);
  return found;
}

void SaveLoad::MoveAside(const std::string& reason) {
  std::filesystem::path aside = path_;
  aside += kAsideSuffix;
  std::error_code ec;
  // Looks for a free name, because rename would replace an existing file: with .bad and .bad1
  // taken, the next tried is .bad2.
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
    aside = path_;
    aside += kAsideSuffix + std::to_string(n);
  }
  std::filesystem::rename(path_, aside, ec);
  if (ec) std::filesystem::remove(path_, ec);  // a file left in place would be found again
  engine::Log::Warning("the saved game is not used (" + reason + "); it is kept as " +
                       aside.string() + " and a new game starts");
}

bool SaveLoad::DeleteSave() {
  std::error_code ec;
  std::filesystem::remove(path_, ec);
  // An absent file is not an error for remove, so deleting when there is no save returns true.
  if (ec) {
    engine::Log::Error("could not delete the saved game " + path_.string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool SaveLoad::SaveExists() const {
  std::error_code ec;
  const bool exists = std::filesystem::exists(path_, ec);
  if (ec) engine::Log::Error("could not look for the saved game " + path_.string());
  // A failed lookup counts as no save, so LoadGame returns its untouched result and does not call
  // the file bad.
  return exists && !ec;
}

}  // namespace IngameSave
