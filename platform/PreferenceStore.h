// The per-user key-value store of 32-bit integers, 32-bit floats and strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Every setter writes through at once. A key that was never written, or that holds a value of
// another type, reads as that type's absent value: 0, 0.0f or "".
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int32_t GetInt(std::string_view key) const = 0;
  virtual float GetFloat(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
};

}  // namespace engine
