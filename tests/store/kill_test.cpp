// A writer killed with SIGKILL anywhere (opening, writing, closing) leaves the writes that
// returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/MemoryPreferenceStore.h"
#include "platform/Random.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/store/TempFolder.h"

namespace {

using engine::MemoryPreferenceStore;
using engine::PreferenceStore;
using engine::SqlitePreferenceStore;
namespace fs = std::filesystem;

constexpr int kIntKeys = 6;
constexpr char kFloatKey[] = "f";
constexpr char kShortKey[] = "s";
constexpr char kLongKey[] = "long";
constexpr size_t kLongValueSize = 3 * 4096 + 500;  // more than three of SQLite's pages
constexpr int kWritesPerOpen = 10;  // the writer closes and reopens the store this often
constexpr int64_t kSweepWrites = 24;
constexpr int kTimedKills = 24;
constexpr int kMaxDelayUs = 30000;
constexpr int kWriterFailed = 3;

std::string IntKey(int64_t i) {
  return "k" + std::to_string(i % kIntKeys);
}

// Every position differs from the value one write earlier, so a mix of two shows.
std::string LongValue(int64_t write) {
  std::string value(kLongValueSize, ' ');
  for (size_t j = 0; j < value.size(); ++j)
    value[j] = static_cast<char>('a' + (static_cast<size_t>(write) + j) % 26);
  return value;
}

// The writer's n-th call on the store: every kind of set, and deletes of present keys.
void Write(int64_t n, PreferenceStore& store) {
  switch (n % 8) {
    case 3:
      return store.SetFloat(kFloatKey, static_cast<float>(n) + 0.5f);
    case 4:
      return store.SetString(kLongKey, LongValue(n));
    case 5:
      return store.DeleteKey(IntKey(n / 8));
    case 6:
      return store.SetString(kShortKey, "write " + std::to_string(n));
    case 7:
      return store.DeleteKey(n % 16 == 7 ? kLongKey : kShortKey);
    default:
      return store.SetInt(IntKey(n), static_cast<int32_t>(n));
  }
}

std::string Describe(const PreferenceStore& store, const std::string& key) {
  if (!store.HasKey(key)) return "absent";
  return std::to_string(store.GetInt(key)) + " / " + std::to_string(store.GetFloat(key)) + " / " +
         store.GetString(key).substr(0, 40);
}

// The first key whose value differs, with both values; empty when the stores agree.
std::string Difference(const PreferenceStore& got, const PreferenceStore& want) {
  std::vector<std::string> keys = {kFloatKey, kShortKey, kLongKey};
  for (int i = 0; i < kIntKeys; ++i)
    keys.push_back(IntKey(i));
  for (const std::string& key : keys) {
    const std::string a = Describe(got, key), b = Describe(want, key);
    if (a != b || got.GetString(key) != want.GetString(key))
      return key + " holds " + a + ", not " + b;
  }
  return {};
}

// What the writer has done, in memory the test process shares with it: writes numbered below
// `returned` came back from the store; the one below `started` may be under way.
struct Progress {
  std::atomic<int64_t> started{0};
  std::atomic<int64_t> returned{0};
  std::atomic<int64_t> ioPoints{0};
};

class SharedProgress {
 public:
  SharedProgress() {
    void* memory =
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory != MAP_FAILED) progress_ = new (memory) Progress;
  }
  ~SharedProgress() {
    if (progress_) munmap(progress_, sizeof(Progress));
  }
  SharedProgress(const SharedProgress&) = delete;
  SharedProgress& operator=(const SharedProgress&) = delete;

  Progress* get() const { return progress_; }

 private:
  Progress* progress_ = nullptr;
};

// Writes from `first` on, closing and reopening the store every kWritesPerOpen writes, until
// `end` (then it closes the store and exits) or until it is killed.
[[noreturn]] void Writer(const fs::path& folder, int64_t first, int64_t end, Progress* progress) {
  for (int64_t n = first; n < end;) {
    std::string error;
    auto store = SqlitePreferenceStore::Open(folder, error);
    if (!store) _exit(kWriterFailed);
    for (int i = 0; i < kWritesPerOpen && n < end; ++i, ++n) {
      progress->started = n + 1;
      Write(n, *store);
      progress->returned = n + 1;
    }
  }
  _exit(0);
}

// SQLite's own file layer with a count of every call that changes what is on disk (a write, a
// truncation, a sync, a file made or deleted); the process kills itself just before call
// number `killAt`, so a sweep of killAt stops the writer at every point where a kill matters.
namespace killing {

struct File {
  sqlite3_file base;
  sqlite3_file* real;  // SQLite's own file object, which follows this one in memory
};

sqlite3_vfs* real = nullptr;
sqlite3_vfs vfs;
sqlite3_io_methods methods;
Progress* progress = nullptr;
int64_t killAt = 0;

void Point() {
  if (++progress->ioPoints == killAt) kill(getpid(), SIGKILL);
}

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}

int Close(sqlite3_file* file) {
  return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
int WriteAt(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  Point();
  return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  Point();
  return Real(file)->pMethods->xTruncate(Real(file), size);
}
// A kill, unlike a power cut, keeps whatever the kernel was given, so the disk is left alone.
int Sync(sqlite3_file*, int) {
  Point();
  return SQLITE_OK;
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
  return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
  Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* data) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, data);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  if (flags & SQLITE_OPEN_CREATE) Point();
  auto* wrapped = reinterpret_cast<File*>(file);
  wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  const int code = real->xOpen(real, name, wrapped->real, flags, outFlags);
  wrapped->base.pMethods = wrapped->real->pMethods ? &methods : nullptr;
  return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
  Point();
  return real->xDelete(real, name, syncFolder);
}

// Makes the counting layer SQLite's default; called in the writer's process only.
void Install(Progress* shared, int64_t killAtPoint) {
  progress = shared;
  killAt = killAtPoint;
  real = sqlite3_vfs_find(nullptr);
  methods = {3,
             Close,
             Read,
             WriteAt,
             Truncate,
             Sync,
             FileSize,
             Lock,
             Unlock,
             CheckReservedLock,
             FileControl,
             SectorSize,
             DeviceCharacteristics,
             ShmMap,
             ShmLock,
             ShmBarrier,
             ShmUnmap,
             Fetch,
             Unfetch};
  vfs = *real;
  vfs.zName = "killing";
  vfs.pNext = nullptr;
  vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  sqlite3_vfs_register(&vfs, 1);
}

}  // namespace killing

// The writes the store has seen, kept in memory to compare the file with.
class Model {
 public:
  int64_t applied() const { return applied_; }

  // Checks that the store in `folder` holds every write that returned and none after the one
  // that was under way; the model then holds what the store does.
  void ExpectMatches(const fs::path& folder, const Progress& progress, const std::string& when) {
    const int64_t returned = progress.returned, started = progress.started;
    while (applied_ < returned)
      Write(applied_++, values_);
    testing::internal::CaptureStderr();
    std::string error;
    auto store = SqlitePreferenceStore::Open(folder, error);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store) << when << ": " << error;
    EXPECT_EQ(said, "") << when << ": the store was not opened cleanly";
    const std::string difference = Difference(*store, values_);
    if (difference.empty()) return;
    MemoryPreferenceStore inFlight = values_;
    if (started > returned) Write(applied_, inFlight);
    ASSERT_TRUE(started > returned && Difference(*store, inFlight).empty())
        << when << ", after " << returned << " writes returned: " << difference;
    values_ = inFlight;
    ++applied_;
  }

 private:
  MemoryPreferenceStore values_;
  int64_t applied_ = 0;
};

// Starts the writer in a child process; `killAt` above zero installs the counting layer.
pid_t StartWriter(const fs::path& folder, int64_t first, int64_t end, Progress* progress,
                  int64_t killAt) {
  const pid_t child = fork();
  if (child == 0) {
    if (killAt > 0) killing::Install(progress, killAt);
    Writer(folder, first, end, progress);
  }
  return child;
}

int WaitFor(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child ? status : -1;
}

TEST(KillTest, AKillAtEveryPointWhereTheDiskChangesKeepsTheWritesThatReturned) {
  SharedProgress shared;
  ASSERT_TRUE(shared.get());
  Progress& progress = *shared.get();
  int64_t points = 0;
  {
    testing_support::TempFolder folder;
    const int status = WaitFor(StartWriter(folder.path(), 0, kSweepWrites, &progress, INT64_MAX));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    points = progress.ioPoints;
    ASSERT_GT(points, kSweepWrites) << "the counting layer saw too little";
  }
  for (int64_t killAt = 1; killAt <= points; ++killAt) {
    testing_support::TempFolder folder;
    progress.started = progress.returned = progress.ioPoints = 0;
    const int status = WaitFor(StartWriter(folder.path(), 0, kSweepWrites, &progress, killAt));
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "killed at point " << killAt << " of " << points << ": status " << status;
    Model model;
    model.ExpectMatches(folder.path(), progress, "killed at point " + std::to_string(killAt));
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
}

TEST(KillTest, KillsAtRandomTimesOneAfterAnotherKeepTheWritesThatReturned) {
  testing_support::TempFolder folder;
  SharedProgress shared;
  ASSERT_TRUE(shared.get());
  Progress& progress = *shared.get();
  engine::Random random(2022);
  Model model;
  for (int kill = 0; kill < kTimedKills; ++kill) {
    progress.started = progress.returned = model.applied();
    const pid_t child = StartWriter(folder.path(), model.applied(), INT64_MAX, &progress, 0);
    ASSERT_GE(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kMaxDelayUs + 1)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    const int status = WaitFor(child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    model.ExpectMatches(folder.path(), progress, "kill " + std::to_string(kill));
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(model.applied(), 0) << "the writer never wrote between the kills";
}

}  // namespace
