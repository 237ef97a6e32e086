// The SQLite store's file: values survive reopening, damaged files are kept and replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/store/StoreTestFiles.h"
#include "tests/store/TempFolder.h"

namespace {

using engine::SqlitePreferenceStore;
using testing_support::DamagedCopies;
using testing_support::OpenIn;
using testing_support::ReadFile;
using testing_support::WriteFile;
namespace fs = std::filesystem;

// Runs the SQLite preference store against real files in temporary folders. Most tests open a
// store with OpenIn, write through its setters, destroy it and open the folder again, so that what
// they read has come from the file. The damage tests instead plant chosen bytes where the store
// file belongs, then look at the copies kept, the captured stderr and the new store. An open store
// holds its connection, so scopes and reset() calls decide when a file is closed, and their order
// matters.
size_t CountLines(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

TEST(SqliteStoreTest, ValuesSurviveReopening) {
  testing_support::TempFolder folder;
  {
    // The inner scope destroys this store before the second one opens, so no value can be answered
    // from the first object's memory.
    auto store = OpenIn(folder.path());
    ASSERT_TRUE(store);
    store->SetInt("Coin", 1234);
    store->SetFloat("TotalRevenue", 0.125f);
    store->SetString("PlayerName", "Peg Leg");
    store->SetInt("Dif", 2);
    store->SetInt("Dif", 3);
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
    // A key holds one value of one type: after the string is set, the reopened store must give 0
    // for the int, not the old 9.
    store->SetInt("retyped", 9);
    store->SetString("retyped", "nine");
  }
  auto store = OpenIn(folder.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("Coin"), 1234);
  EXPECT_EQ(store->GetFloat("TotalRevenue"), 0.125f);
  EXPECT_EQ(store->GetString("PlayerName"), "Peg Leg");
  EXPECT_EQ(store->GetInt("Dif"), 3);
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("retyped"), 0);
  EXPECT_EQ(store->GetString("retyped"), "nine");
}

// A value its key holds already, of the same type, is not written again; any other value is,
// even one that reads the same through another type's getter.
TEST(SqliteStoreTest, OnlyAWriteOfTheValueAndTypeAKeyHoldsLeavesTheFileAlone) {
  using Write = void (*)(engine::PreferenceStore&);
  // `first` brings the key to a known state, `second` is the write under test, and `written` says
  // whether that second write must reach the file.
  struct Case {
    const char* name;
    Write first, second;
    bool written;
  };
  const Case cases[] = {
      {"same int", [](auto& s) { s.SetInt("k", 5); }, [](auto& s) { s.SetInt("k", 5); }, false},
      {"same float", [](auto& s) { s.SetFloat("k", 0.5f); }, [](auto& s) { s.SetFloat("k", 0.5f); },
       false},
      {"same string", [](auto& s) { s.SetString("k", "a"); },
       [](auto& s) { s.SetString("k", "a"); }, false},
      {"other int", [](auto& s) { s.SetInt("k", 5); }, [](auto& s) { s.SetInt("k", 6); }, true},
      {"int as float", [](auto& s) { s.SetInt("k", 5); }, [](auto& s) { s.SetFloat("k", 5); },
       true},
      {"float then 0", [](auto& s) { s.SetFloat("k", 0.5f); }, [](auto& s) { s.SetInt("k", 0); },
       true},
      {"int then 0.0", [](auto& s) { s.SetInt("k", 5); }, [](auto& s) { s.SetFloat("k", 0); },
       true},
      {"int then \"\"", [](auto& s) { s.SetInt("k", 5); }, [](auto& s) { s.SetString("k", ""); },
       true},
      {"-0.0 then 0.0", [](auto& s) { s.SetFloat("k", -0.0f); },
       [](auto& s) { s.SetFloat("k", 0); }, true},
      {"deleted", [](auto& s) { s.DeleteKey("k"); }, [](auto& s) { s.SetInt("k", 5); }, true},
  };
  for (const Case& c : cases) {
    testing_support::TempFolder folder;
    // SQLite names its write-ahead log after the database with "-wal" added. Commits go there
    // first, so the size of the main file would not show them.
    const fs::path log = testing_support::StorePath(folder.path()).string() + "-wal";
    engine::MemoryPreferenceStore expected;
    {
      auto store = OpenIn(folder.path());
      ASSERT_TRUE(store);
      // This gives every case a stored key to start from, so "deleted" has something to delete.
      // Its second write then sets 5 again, which must be written although the key held 5 before.
      store->SetInt("k", 5);
      c.first(*store);
      // The in-memory store gets the same two calls and serves as the model for the getters. It
      // can miss the opening SetInt because `first` replaces or deletes that value anyway.
      c.first(expected);
      // The size is taken between the two writes, while the store is still open, because closing
      // the last connection normally removes the log.
      const auto before = fs::file_size(log);
      c.second(*store);
      c.second(expected);
      EXPECT_EQ(fs::file_size(log) > before, c.written) << c.name;
    }
    auto store = OpenIn(folder.path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("k"), expected.GetInt("k")) << c.name;
    // -0.0 == 0.0 is true, so the comparison of values below cannot tell whether "-0.0 then 0.0"
    // was stored; the sign bit can.
    EXPECT_EQ(std::signbit(store->GetFloat("k")), std::signbit(expected.GetFloat("k"))) << c.name;
    EXPECT_EQ(store->GetFloat("k"), expected.GetFloat("k")) << c.name;
    EXPECT_EQ(store->GetString("k"), expected.GetString("k")) << c.name;
  }
}

// The writer stays open until the test ends, so 250 cannot have reached the file through its
// destructor.
TEST(SqliteStoreTest, EveryWriteReachesTheFileBeforeTheSetterReturns) {
  testing_support::TempFolder folder;
  auto writer = OpenIn(folder.path());
  ASSERT_TRUE(writer);
  writer->SetInt("Bet", 250);
  // A second connection sees only what has been committed.
  auto reader = OpenIn(folder.path());
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->GetInt("Bet"), 250);
}

// A store file with a valid header whose pages have been overwritten.
std::string StoreWithTrampledPages(const fs::path& scratch) {
  {
    // The store must be closed before RunSql, as SQLite cannot leave write-ahead logging while
    // another connection is open.
    auto store = OpenIn(scratch);
    // The values alone come to 400 * 40 = 16000 bytes, so the file reaches well past the offset
    // where the damage starts.
    for (int i = 0; i < 400; ++i)
      store->SetString("key" + std::to_string(i), std::string(40, 'v'));
  }
  // Fold the write-ahead log into the main file so that the damage lands on real pages.
  testing_support::RunSql(testing_support::StorePath(scratch),
                          "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE;");
  std::string bytes = ReadFile(testing_support::StorePath(scratch));
  // The first 4196 bytes, with the database header, stay intact. From there each seventh byte is
  // replaced by the low byte of i * 31: offset 4196 gets 28, offset 4203 gets 245.
  for (size_t i = 4096 + 100; i < bytes.size(); i += 7)
    bytes[i] = static_cast<char>(i * 31);
  return bytes;
}

// A database that some other program made with `sql`, as its bytes.
std::string ForeignDatabase(const fs::path& scratch, const char* sql) {
  const fs::path path = scratch / "foreign.sqlite";
  testing_support::RunSql(path, sql);
  return ReadFile(path);
}

// `make` returns the bytes of a damaged file and may build them in `scratch`. It is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct DamageCase {
  const char* name;
  std::string (*make)(const fs::path& scratch);
};

// GoogleTest finds this overload by its name and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.name;
}

class DamagedStoreTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStoreTest, IsKeptAsideAndAFreshStoreStartsWithOneLine) {
  // The damage is built in a folder of its own, so its working files cannot be counted among the
  // kept copies.
  testing_support::TempFolder folder, scratch;
  const std::string damaged = GetParam().make(scratch.path());
  // An empty file is a valid empty database to SQLite, so a case without bytes would test nothing.
  ASSERT_FALSE(damaged.empty());
  const fs::path path = testing_support::StorePath(folder.path());
  WriteFile(path, damaged);

  // Clearing the recent log keeps a message from an earlier test from satisfying the last check on
  // it.
  engine::Log::ClearRecent();
  // Only the opening is captured, so the count of one line covers that call alone.
  testing::internal::CaptureStderr();
  auto store = OpenIn(folder.path());
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(store);

  const std::vector<fs::path> kept = DamagedCopies(folder.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFile(kept[0]), damaged);
  EXPECT_EQ(CountLines(said), 1u) << said;
  EXPECT_NE(said.find(path.string()), std::string::npos) << said;
  EXPECT_NE(said.find(kept[0].string()), std::string::npos) << said;
  EXPECT_NE(engine::Log::Recent().find(kept[0].string()), std::string::npos);

  // The trampled store held "key1" before the damage, so this also shows that no old entries are
  // carried over.
  EXPECT_FALSE(store->HasKey("key1"));
  store->SetInt("Level", 4);
  store.reset();
  EXPECT_EQ(OpenIn(folder.path())->GetInt("Level"), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    testing::Values(
        DamageCase{"Text", [](const fs::path&) { return std::string("Level=3\nCoin=500\n"); }},
        DamageCase{"HeaderThenGarbage",
                   [](const fs::path&) {
                     // The NUL is added separately because a string built from a literal ends at
                     // the first NUL. With it, the 15 characters make the full 16-byte SQLite
                     // signature.
                     return std::string("SQLite format 3") + '\0' + std::string(4000, '\x5a');
                   }},
        DamageCase{"TrampledPages", StoreWithTrampledPages},
        DamageCase{"ForeignTable",
                   [](const fs::path& scratch) {
                     // A sound database whose table has the expected name but other columns.
                     return ForeignDatabase(
                         scratch, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x');");
                   }},
        DamageCase{"ViewNamedLikeTheTable",
                   [](const fs::path& scratch) {
                     // Reading key, kind and value from this view works and yields Level = 3, so a
                     // successful query does not prove that the store can be used.
                     return ForeignDatabase(scratch,
                                            "CREATE VIEW prefs AS SELECT 'Level' AS key, "
                                            "0 AS kind, 3 AS value;");
                   }},
        DamageCase{"TriggerNamedLikeTheTable",
                   [](const fs::path& scratch) {
                     // The trigger empties the table after each insert, so a store that accepted
                     // this file would lose what it writes.
                     return ForeignDatabase(
                         scratch,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind "
                         "INTEGER NOT NULL, value) WITHOUT ROWID;"
                         "CREATE TRIGGER prefs AFTER INSERT ON prefs BEGIN "
                         "DELETE FROM prefs; END;");
                   }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(SqliteStoreTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptOne) {
  testing_support::TempFolder folder;
  const fs::path path = testing_support::StorePath(folder.path());
  testing::internal::CaptureStderr();
  WriteFile(path, "first damage");
  // The first opening leaves a fresh store at `path`; it is closed at once so that the second
  // damage can overwrite it.
  OpenIn(folder.path()).reset();
  WriteFile(path, "second damage");
  OpenIn(folder.path()).reset();
  testing::internal::GetCapturedStderr();
  const std::vector<fs::path> kept = DamagedCopies(folder.path());
  ASSERT_EQ(kept.size(), 2u);
  std::vector<std::string> contents = {ReadFile(kept[0]), ReadFile(kept[1])};
  // Sorting makes the check independent of the order in which the copies are listed.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST(SqliteStoreTest, AHealthyStoreIsOpenedWithoutAWord) {
  testing_support::TempFolder folder;
  OpenIn(folder.path())->SetInt("Level", 1);
  testing::internal::CaptureStderr();
  auto store = OpenIn(folder.path());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(DamagedCopies(folder.path()).empty());
}

TEST(SqliteStoreTest, AFolderThatCannotHoldTheFileGivesAnErrorAndMovesNothing) {
  // Ordinary folders cannot be created under /proc, even by root, so the opening fails whoever
  // runs the test.
  const fs::path missing = "/proc/cribbage-no-such-folder";
  std::string error;
  auto store = SqlitePreferenceStore::Open(missing, error);
  EXPECT_FALSE(store);
  EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
}

}  // namespace
