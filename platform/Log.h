// The engine's log: lines to standard error and, once a data folder is known, to a file there.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);
  // A line for the file (and Recent) at its level that never reaches the console: a service's
  // routine diagnostics, which read as faults to someone at a terminal.
  static void FileOnly(LogLevel level, std::string_view message);

  // Appends every later line to this file as well; an empty path stops that.
  static void SetFile(const std::string& path);
  // Below this level lines go only to the file, not to standard error (default: Warning).
  static void SetConsoleLevel(LogLevel level);
  // Keeps the last lines in memory so that tests can read what was said.
  static const std::string& Recent();
  static void ClearRecent();

 private:
  static void WriteLine(LogLevel level, std::string_view message, bool console);
};

}  // namespace engine
