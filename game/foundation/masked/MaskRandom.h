#pragma once
// Random masks for the masked number holders. Not for cryptography: the masks only keep a plain
// balance out of memory dumps and simple memory editors.
#include <cstdint>

namespace CoreScripts::BaseScripts {

std::uint64_t NextMask();
// Uniform in [min, max).
std::int32_t NextOffset(std::int32_t min, std::int32_t max);

}  // namespace CoreScripts::BaseScripts
