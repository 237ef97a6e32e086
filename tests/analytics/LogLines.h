// Reading an analytics log back in tests: its lines, parsed, oldest first.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace analytics_test {

inline std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Every line of the previous file and then of the current one; a line that does not parse
// fails the test.
inline std::vector<nlohmann::json> Records(const std::filesystem::path& current) {
  std::vector<nlohmann::json> records;
  for (const auto& path : {std::filesystem::path(current.string() + ".1"), current}) {
    for (const std::string& line : Lines(path))
      records.push_back(nlohmann::json::parse(line));
  }
  return records;
}

}  // namespace analytics_test
