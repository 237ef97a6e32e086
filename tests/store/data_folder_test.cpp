// Choosing the data folder, creating it, and the message when it cannot be used.
#include "platform/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Checks how the folders for data and cache are chosen, created and refused. The choosing tests
// are tables: a row carries an option and a made-up environment, and a lookup lambda over that map
// is what the chooser asks, so the rows do not depend on the variables of whoever runs them. The
// preparing and opening tests touch the real file system, in a temporary folder or under /proc.
// Their error texts go through ExpectClearMessage, which holds them all to the same demands.
struct ChoiceCase {
  const char* name;
  std::string option;
  std::map<std::string, std::string> environment;
  const char* expected;  // nullptr: no folder can be chosen
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
  *out << c.name;
}

struct CacheCase {
  std::string name;
  std::string option;
  std::map<std::string, std::string> environment;
  std::string expected;
};

// The option row expects /data/cache, not a path under /opt/dir: a set option sends the cache
// below the data folder passed in, and the option's own text does not show in the result.
TEST(ChooseCacheFolderTest, PicksTheDataDirOptionThenXdgThenHomeThenTheDataFolder) {
  const std::vector<CacheCase> cases = {
      {"option", "/opt/dir", {{"XDG_CACHE_HOME", "/xdg"}, {"HOME", "/home/pat"}}, "/data/cache"},
      {"xdg", "", {{"XDG_CACHE_HOME", "/xdg"}, {"HOME", "/home/pat"}}, "/xdg/cribbage"},
      {"relative xdg",
       "",
       {{"XDG_CACHE_HOME", "xdg"}, {"HOME", "/home/pat"}},
       "/home/pat/.cache/cribbage"},
      {"home", "", {{"HOME", "/home/pat"}}, "/home/pat/.cache/cribbage"},
      {"nothing", "", {}, "/data/cache"},
  };
  for (const CacheCase& c : cases) {
    const auto lookup = [&c](const std::string& name) -> std::optional<std::string> {
      const auto it = c.environment.find(name);
      if (it == c.environment.end()) return std::nullopt;
      return it->second;
    };
    EXPECT_EQ(engine::ChooseCacheFolder(c.option, "/data", lookup).string(), c.expected) << c.name;
  }
}

class ChooseDataFolderTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseDataFolderTest, PicksTheFirstSourceThatIsSet) {
  const ChoiceCase& c = GetParam();
  const auto lookup = [&c](const std::string& name) -> std::optional<std::string> {
    const auto it = c.environment.find(name);
    // An empty value is handed over as nullopt, so in the EmptyIsUnset row ChooseDataFolder learns
    // only of HOME.
    if (it == c.environment.end() || it->second.empty()) return std::nullopt;
    return it->second;
  };
  const auto chosen = engine::ChooseDataFolder(c.option, lookup);
  if (!c.expected) {
    // The streamed *chosen is evaluated only when the check fails, which is when there is a value
    // to print.
    EXPECT_FALSE(chosen) << *chosen;
  } else {
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->string(), c.expected);
  }
}

// With all three sources set, a row shows which one wins: /opt/dir when the option is given,
// /env/dir when it is empty.
const std::map<std::string, std::string> kFullEnvironment = {
    {"CRIBBAGE_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/pat"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDataFolderTest,
    testing::Values(ChoiceCase{"OptionFirst", "/opt/dir", kFullEnvironment, "/opt/dir"},
                    ChoiceCase{"EnvironmentNext", "", kFullEnvironment, "/env/dir"},
                    ChoiceCase{"XdgDataHome",
                               "",
                               {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/pat"}},
                               "/xdg/cribbage"},
                    ChoiceCase{"RelativeXdgIgnored",
                               "",
                               {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/pat"}},
                               "/home/pat/.local/share/cribbage"},
                    ChoiceCase{"EmptyIsUnset",
                               "",
                               {{"CRIBBAGE_DATA_DIR", ""}, {"HOME", "/home/pat"}},
                               "/home/pat/.local/share/cribbage"},
                    ChoiceCase{"NoHome", "", {}, nullptr}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(PrepareDataFolderTest, CreatesMissingFoldersAndLeavesNoTrace) {
  testing_support::TempFolder temp;
  const fs::path folder = temp.path() / "a" / "b" / "cribbage";
  // An empty string means success; the folder must also end up empty, so nothing made while
  // preparing it may stay.
  EXPECT_EQ(engine::PrepareDataFolder(folder), "");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
}

// A refusal must name the folder, mention the option that picks another one, and fit on one line.
void ExpectClearMessage(const std::string& error, const fs::path& folder) {
  EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
  EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(PrepareDataFolderTest, AFileInTheWayIsReported) {
  testing_support::TempFolder temp;
  const fs::path file = temp.path() / "taken";
  std::ofstream(file) << "not a folder";
  ExpectClearMessage(engine::PrepareDataFolder(file), file);
  // Nothing can be created below a regular file, so here a parent is at fault, yet the message
  // must name the path asked for.
  ExpectClearMessage(engine::PrepareDataFolder(file / "below"), file / "below");
}

TEST(PrepareDataFolderTest, AFolderThatCannotBeCreatedIsReported) {
  const fs::path folder = "/proc/cribbage-data";
  ExpectClearMessage(engine::PrepareDataFolder(folder), folder);
}

TEST(PrepareDataFolderTest, AFolderThatCannotBeWrittenIsReported) {
  // /proc exists and refuses new files even to root, unlike a folder with its write bits off.
  ExpectClearMessage(engine::PrepareDataFolder("/proc"), "/proc");
}

TEST(PrepareDataFolderTest, AReadOnlyFolderIsReported) {
  // Root passes over permission bits, so the folder would not refuse it.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  testing_support::TempFolder temp;
  const fs::path folder = temp.path() / "locked";
  fs::create_directory(folder);
  // Read and execute without write: the folder can be listed and entered but takes no new files.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  ExpectClearMessage(engine::PrepareDataFolder(folder), folder);
  // Gives the write bit back before TempFolder goes out of scope.
  fs::permissions(folder, fs::perms::owner_all);
}

TEST(OpenDataFolderTest, TheOptionIsPreparedAndReturned) {
  testing_support::TempFolder temp;
  const fs::path folder = temp.path() / "chosen";
  const engine::DataFolder opened = engine::OpenDataFolder(folder.string());
  EXPECT_TRUE(opened.ok()) << opened.error;
  EXPECT_EQ(opened.path, folder);
  EXPECT_TRUE(fs::is_directory(folder));
  const engine::DataFolder refused = engine::OpenDataFolder("/proc/cribbage-data");
  EXPECT_FALSE(refused.ok());
  ExpectClearMessage(refused.error, "/proc/cribbage-data");
}

}  // namespace
