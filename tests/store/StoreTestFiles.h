// Helpers for tests of the store's file: reading and writing bytes, raw SQL, the kept copies.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite/SqlitePreferenceStore.h"

namespace testing_support {

inline std::unique_ptr<engine::SqlitePreferenceStore> OpenIn(const std::filesystem::path& folder) {
  std::string error;
  auto store = engine::SqlitePreferenceStore::Open(folder, error);
  EXPECT_TRUE(store) << error;
  return store;
}

inline std::filesystem::path StorePath(const std::filesystem::path& folder) {
  return folder / engine::SqlitePreferenceStore::kFileName;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a database file with SQLite itself, as another program would; false on an error.
inline bool RunSql(const std::filesystem::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
  char* message = nullptr;
  ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
  EXPECT_TRUE(ok) << sql << ": " << (message ? message : sqlite3_errmsg(db));
  sqlite3_free(message);
  sqlite3_close(db);
  return ok;
}

// The kept copies of damaged stores in a folder, without their companion files.
inline std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(std::string(engine::SqlitePreferenceStore::kFileName) + ".damaged-", 0) == 0 &&
        name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace testing_support
