#pragma once
// A 32-bit integer never held as its plain number: value + offset in wrapping arithmetic, with a
// fresh random offset on every store.
#include <cstdint>
#include <string>

namespace Kestrova::Helpers::Security {

class SInt {
 public:
  static constexpr std::int32_t offsetMagnitude = 1073741824;  // 2^30

  SInt(std::int32_t value = 0);  // NOLINT: converts like the number it holds
  std::int32_t Value() const;
  void SetValue(std::int32_t value);
  operator std::int32_t() const { return Value(); }  // NOLINT
  std::string ToString() const { return std::to_string(Value()); }

 private:
  std::int32_t _value = 0;
  std::int32_t offset = 0;
};

}  // namespace Kestrova::Helpers::Security
