// Stores the game must not use as they are: read-only, unfillable, linked; and the move-aside
// order.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/store/PlayerProcess.h"
#include "tests/store/StoreTestFiles.h"
#include "tests/store/TempFolder.h"

namespace {

using engine::SqlitePreferenceStore;
using testing_support::DamagedCopies;
using testing_support::OpenIn;
using testing_support::Player;
using testing_support::ReadFile;
using testing_support::StorePath;
namespace fs = std::filesystem;

// Checks which stores SqlitePreferenceStore::Open refuses, and how it moves a damaged one aside.
// The refusal tests share a path: build a store, make it unusable, try to open it, then check that
// the message is one line naming the file and that the bytes have not changed. The read-only cases
// open it through OpenAsPlayer in a child process, since root would get past the permission bits,
// and the child's exit status carries the value read or the refusal. The last test watches the
// folder while Open renames the damaged files.
constexpr char kKey[] = "Level";
constexpr int kValue = 7;
// Travels as an exit status, so it must fit in 0 to 255 and differ from kValue and from
// kCouldNotBecomePlayer.
constexpr int kRefused = 100;  // the player's process could not open the store
constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadWrite = kReadOnly | fs::perms::owner_write;

// SQLite names its side files by adding to the full file name, so this appends text rather than a
// path element. An empty suffix gives the store itself, which LinkedStoreTest relies on.
fs::path Companion(const fs::path& store, const char* suffix) {
  return fs::path(store.string() + suffix);
}

// Writes a row through SQLite and leaves its write-ahead log and index behind, as a process
// killed before it closed the store would.
void LeaveLogBehind(const fs::path& store) {
  // The store must already hold the prefs table and be in write-ahead mode, a setting that SQLite
  // keeps in the file.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  // Otherwise the last connection to close would fold the log into the main file and delete it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  EXPECT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO prefs VALUES('Coin', 0, 50)", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ASSERT_TRUE(fs::exists(Companion(store, "-wal")));
}

bool GiveToRoot(const fs::path& path) {
  return chown(path.c_str(), 0, 0) == 0;
}

// What the player's own process makes of the store: its error, or the value it reads.
testing_support::ChildResult OpenAsPlayer(const Player& player, const fs::path& folder) {
  return testing_support::RunAsPlayer(player, [&folder](std::string& text) {
    // Open writes its error straight into the text that RunAsPlayer sends back to the test's
    // process.
    auto store = SqlitePreferenceStore::Open(folder, text);
    return store ? store->GetInt(kKey) : kRefused;
  });
}

struct ReadOnlyCase {
  const char* name;
  bool byAnotherUser;  // only a test run as root can give a file to another user
  // Takes write access to the player's store away; gives the files the message must name.
  std::vector<fs::path> (*lock)(const fs::path& store);
  // The start of the command the message must offer, up to the quote that opens the path.
  const char* fix;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadOnlyStoreTest : public testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyStoreTest, IsRefusedWithOneLineNamingTheFileAndTheFixAndKeepsItsValues) {
  const auto player = testing_support::ThePlayer();
  if (!player) GTEST_SKIP() << "there is no user 'nobody' to play as";
  // Without root, GiveToRoot could not hand the files over.
  if (GetParam().byAnotherUser && !player->dropsRoot)
    GTEST_SKIP() << "only root can give a file to another user";
  testing_support::TempFolder folder;
  const fs::path store = StorePath(folder.path());
  // The temporary store is destroyed at the end of this statement, so the file is closed before
  // its owner changes.
  OpenIn(folder.path())->SetInt(kKey, kValue);
  // The folder changes hands too, because SQLite creates the log and index beside the store and
  // needs write access there.
  ASSERT_TRUE(GiveToPlayer(*player, folder.path()) && GiveToPlayer(*player, store));
  // Has to follow the hand-over above, which would otherwise undo an ownership case by giving the
  // store back to the player.
  const std::vector<fs::path> named = GetParam().lock(store);
  // Taken after the lock step, so whatever that step does to the file does not count as a change.
  const std::string bytes = ReadFile(store);

  const auto refused = OpenAsPlayer(*player, folder.path());
  // Keeps a failed change of user from being mistaken for a refusal by the store.
  ASSERT_NE(refused.status, testing_support::kCouldNotBecomePlayer) << "cannot play as nobody";
  const std::string& error = refused.text;
  EXPECT_EQ(refused.status, kRefused) << "the store opened for a player who cannot write it";
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_NE(error.find(store.string()), std::string::npos) << error;
  for (const fs::path& file : named)
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().fix), std::string::npos) << error;
  EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(store), bytes);
  EXPECT_TRUE(DamagedCopies(folder.path()).empty());

  // Carries out what the message advises on just the files it had to name; the store must then
  // open and still give 7.
  for (const fs::path& file : named) {
    fs::permissions(file, kReadWrite);
    ASSERT_TRUE(GiveToPlayer(*player, file));
  }
  const auto reopened = OpenAsPlayer(*player, folder.path());
  EXPECT_EQ(reopened.status, kValue) << "the values were lost: " << reopened.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyStoreTest,
    testing::Values(
        ReadOnlyCase{"ItsWriteBitIsOff", false,
                     [](const fs::path& store) {
                       fs::permissions(store, kReadOnly);
                       return std::vector<fs::path>{store};
                     },
                     "chmod u+w '"},
        // What one run with sudo leaves behind when it made the store.
        ReadOnlyCase{"ItBelongsToRoot", true,
                     [](const fs::path& store) {
                       EXPECT_TRUE(GiveToRoot(store));
                       return std::vector<fs::path>{store};
                     },
                     "sudo chown \"$USER\" '"},
        // ... and when it was killed with the store open.
        ReadOnlyCase{
            "ItsLogBelongsToRoot", true,
            [](const fs::path& store) {
              // The store itself stays with the player and only its log and index go to root, so
              // the message must name all three files.
              LeaveLogBehind(store);
              std::vector<fs::path> logs = {Companion(store, "-wal"), Companion(store, "-shm")};
              for (const fs::path& log : logs)
                EXPECT_TRUE(GiveToRoot(log));
              return logs;
            },
            "sudo chown \"$USER\" '"}),
    [](const testing::TestParamInfo<ReadOnlyCase>& info) { return std::string(info.param.name); });

struct TableCase {
  const char* name;
  const char* sql;
};

void PrintTo(const TableCase& c, std::ostream* out) {
  *out << c.name;
}

class UnfillableTableTest : public testing::TestWithParam<TableCase> {};

TEST_P(UnfillableTableTest, IsRefusedAndLeftAsItIs) {
  testing_support::TempFolder folder;
  const fs::path store = StorePath(folder.path());
  // The table is made with raw SQL before Open first sees the folder, so the file is one the store
  // did not create.
  ASSERT_TRUE(testing_support::RunSql(store, GetParam().sql));
  const std::string bytes = ReadFile(store);
  std::string error;
  EXPECT_FALSE(SqlitePreferenceStore::Open(folder.path(), error));
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_NE(error.find(store.string()), std::string::npos) << error;
  EXPECT_NE(error.find("cannot fill"), std::string::npos) << error;
  EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(store), bytes);
  EXPECT_TRUE(DamagedCopies(folder.path()).empty());
  // The SQL above leaves the file in SQLite's default rollback mode, so a log here could only come
  // from Open.
  EXPECT_FALSE(fs::exists(Companion(store, "-wal")));
}

// Each table has the key, kind and value columns but turns some writes down. The first fails an
// insert that gives no owner, the second rejects a value such as 3 because it is not above 100,
// and the third rejects text or 2.5 in a strict integer column.
INSTANTIATE_TEST_SUITE_P(
    Tables, UnfillableTableTest,
    testing::Values(TableCase{"AnExtraColumnWithoutADefault",
                              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                              "NOT NULL, value, owner TEXT NOT NULL) WITHOUT ROWID;"
                              "INSERT INTO prefs VALUES('Level', 0, 3, 'pat');"},
                    TableCase{"ACheckOnTheValue",
                              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                              "NOT NULL, value CHECK(value > 100));"},
                    TableCase{"StrictWholeNumberValues",
                              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                              "NOT NULL, value INTEGER) STRICT;"}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST(LinkedStoreTest, AStoreOrLogThatIsALinkIsRefusedAndItsTargetLeftAlone) {
  // The empty suffix makes the store file itself the link; with "-wal" the store is real and only
  // its log is a link.
  for (const char* suffix : {"", "-wal"}) {
    testing_support::TempFolder folder, elsewhere;
    OpenIn(elsewhere.path())->SetInt(kKey, kValue);
    const fs::path target = StorePath(elsewhere.path());
    const fs::path link = Companion(StorePath(folder.path()), suffix);
    // Opens and closes a real store, so that the link made next is the only thing wrong in the
    // folder.
    if (*suffix) OpenIn(folder.path()).reset();
    fs::create_symlink(target, link);
    const std::string bytes = ReadFile(target);
    std::string error;
    EXPECT_FALSE(SqlitePreferenceStore::Open(folder.path(), error)) << suffix;
    EXPECT_NE(error.find(link.string() + " is a symbolic link"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(ReadFile(target), bytes);
    EXPECT_TRUE(fs::is_symlink(link));
  }
}

// Only the files are held to the no-link rule. Reading back through the real path shows that the
// value went into the same store.
TEST(LinkedStoreTest, AFolderReachedThroughALinkIsUsed) {
  testing_support::TempFolder folder, links;
  const fs::path linked = links.path() / "data";
  fs::create_directory_symlink(folder.path(), linked);
  OpenIn(linked)->SetInt(kKey, kValue);
  EXPECT_EQ(OpenIn(folder.path())->GetInt(kKey), kValue);
}

// The names of the files renamed in `folder` while `action` runs, in the order they went.
template <typename Action>
std::vector<std::string> RenamedDuring(const fs::path& folder, Action action) {
  // Non-blocking, so that the read loop ends with an error once the queue is empty instead of
  // waiting forever for another event.
  const int watcher = inotify_init1(IN_NONBLOCK);
  EXPECT_GE(watcher, 0);
  // Added before the action runs, as earlier renames would not be reported. IN_MOVED_FROM gives
  // the old name, so the list holds the names the files had before.
  EXPECT_GE(inotify_add_watch(watcher, folder.c_str(), IN_MOVED_FROM), 0);
  action();
  std::vector<std::string> names;
  // The events are read in place through a cast, so the buffer needs their alignment.
  alignas(inotify_event) char buffer[8192];
  for (ssize_t n; (n = read(watcher, buffer, sizeof(buffer))) > 0;) {
    for (char* at = buffer; at < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      // The name is padded with zero bytes; building the string from a pointer stops at the first.
      names.emplace_back(event->name);
      // Events differ in size: len counts the name with its padding and must be added to reach the
      // next one.
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watcher);
  return names;
}

// A damaged store whose newest rows are still in its write-ahead log: a kill that left the log
// in place, then damage to the main file's pages.
void MakeDamagedStoreWithALog(const fs::path& store) {
  {
    // Scoped so that this store is closed before LeaveLogBehind opens the file; otherwise two
    // connections would share the log.
    auto healthy = OpenIn(store.parent_path());
    // The values alone come to 300 * 40 = 12000 bytes, which puts rows well past the first 4096,
    // where the damage starts.
    for (int i = 0; i < 300; ++i)
      healthy->SetString("key" + std::to_string(i), std::string(40, 'v'));
  }
  LeaveLogBehind(store);
  std::string bytes = ReadFile(store);
  // Starts at byte 4196, which leaves SQLite's file header whole, so the file still looks like a
  // database. Every seventh byte from there is overwritten: at 4196, 4196 * 31 = 130076, whose low
  // byte is 28.
  for (size_t i = 4096 + 100; i < bytes.size(); i += 7)
    bytes[i] = static_cast<char>(i * 31);
  testing_support::WriteFile(store, bytes);
}

TEST(MoveAsideTest, TheLogAndIndexGoFirstAndTheStoreLastEachKeptAsItWas) {
  testing_support::TempFolder folder;
  const fs::path store = StorePath(folder.path());
  MakeDamagedStoreWithALog(store);
  // Both are read before Open runs, since afterwards these names may belong to a new store.
  const std::string main = ReadFile(store), log = ReadFile(Companion(store, "-wal"));
  ASSERT_FALSE(log.empty());

  testing::internal::CaptureStderr();
  const std::vector<std::string> order =
      RenamedDuring(folder.path(), [&folder] { EXPECT_TRUE(OpenIn(folder.path())); });
  testing::internal::GetCapturedStderr();

  const std::string name = SqlitePreferenceStore::kFileName;
  // If the store went first and the run was cut short, the old log would be left under the very
  // name a new store's log takes.
  EXPECT_EQ(order, (std::vector<std::string>{name + "-wal", name + "-shm", name}));
  const std::vector<fs::path> kept = DamagedCopies(folder.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFile(kept[0]), main);
  // The log is kept under the copy's own name plus "-wal", so SQLite would still pair the two when
  // the copy is opened.
  EXPECT_EQ(ReadFile(Companion(kept[0], "-wal")), log) << "the log was folded in or lost";
}

}  // namespace
