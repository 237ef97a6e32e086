// `cribbage autoplay`: what it refuses, with one line and exit status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/CliRun.h"

namespace {

struct Refused {
  std::vector<std::string> args;
  const char* error;
};

TEST(AutoplayCommandTest, BadOptionsAreRefusedInOneLine) {
  const Refused cases[] = {
      {{"--games", "12345678901234567890"}, "--games must be a whole number from 1 to 1000000"},
      {{"--games", "0"}, "--games must be a whole number from 1 to 1000000, not '0'"},
      {{"--games"}, "--games must be a whole number"},
      {{"--difficulty", "9"}, "--difficulty must be 0 (Easy), 1 (Medium), 2 (Hard) or 3 (Expert)"},
      {{"--bot", "-1"}, "--bot must be 0 (Easy), 1 (Medium), 2 (Hard) or 3 (Expert), not '-1'"},
      {{"--count", "fast"}, "--count must be auto, self or muggins, not 'fast'"},
      {{"--miss", "101"}, "--miss must be a percentage from 0 to 100"},
      {{"--seed", "seven"}, "--seed must be a whole number"},
      {{"--games", "2", "twice"}, "unexpected 'twice'"},
  };
  for (const Refused& c : cases) {
    std::vector<std::string> args{"autoplay"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    cli::ExpectUsageError(args, std::string("cribbage autoplay: ") + c.error);
  }
}

}  // namespace
