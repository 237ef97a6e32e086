// The store's reading rules, kept alike by the memory and the SQLite backends.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "platform/MemoryPreferenceStore.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/store/TempFolder.h"

namespace {

using engine::PreferenceStore;

// Each backend under test, with whatever it needs to live (a folder for the file).
struct Backend {
  // The fixture deletes backends through a pointer to this base, so the destructor must be virtual
  // for the folder and the store to be released.
  virtual ~Backend() = default;
  virtual PreferenceStore& store() = 0;
};

struct MemoryBackend : Backend {
  engine::MemoryPreferenceStore memory;
  PreferenceStore& store() override { return memory; }
};

struct SqliteBackend : Backend {
  // Must stay declared before the store: members are destroyed in reverse order, so the database
  // is closed before its folder goes.
  testing_support::TempFolder folder;
  std::unique_ptr<engine::SqlitePreferenceStore> sqlite;
  SqliteBackend() {
    std::string error;
    sqlite = engine::SqlitePreferenceStore::Open(folder.path(), error);
    // The ASSERT macros return from the function they stand in, which a constructor does not
    // allow, hence EXPECT.
    EXPECT_TRUE(sqlite) << error;
  }
  PreferenceStore& store() override { return *sqlite; }
};

struct BackendCase {
  const char* name;
  // A plain function pointer is enough because the lambdas below capture nothing.
  std::unique_ptr<Backend> (*make)();
};

void PrintTo(const BackendCase& c, std::ostream* out) {
  *out << c.name;
}

class PreferenceStoreTest : public testing::TestWithParam<BackendCase> {
 protected:
  void SetUp() override {
    // Runs before each test, so every test starts with an empty store of its own and no key
    // carries over.
    backend_ = GetParam().make();
    ASSERT_TRUE(backend_);
  }
  PreferenceStore& store() { return backend_->store(); }

 private:
  std::unique_ptr<Backend> backend_;
};

TEST_P(PreferenceStoreTest, AbsentKeysReadAsTheAbsentValue) {
  EXPECT_EQ(store().GetInt("Level"), 0);
  EXPECT_EQ(store().GetFloat("TotalRevenue"), 0.0f);
  EXPECT_EQ(store().GetString("PlayerName"), "");
  EXPECT_FALSE(store().HasKey("Level"));
}

TEST_P(PreferenceStoreTest, WrittenValuesReadBackExactly) {
  store().SetInt("max", std::numeric_limits<int32_t>::max());
  store().SetInt("min", std::numeric_limits<int32_t>::min());
  store().SetFloat("tenth", 0.1f);
  store().SetFloat("big", std::numeric_limits<float>::max());
  // The smallest positive float turns into zero if a backend rounds or flushes it on the way.
  store().SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  store().SetString("name", "Zoë \"the peg\" O'Neil");
  // The length is given because a bare literal would end at the zero byte and store just "a".
  store().SetString("nul", std::string_view("a\0b", 3));
  EXPECT_EQ(store().GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store().GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store().GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store().GetFloat("big"), std::numeric_limits<float>::max());
  EXPECT_EQ(store().GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store().GetString("name"), "Zoë \"the peg\" O'Neil");
  EXPECT_EQ(store().GetString("nul"), std::string("a\0b", 3));
}

TEST_P(PreferenceStoreTest, WrongTypeReadsGiveTheAbsentValue) {
  store().SetInt("i", 7);
  store().SetFloat("f", 2.5f);
  // Text that looks like a number is still text: GetInt must give 0 here, not 12.
  store().SetString("s", "12");
  EXPECT_EQ(store().GetFloat("i"), 0.0f);
  EXPECT_EQ(store().GetString("i"), "");
  EXPECT_EQ(store().GetInt("f"), 0);
  EXPECT_EQ(store().GetString("f"), "");
  EXPECT_EQ(store().GetInt("s"), 0);
  EXPECT_EQ(store().GetFloat("s"), 0.0f);
  // The getters alone cannot tell a wrong type from a missing key; HasKey can.
  EXPECT_TRUE(store().HasKey("s"));
}

// A key has one value whatever its type, so the 3 must be gone once the text is written, not kept
// beside it.
TEST_P(PreferenceStoreTest, WritingAnotherTypeReplacesTheValue) {
  store().SetInt("k", 3);
  store().SetString("k", "three");
  EXPECT_EQ(store().GetInt("k"), 0);
  EXPECT_EQ(store().GetString("k"), "three");
}

TEST_P(PreferenceStoreTest, HasKeyTellsAWrittenZeroFromAnAbsentKey) {
  store().SetInt("WhaleStatus", 0);
  store().SetFloat("TotalRevenue", 0.0f);
  EXPECT_TRUE(store().HasKey("WhaleStatus"));
  EXPECT_TRUE(store().HasKey("TotalRevenue"));
  store().DeleteKey("WhaleStatus");
  // Deleting a key that was never written must do nothing.
  store().DeleteKey("never written");
  EXPECT_FALSE(store().HasKey("WhaleStatus"));
  EXPECT_TRUE(store().HasKey("TotalRevenue"));
}

TEST_P(PreferenceStoreTest, KeysAreTakenLiterallyWhateverTheyContain) {
  // Pasted into a statement, this text would end the string literal and drop the table; as a bound
  // value it is just a key.
  const std::string hostile = "x'); DROP TABLE prefs; --";
  store().SetInt(hostile, 5);
  store().SetInt("", 6);
  // In an SQL LIKE pattern this would match every key, so deleting it below must leave the other
  // keys in place.
  store().SetInt("%", 7);
  EXPECT_EQ(store().GetInt(hostile), 5);
  EXPECT_EQ(store().GetInt(""), 6);
  EXPECT_EQ(store().GetInt("%"), 7);
  EXPECT_EQ(store().GetInt("x"), 0);
  store().DeleteKey("%");
  EXPECT_EQ(store().GetInt(hostile), 5);
}

// Every test above runs once per backend, so a rule that only one of them keeps fails under that
// backend's name.
INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreTest,
                         testing::Values(BackendCase{"Memory",
                                                     []() -> std::unique_ptr<Backend> {
                                                       return std::make_unique<MemoryBackend>();
                                                     }},
                                         BackendCase{"Sqlite",
                                                     []() -> std::unique_ptr<Backend> {
                                                       return std::make_unique<SqliteBackend>();
                                                     }}),
                         [](const testing::TestParamInfo<BackendCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
