// Appending whole lines: each call adds one line, a torn last line is kept apart, and a place
// that cannot be written is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/LineFile.h"
#include "tests/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Appends lines to a file in a temporary folder and compares the whole text afterwards. AppendLine
// returns an empty string on success and a message on failure, so each call's result is checked as
// well as the file.
class LineFileTest : public ::testing::Test {
 protected:
  std::string Text() const {
    std::ifstream in(file());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path file() const { return folder / "lines.jsonl"; }

  testing_support::TempFolder made;
  // This refers into the member above, which must therefore stay declared first.
  const fs::path& folder = made.path();
};

TEST_F(LineFileTest, EachCallAddsOneWholeLineAtTheEnd) {
  EXPECT_EQ(engine::AppendLine(file(), R"({"a":1})"), "");
  EXPECT_EQ(engine::AppendLine(file(), R"({"b":2})"), "");
  EXPECT_EQ(Text(), "{\"a\":1}\n{\"b\":2}\n");
}

TEST_F(LineFileTest, ALineTornByAnEarlierWriteStaysApartFromTheNextOne) {
  // The file ends without a line break, so the next call has to add one before its own line;
  // otherwise both records would run together and be unreadable.
  std::ofstream(file()) << "{\"a\":1}\n{\"b\":";
  EXPECT_EQ(engine::AppendLine(file(), R"({"c":3})"), "");
  EXPECT_EQ(Text(), "{\"a\":1}\n{\"b\":\n{\"c\":3}\n");
}

TEST_F(LineFileTest, APlaceThatCannotBeWrittenIsReportedAndNothingIsMade) {
  const fs::path notAFolder = folder / "plain";
  std::ofstream(notAFolder) << "x";
  const std::string error = engine::AppendLine(notAFolder / "lines.jsonl", "{}");
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  EXPECT_NE(error.find("plain"), std::string::npos) << error;
  // A missing parent folder is an error and is not created on the way.
  EXPECT_EQ(engine::AppendLine(folder / "missing" / "lines.jsonl", "{}").empty(), false);
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
