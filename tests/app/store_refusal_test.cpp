// A store the game cannot write stops it at once: exit status 2, one line naming the file and fix.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/CliRun.h"
#include "tests/store/PlayerProcess.h"
#include "tests/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr char kStoreName[] = "prefs.sqlite";
// Returned in place of the program's status when it wrote to standard output or didn't write
// exactly one line of error. It differs from 2, so the status check below fails.
constexpr int kSaidMoreThanOneLine = 101;

// The game runs as another user because root may write to a file whatever its mode, and the
// refusal would then never come.
TEST(StoreRefusalTest, AReadOnlyStoreStopsTheGameWithExitTwoAndOneLine) {
  const auto player = testing_support::ThePlayer();
  if (!player) GTEST_SKIP() << "there is no user 'nobody' to play as";
  testing_support::TempFolder folder;
  const fs::path store = folder.path() / kStoreName, shot = folder.path() / "shot.png";
  std::ofstream(store).flush();  // an empty file is an empty store
  // Replaces the whole mode with read for everyone and write for no one, so it has to follow the
  // creation of the file.
  fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(GiveToPlayer(*player, folder.path()) && GiveToPlayer(*player, store));

  // The lambda's return value comes back as run.status and the text it fills as run.text, which
  // the checks below read.
  const auto run = testing_support::RunAsPlayer(*player, [&](std::string& text) {
    const cli::Run r = cli::Cribbage({"screenshot", "--scene", "gallery", "--out", shot.string(),
                                      "--data-dir", folder.path().string()});
    text = r.out + r.err;
    return r.out.empty() && cli::Lines(r.err).size() == 1 ? r.status : kSaidMoreThanOneLine;
  });
  // Checked first, so that a failure to change user isn't mistaken for an answer from the game.
  ASSERT_NE(run.status, testing_support::kCouldNotBecomePlayer) << "cannot play as nobody";
  EXPECT_EQ(run.status, 2) << run.text;
  EXPECT_NE(run.text.find(store.string()), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("chmod u+w"), std::string::npos) << run.text;
  EXPECT_FALSE(fs::exists(shot));
}

}  // namespace
