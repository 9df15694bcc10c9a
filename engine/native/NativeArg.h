#pragma once
// One argument of a native call. The bridge passes every plain kind as text: strings as they are,
// bools as "true"/"false", integers in decimal, floats in the shortest form that reads back to
// the same value, always with '.' as the decimal point.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class NativeArg {
 public:
  NativeArg(std::string value) : text(std::move(value)) {}        // NOLINT: implicit, like the values it carries
  NativeArg(const char* value) : text(value ? value : "") {}      // NOLINT
  NativeArg(bool value) : text(value ? "true" : "false") {}       // NOLINT
  NativeArg(int value) : text(std::to_string(value)) {}           // NOLINT
  NativeArg(std::int64_t value) : text(std::to_string(value)) {}  // NOLINT
  NativeArg(float value);                                         // NOLINT
  NativeArg(double value);                                        // NOLINT

  const std::string& Text() const { return text; }

  static bool ToBool(const std::string& text) { return text == "true"; }

 private:
  std::string text;
};

using NativeArgs = std::vector<std::string>;

}  // namespace Engine
