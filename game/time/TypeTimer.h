/*
 * Names the timer kinds that timer records store and lookups match on.
 */
#pragma once
#include <cstdint>

namespace TimeManagement::Core {

enum class TypeTimer : std::int32_t { None = 0, NewModuleBuilding = 1 };

}  // namespace TimeManagement::Core
