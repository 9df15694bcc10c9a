/*
 * Masks a double by XOR on its bit pattern, which the same XOR undoes exactly, negative zero and
 * NaN included.
 */
#include "game/foundation/masked/SDouble.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "game/foundation/masked/MaskRandom.h"

namespace CoreScripts::BaseScripts {

// The mask is drawn in the initialiser list because the body needs it to compute value.
SDouble::SDouble(double number) : offset(NextMask()) { value = std::bit_cast<std::uint64_t>(number) ^ offset; }

SDouble::operator double() const { return std::bit_cast<double>(value ^ offset); }

std::string SDouble::ToString() const {
  char buffer[32];
  // The shortest round-trip form takes at most 24 characters, so 32 are enough.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(*this));
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

}  // namespace CoreScripts::BaseScripts
