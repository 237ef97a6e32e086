// The saved-game file: present or absent, written and read with its failures reported.
#include "persist/SaveLoad.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "tests/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using IngameSave::Found;
using IngameSave::SaveLoad;
using IngameSave::SaveState;

// Exercises the saved game on a real disk, in a temporary folder for each case. LoadGame answers
// None when there is no file, Good for a readable record and Bad for anything else at that path.
// SaveGame and DeleteSave report by their result, and failures also reach the log with the path.
TEST(SaveLoadTest, NoFileMeansNoSavedGameAndTouchesNothing) {
  testing_support::TempFolder folder;
  SaveLoad save(folder.path());
  EXPECT_FALSE(save.SaveExists());
  EXPECT_EQ(save.LoadGame().kind, Found::None);
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(SaveLoadTest, ASavedGameIsFoundLoadedAndDeleted) {
  testing_support::TempFolder folder;
  SaveLoad save(folder.path());
  ASSERT_TRUE(save.SaveGame(SaveState{}));
  EXPECT_EQ(save.Path(), folder.path() / "previousgame.dlw");
  // A new SaveLoad on the same folder finds the game, so the file alone carries the state.
  EXPECT_TRUE(SaveLoad(folder.path()).SaveExists());
  EXPECT_EQ(SaveLoad(folder.path()).LoadGame().kind, Found::Good);
  ASSERT_TRUE(save.SaveGame(SaveState{}));  // saving again truncates and rewrites
  EXPECT_EQ(save.LoadGame().kind, Found::Good);
  EXPECT_TRUE(save.DeleteSave());
  EXPECT_FALSE(save.SaveExists());
  // Deleting when nothing is there still counts as success.
  EXPECT_TRUE(save.DeleteSave());
}

TEST(SaveLoadTest, AFileThatIsNotASavedGameLoadsAsNoneAndIsKept) {
  testing_support::TempFolder folder;
  SaveLoad save(folder.path());
  // An empty file is Bad too; None is kept for no file at all.
  for (const char* content : {"", "CRB", "not a saved game at all"}) {
    std::ofstream(save.Path(), std::ios::binary | std::ios::trunc) << content;
    EXPECT_TRUE(save.SaveExists());
    EXPECT_EQ(save.LoadGame().kind, Found::Bad) << content;
    std::ifstream in(save.Path(), std::ios::binary);
    // Loading must not alter or remove a file it cannot read.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
  }
}

TEST(SaveLoadTest, WriteFailuresAreReportedAndLogged) {
  testing_support::TempFolder folder;
  SaveLoad intoMissingFolder(folder.path() / "missing");
  // Emptied first, so the paths found at the end come from the failures below.
  engine::Log::ClearRecent();
  // Keeps the expected error messages out of the test output.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(intoMissingFolder.SaveGame(SaveState{}));
  EXPECT_FALSE(intoMissingFolder.SaveExists());

  SaveLoad ontoAFolder(folder.path());
  fs::create_directory(ontoAFolder.Path());
  // The entry inside keeps the folder from being empty, so it cannot simply be removed, and
  // DeleteSave has to report failure.
  fs::create_directory(ontoAFolder.Path() / "inside");
  EXPECT_FALSE(ontoAFolder.SaveGame(SaveState{}));
  EXPECT_EQ(ontoAFolder.LoadGame().kind, Found::Bad);
  EXPECT_FALSE(ontoAFolder.DeleteSave());
  testing::internal::GetCapturedStderr();
  EXPECT_NE(engine::Log::Recent().find(intoMissingFolder.Path().string()), std::string::npos);
  EXPECT_NE(engine::Log::Recent().find(ontoAFolder.Path().string()), std::string::npos);
}

}  // namespace
