// Test helper: runs the built cribbage program with arguments and standard input.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace cli {

struct Run {
  std::string out;
  std::string err;
  int status = -1;
};

inline std::string Quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs `cribbage ARGS < input` and collects both outputs and the exit status.
inline Run Cribbage(const std::vector<std::string>& args, const std::string& input = "") {
  const std::filesystem::path dir = testing::TempDir();
  static int runs = 0;
  const std::string stem = std::to_string(::getpid()) + "_" + std::to_string(++runs);
  const std::filesystem::path in = dir / ("cli_in_" + stem);
  const std::filesystem::path out = dir / ("cli_out_" + stem);
  const std::filesystem::path err = dir / ("cli_err_" + stem);
  std::ofstream(in) << input;
  std::string command = Quote(CRIBBAGE_EXE);
  for (const std::string& arg : args)
    command += " " + Quote(arg);
  command += " < " + Quote(in) + " > " + Quote(out) + " 2> " + Quote(err);
  const int raw = std::system(command.c_str());
  Run run{ReadFile(out), ReadFile(err), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// A refused command line: exit status 2, nothing on standard output and one line on standard
// error that holds `errorPart`.
inline void ExpectUsageError(const std::vector<std::string>& args, const std::string& errorPart) {
  const Run run = Cribbage(args);
  EXPECT_EQ(run.status, 2) << errorPart;
  EXPECT_EQ(run.out, "") << errorPart;
  EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  EXPECT_NE(run.err.find(errorPart), std::string::npos) << run.err;
}

}  // namespace cli
