// The saved game's record: it reads back as written, refuses damaged or impossible files, and a
// writer killed at any moment leaves a file that is one of the records it wrote.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>

#include "persist/SaveLoad.h"
#include "tests/store/TempFolder.h"

namespace {

using IngameSave::Found;
using IngameSave::Move;
using IngameSave::SaveLoad;
using IngameSave::SaveState;

// A record in the middle of the play; `n` makes each one different and can be read back off it.
SaveState Sample(int n = 250) {
  SaveState s;
  s.dif = 2;
  // The bet holds `n` itself, so a test can read it from a loaded record and build the expected
  // one with Sample.
  s.bet = n;
  s.skunk = true;
  s.autoCount = false;
  s.muggins = true;
  s.compPortrait = 4;
  s.cutDone = true;
  // Further fields vary with `n`, so a file mixed from two records would not equal any Sample.
  s.randomState = 0x1234567890abcdefULL + static_cast<uint64_t>(n);
  s.dealSeed = 0x0fedcba987654321ULL - static_cast<uint64_t>(n);
  s.randomIncrement = 0xfedcba987654321ULL;
  s.rounds = 3;
  s.human = {40, 10, 20, 10};
  s.comp = {35, 9, 18, 8};
  s.humanPegs = {40, 33, true};
  s.compPegs = {28, 35, false};
  // Thirteen cards, each placed exactly once in the table below: three in each hand, four in the
  // crib, two on the peg pile and the starter. Read refuses a card that lies in two places or was
  // not dealt, so change the deal and the table together.
  s.deal = {0, 13, 26, 39, 1, 14, 27, 40, 2, 15, 28, 41, 3};
  s.moves = {{Move::Tap, 0}, {Move::Tap, 13}, {Move::Submit}, {Move::Tap, 26}};
  // Four to ten moves, so records differ in length as well: 250 % 7 is 5, giving nine moves. It
  // never drops below the four that `movesDone` claims.
  s.moves.resize(4 + static_cast<size_t>(n % 7), Move{Move::GetPoints});
  s.table.phase = 5;
  s.table.movesDone = 4;
  s.table.humanHand = {39, 1, 14};
  s.table.compHand = {27, 40, 2};
  s.table.crib = {15, 28, 0, 13};
  s.table.peg = {26, 41};
  s.table.starter = 3;
  s.table.count = 13;
  s.table.humanTurn = true;
  s.table.human = {42, 12, 20, 10};
  s.table.comp = {35, 9, 18, 8};
  return s;
}

void WriteFile(const SaveLoad& save, const std::string& text) {
  std::ofstream(save.Path(), std::ios::binary | std::ios::trunc) << text;
}

TEST(SavedGameTest, ARecordReadsBackAsWritten) {
  const SaveState s = Sample();
  std::string why;
  const auto back = IngameSave::Read(IngameSave::Write(s), &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(*back, s);
  // rfind from position 0 is a starts-with test: the header must open the text.
  EXPECT_EQ(IngameSave::Write(s).rfind("CRIBBAGE-SAVE 1\n", 0), 0u);
}

// Replaces the first `from` in the record's body and writes a fresh checksum, so only the
// content is wrong.
std::string Resealed(std::string from, std::string to) {
  std::string text = IngameSave::Write(Sample());
  const size_t at = text.find(from);
  // A pattern that is no longer in the record would make the case meaningless, so it fails here by
  // name.
  EXPECT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  const std::string body = text.substr(0, text.rfind("sum "));
  uint64_t h = 14695981039346656037ULL;
  // 64-bit FNV-1a over everything before the sum line: xor the byte in, then multiply. The bytes
  // are taken as unsigned, since a negative char would flip the high bits too.
  for (unsigned char c : body) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  // Sixteen hex digits at most, plus the terminating zero.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(h));
  return body + "sum " + hex + "\n";
}

struct BadSave {
  const char* name;
  std::string text;
  // A part of the expected message, not the whole of it.
  const char* reason;
};

TEST(SavedGameTest, ADamagedOrImpossibleSaveIsRefusedWithItsReason) {
  const std::string good = IngameSave::Write(Sample());
  // The first four texts fail on the checksum; the resealed ones pass it and reach the content
  // checks. Examples: "hhand 3" puts the starter card in the hand as well, 51 is in the deck but
  // not dealt while 52 is past its last card, and 40 moves done exceeds the nine the sample holds.
  const BadSave cases[] = {
      {"empty", "", "no checksum"},
      {"truncated", good.substr(0, good.size() / 2), "no checksum"},
      {"zeroed", std::string(good.size(), '\0'), "no checksum"},
      {"one byte changed", std::string(good).replace(30, 1, "9"), "checksum"},
      {"older version", Resealed("CRIBBAGE-SAVE 1", "CRIBBAGE-SAVE 0"), "version 0"},
      {"newer version", Resealed("CRIBBAGE-SAVE 1", "CRIBBAGE-SAVE 2"), "version 2"},
      {"foreign file", Resealed("CRIBBAGE-SAVE", "SOMETHING-ELSE"), "not a saved game"},
      {"repeated card in the deal", Resealed("deal 0 13", "deal 0 0"), "dealt twice"},
      {"card in two places", Resealed("hhand 39", "hhand 3"), "two places"},
      {"hand of seven", Resealed("hhand 39 1 14", "hhand 39 1 14 27 40 2 15"), "too many"},
      {"card not dealt", Resealed("peg 26 41", "peg 26 51"), "not dealt"},
      {"card out of the deck", Resealed("peg 26 41", "peg 26 52"), "bad number"},
      {"score past the game", Resealed("human 40", "human 400"), "bad number"},
      {"line missing", Resealed("pegs ", "gaps "), "no pegs line"},
      {"line twice", Resealed("peg 26 41\n", "peg 26 41\npeg 26\n"), "two peg"},
      {"unknown move", Resealed("moves T0", "moves X0"), "bad number"},
      {"more moves done than made", Resealed("table 5 4", "table 5 40"), "bad number"},
  };
  for (const BadSave& c : cases) {
    std::string why;
    EXPECT_FALSE(IngameSave::Read(c.text, &why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
  }
}

// MoveAside frees the save's name and picks one not yet taken: the first file becomes ".bad", the
// second ".bad1", so neither overwrites the other.
TEST(SavedGameTest, ABadFileIsMovedAsideAndTheNextIsKeptBesideIt) {
  testing_support::TempFolder folder;
  SaveLoad save(folder.path());
  for (const char* text : {"first", "second"}) {
    WriteFile(save, text);
    const Found found = save.LoadGame();
    ASSERT_EQ(found.kind, Found::Bad);
    save.MoveAside(found.reason);
    EXPECT_FALSE(save.SaveExists());
  }
  std::ifstream first(folder.path() / "previousgame.dlw.bad");
  std::ifstream second(folder.path() / "previousgame.dlw.bad1");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "first");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "second");
}

// A writer killed at a random moment, again and again: the file always holds a whole record, and
// always one that was written.
TEST(SavedGameTest, AWriterKilledAtAnyMomentLeavesAWrittenRecord) {
  testing_support::TempFolder folder;
  SaveLoad save(folder.path());
  // Record 0 is in place before any writer starts, so a child killed before its first save still
  // leaves something to load.
  ASSERT_TRUE(save.SaveGame(Sample(0)));
  // A fixed seed; the delays run from 0 to 3 milliseconds.
  std::mt19937 pick(7);
  std::uniform_int_distribution<int> micros(0, 3000);
  int newer = 0;
  for (int round = 0; round < 300; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot return into the test framework; only the
      // kill ends it.
      for (int n = 1;; ++n)
        save.SaveGame(Sample(n));
    }
    ::usleep(static_cast<useconds_t>(micros(pick)));
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure it is gone before the file is read, and leaves no zombie
    // behind over 300 rounds.
    int status = 0;
    ::waitpid(child, &status, 0);
    const Found found = save.LoadGame();
    ASSERT_EQ(found.kind, Found::Good) << "round " << round << ": " << found.reason;
    // The bet tells which record this claims to be; all other fields must then agree with it.
    ASSERT_EQ(found.state, Sample(found.state.bet)) << "round " << round;
    // Children start at 1 and the first record is 0, so a positive bet means that a child's save,
    // from this round or an earlier one, is in the file.
    newer += found.state.bet > 0;
  }
  EXPECT_GT(newer, 0);  // the writers did get records through
}

}  // namespace
