// The SQLite store's file: values survive reopening, damaged files are kept and replaced.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/store/TempFolder.h"

namespace {

using engine::SqlitePreferenceStore;
namespace fs = std::filesystem;

std::unique_ptr<SqlitePreferenceStore> OpenIn(const fs::path& folder) {
  std::string error;
  auto store = SqlitePreferenceStore::Open(folder, error);
  EXPECT_TRUE(store) << error;
  return store;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> DamagedCopies(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(std::string(SqlitePreferenceStore::kFileName) + ".damaged-", 0) == 0 &&
        name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

size_t CountLines(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

TEST(SqliteStoreTest, ValuesSurviveReopening) {
  testing_support::TempFolder folder;
  {
    auto store = OpenIn(folder.path());
    ASSERT_TRUE(store);
    store->SetInt("Coin", 1234);
    store->SetFloat("TotalRevenue", 0.125f);
    store->SetString("PlayerName", "Peg Leg");
    store->SetInt("Dif", 2);
    store->SetInt("Dif", 3);
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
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
    auto store = OpenIn(scratch);
    for (int i = 0; i < 400; ++i)
      store->SetString("key" + std::to_string(i), std::string(40, 'v'));
  }
  // Fold the write-ahead log into the main file so that the damage lands on real pages.
  sqlite3* db = nullptr;
  sqlite3_open((scratch / SqlitePreferenceStore::kFileName).c_str(), &db);
  sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE;", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
  std::string bytes = ReadFile(scratch / SqlitePreferenceStore::kFileName);
  for (size_t i = 4096 + 100; i < bytes.size(); i += 7)
    bytes[i] = static_cast<char>(i * 31);
  return bytes;
}

// A database that some other program made, with a table of the same name.
std::string ForeignDatabase(const fs::path& scratch) {
  const fs::path path = scratch / "foreign.sqlite";
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x');", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
  return ReadFile(path);
}

struct DamageCase {
  const char* name;
  std::string (*make)(const fs::path& scratch);
};

class DamagedStoreTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStoreTest, IsKeptAsideAndAFreshStoreStartsWithOneLine) {
  testing_support::TempFolder folder, scratch;
  const std::string damaged = GetParam().make(scratch.path());
  ASSERT_FALSE(damaged.empty());
  const fs::path path = folder.path() / SqlitePreferenceStore::kFileName;
  WriteFile(path, damaged);

  engine::Log::ClearRecent();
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

  EXPECT_FALSE(store->HasKey("key1"));
  store->SetInt("Level", 4);
  store.reset();
  EXPECT_EQ(OpenIn(folder.path())->GetInt("Level"), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    testing::Values(DamageCase{"Text",
                               [](const fs::path&) { return std::string("Level=3\nCoin=500\n"); }},
                    DamageCase{"HeaderThenGarbage",
                               [](const fs::path&) {
                                 return std::string("SQLite format 3") + '\0' +
                                        std::string(4000, '\x5a');
                               }},
                    DamageCase{"TrampledPages", StoreWithTrampledPages},
                    DamageCase{"ForeignTable", ForeignDatabase}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(SqliteStoreTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptOne) {
  testing_support::TempFolder folder;
  const fs::path path = folder.path() / SqlitePreferenceStore::kFileName;
  testing::internal::CaptureStderr();
  WriteFile(path, "first damage");
  OpenIn(folder.path()).reset();
  WriteFile(path, "second damage");
  OpenIn(folder.path()).reset();
  testing::internal::GetCapturedStderr();
  const std::vector<fs::path> kept = DamagedCopies(folder.path());
  ASSERT_EQ(kept.size(), 2u);
  std::vector<std::string> contents = {ReadFile(kept[0]), ReadFile(kept[1])};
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
  const fs::path missing = "/proc/cribbage-no-such-folder";
  std::string error;
  auto store = SqlitePreferenceStore::Open(missing, error);
  EXPECT_FALSE(store);
  EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
}

}  // namespace
