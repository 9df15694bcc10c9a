#pragma once
// The player's currencies. Free means a thing costs nothing: operations on it change no balance.
#include <cstdint>

namespace CoreScripts::Enums {

enum class TypeMoney : std::int32_t { Free = 0, Coin = 1, Diamond = 2 };

}  // namespace CoreScripts::Enums
