// A writer killed with SIGKILL mid-loop leaves a store whose every key holds its old or new value.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Random.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/store/TempFolder.h"

namespace {

using engine::SqlitePreferenceStore;

constexpr int kIntKeys = 10;
constexpr int kKills = 8;
constexpr int kMaxDelayMs = 40;
constexpr char kFloatKey[] = "f";
constexpr char kStringKey[] = "s";
constexpr char kStringPrefix[] = "round ";

std::string IntKey(int i) {
  return "k" + std::to_string(i);
}

// Writes rounds 1, 2, 3 ... after the last round on file; every key of a round gets its number.
[[noreturn]] void WriterLoop(const std::filesystem::path& folder, int readyFd) {
  std::string error;
  auto store = SqlitePreferenceStore::Open(folder, error);
  if (!store) _exit(3);
  int round = store->GetInt(IntKey(0));
  bool told = false;
  for (;;) {
    ++round;
    for (int i = 0; i < kIntKeys; ++i)
      store->SetInt(IntKey(i), round);
    store->SetFloat(kFloatKey, static_cast<float>(round) + 0.5f);
    store->SetString(kStringKey, kStringPrefix + std::to_string(round));
    if (!told) {
      told = write(readyFd, "r", 1) == 1;
      if (!told) _exit(4);
    }
  }
}

// The round each key holds, in the order the writer writes them.
std::vector<int> RoundsOnFile(const SqlitePreferenceStore& store) {
  std::vector<int> rounds;
  for (int i = 0; i < kIntKeys; ++i)
    rounds.push_back(store.GetInt(IntKey(i)));
  rounds.push_back(static_cast<int>(store.GetFloat(kFloatKey) - 0.5f));
  const std::string text = store.GetString(kStringKey);
  const std::string prefix = kStringPrefix;
  const bool wellFormed = text.rfind(prefix, 0) == 0 && text.size() > prefix.size();
  rounds.push_back(wellFormed ? std::stoi(text.substr(prefix.size())) : -1);
  return rounds;
}

TEST(KillTest, EveryKeyHoldsItsOldOrItsNewValueAfterAKill) {
  testing_support::TempFolder folder;
  engine::Random random(2022);
  int lastRound = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      WriterLoop(folder.path(), pipeFds[1]);
    }
    close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(read(pipeFds[0], &ready, 1), 1) << "the writer did not start";
    close(pipeFds[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(1, kMaxDelayMs + 1)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    testing::internal::CaptureStderr();
    std::string error;
    auto store = SqlitePreferenceStore::Open(folder.path(), error);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(said, "") << "the store was not opened cleanly after kill " << kill;

    // The keys are written in order, so a kill between two writes leaves a front of keys at
    // the new round and the rest at the round before; nothing else is allowed.
    const std::vector<int> rounds = RoundsOnFile(*store);
    const int newest = rounds.front();
    EXPECT_GT(newest, lastRound) << "the writer's first round was lost";
    for (size_t i = 1; i < rounds.size(); ++i) {
      EXPECT_TRUE(rounds[i] == rounds[i - 1] || rounds[i] == rounds[i - 1] - 1)
          << "key " << i << " holds round " << rounds[i] << " after round " << rounds[i - 1];
      EXPECT_GE(rounds[i], newest - 1) << "key " << i;
    }
    lastRound = newest;
  }
}

}  // namespace
