// The preference store kept in memory only: for tests, and as the cache of the file backends.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  // Each key holds one value of one type; writing another type replaces it.
  using Value = std::variant<int32_t, float, std::string>;

  int32_t GetInt(std::string_view key) const override;
  float GetFloat(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;
  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;

  // Stores a value of whichever type it holds; used when loading a store from its file.
  void Set(std::string_view key, Value value);
  // The value the key holds, of its own type; null for none.
  const Value* Find(std::string_view key) const;
  size_t Size() const { return values_.size(); }

 private:
  template <typename T>
  T Get(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
