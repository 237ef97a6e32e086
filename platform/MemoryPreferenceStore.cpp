// Typed values by key in a map; a value of another type reads as the absent value.
#include "platform/MemoryPreferenceStore.h"

#include <utility>

namespace engine {

// Keeps int, float and string values in one ordered map and reads them back by type. The typed
// getters go through this template, which gives 0 or an empty string for a missing key or another
// type, without converting. The typed setters all end in Set, and Find shows the stored variant
// itself.
template <typename T>
T MemoryPreferenceStore::Get(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return T{};
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : T{};
}

int32_t MemoryPreferenceStore::GetInt(std::string_view key) const {
  return Get<int32_t>(key);
}

float MemoryPreferenceStore::GetFloat(std::string_view key) const {
  return Get<float>(key);
}

std::string MemoryPreferenceStore::GetString(std::string_view key) const {
  return Get<std::string>(key);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int32_t value) {
  Set(key, value);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  // The variant holds std::string, so the viewed text is copied and needn't outlive the call.
  Set(key, std::string(value));
}

// The pointer stays good until the key is deleted; a later Set on that key changes what it shows.
const MemoryPreferenceStore::Value* MemoryPreferenceStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::Set(std::string_view key, Value value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    // A key string is built only for a new key; lookups compare the view directly.
    values_.emplace(std::string(key), std::move(value));
  }
}

}  // namespace engine
