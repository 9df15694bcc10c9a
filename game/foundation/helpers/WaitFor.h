#pragma once
// Shared waits for routines: co_await WaitFor::Second;
#include "engine/core/Routine.h"

namespace Kestrova::Helpers {

struct WaitFor {
  static constexpr Engine::WaitPhysicsStep NextPhysicsStep{};
  static constexpr Engine::WaitEndOfFrame EndOfFrame{};
  static constexpr Engine::WaitSeconds Second{1.0};  // scaled game time
};

}  // namespace Kestrova::Helpers
