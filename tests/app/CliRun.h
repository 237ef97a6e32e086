// Test helper: runs the built cribbage program with arguments and standard input.
#pragma once

#include <fcntl.h>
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

// Runs `cribbage ARGS < stdinFrom` and collects both outputs and the exit status. With
// `stdoutTo` standard output goes to that path instead and `out` stays empty.
inline Run CribbageWith(const std::vector<std::string>& args, const std::string& stdinFrom,
                        const std::string& stdoutTo = "") {
  static int runs = 0;
  const std::string stem = std::to_string(::getpid()) + "_" + std::to_string(++runs);
  const std::filesystem::path out = std::filesystem::path(testing::TempDir()) / ("cli_out_" + stem);
  const std::filesystem::path err = std::filesystem::path(testing::TempDir()) / ("cli_err_" + stem);
  std::string command = Quote(CRIBBAGE_EXE);
  for (const std::string& arg : args)
    command += " " + Quote(arg);
  command += " < " + Quote(stdinFrom) + " > " + Quote(stdoutTo.empty() ? out.string() : stdoutTo) +
             " 2> " + Quote(err);
  const int raw = std::system(command.c_str());
  Run run{ReadFile(out), ReadFile(err), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// The same with `input` as standard input.
inline Run Cribbage(const std::vector<std::string>& args, const std::string& input = "",
                    const std::string& stdoutTo = "") {
  static int inputs = 0;
  const std::filesystem::path in =
      std::filesystem::path(testing::TempDir()) /
      ("cli_in_" + std::to_string(::getpid()) + "_" + std::to_string(++inputs));
  std::ofstream(in, std::ios::binary) << input;
  Run run = CribbageWith(args, in.string(), stdoutTo);
  std::filesystem::remove(in);
  return run;
}

// The same with standard input at a terminal (a pseudo-terminal) that is given `input` and
// then the end of input, as a player typing the lines and Ctrl-D would.
inline Run CribbageAtTerminal(const std::vector<std::string>& args, const std::string& input) {
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) return {};
  const std::string name = ::ptsname(terminal);
  // Held open so the line keeps what is typed before the program opens it.
  const int line = ::open(name.c_str(), O_RDWR | O_NOCTTY);
  const std::string typed = input + "\x04";
  Run run;
  if (line >= 0 && ::write(terminal, typed.data(), typed.size()) == ssize_t(typed.size())) {
    run = CribbageWith(args, name);
  }
  if (line >= 0) ::close(line);
  ::close(terminal);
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
