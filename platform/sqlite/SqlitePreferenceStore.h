// The preference store kept in an SQLite file in the data folder, written through on every set.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

namespace engine {

// Reads come from a copy of every value kept in memory; each setter commits its own transaction
// before it returns, so a killed process leaves every key at its old or its new value. A setter
// given the value its key holds already, of the same type, leaves the file alone.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  static constexpr char kFileName[] = "prefs.sqlite";

  // Opens or creates the store file in `dataFolder`. A file that is not a database, fails its
  // integrity check or holds anything but the store's table is moved aside, with its companion
  // files (kept under a ".damaged-<time>" name), and a fresh store is started, which one line
  // on standard error and in the log reports. Gives null, with one line naming the file and the
  // fix in `error`, when no store can be opened, or when one would refuse every write (a file
  // this user may not write, a table with columns the game cannot fill); such a file, and one
  // that is a symbolic link, is left as it is.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& dataFolder,
                                                     std::string& error);
  ~SqlitePreferenceStore() override;

  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  int32_t GetInt(std::string_view key) const override { return cache_.GetInt(key); }
  float GetFloat(std::string_view key) const override { return cache_.GetFloat(key); }
  std::string GetString(std::string_view key) const override { return cache_.GetString(key); }
  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
  void DeleteKey(std::string_view key) override;

  const std::filesystem::path& Path() const { return path_; }

 private:
  struct Database;

  SqlitePreferenceStore(std::filesystem::path path, std::unique_ptr<Database> db);
  void Write(std::string_view key, const MemoryPreferenceStore::Value& value);
  bool Holds(std::string_view key, const MemoryPreferenceStore::Value& value) const;

  std::filesystem::path path_;
  std::unique_ptr<Database> db_;
  MemoryPreferenceStore cache_;
  std::set<std::string, std::less<>> unsaved_;  // keys whose last write did not reach the file
};

}  // namespace engine
