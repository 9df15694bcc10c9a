#include "game/foundation/masked/SInt.h"

#include "game/foundation/masked/MaskRandom.h"

namespace Kestrova::Helpers::Security {

SInt::SInt(std::int32_t value) { SetValue(value); }

// Unsigned arithmetic wraps by definition; the signed conversions back are modular in C++20.
std::int32_t SInt::Value() const {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(_value) + static_cast<std::uint32_t>(offset));
}

void SInt::SetValue(std::int32_t value) {
  offset = CoreScripts::BaseScripts::NextOffset(-offsetMagnitude, offsetMagnitude);
  _value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(offset));
}

}  // namespace Kestrova::Helpers::Security
