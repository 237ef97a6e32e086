// Log sinks: standard error for warnings, an optional file for everything, a short memory.
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Formats each message once, under one mutex, and hands the same line to standard error, the file
// and the text kept in memory. Until a file has been opened, lines also gather in a second buffer,
// which SetFile writes out ahead of anything later.
constexpr size_t kRecentLimit = 64 * 1024;

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  LogLevel consoleLevel = LogLevel::Warning;
  std::string recent;
  // Lines said before the first file was named (the window opens while the data folder is
  // found), written to it once it is.
  std::string early;
  bool fileNamed = false;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  WriteLine(level, message, true);
}

void Log::FileOnly(LogLevel level, std::string_view message) {
  WriteLine(level, message, false);
}

void Log::WriteLine(LogLevel level, std::string_view message, bool console) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::string line =
      std::string("cribbage: ") + LevelName(level) + ": " + std::string(message) + "\n";
  if (console && level >= s.consoleLevel) std::fputs(line.c_str(), stderr);
  if (s.file) {
    std::fputs(line.c_str(), s.file);
    // Flushed line by line, so that a crash doesn't lose lines still in the stdio buffer.
    std::fflush(s.file);
  } else if (!s.fileNamed && s.early.size() + line.size() <= kRecentLimit) {
    s.early += line;
  }
  // Emptied whole rather than trimmed: with 65,000 bytes held, a 600-byte line would pass 65,536,
  // so afterwards only that line remains.
  if (s.recent.size() + line.size() > kRecentLimit) s.recent.clear();
  s.recent += line;
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // When opening fails, fileNamed stays as it was, so early lines go on waiting for the next path.
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  if (s.file && !s.fileNamed) {
    std::fputs(s.early.c_str(), s.file);
    std::fflush(s.file);
  }
  if (s.file) {
    s.fileNamed = true;
    s.early.clear();
  }
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().consoleLevel = level;
}

const std::string& Log::Recent() {
  return State().recent;
}

void Log::ClearRecent() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().recent.clear();
}

}  // namespace engine
