#pragma once
// The SDK's test-suite hook: test screens add their buttons here. This build has no test-suite
// overlay of its own, so buttons are accepted and ignored.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Kestrova {

class KestrovaTestSuite : public Engine::Component {
 public:
  // The live test suite, or a new one on an object of its own that survives scene loads.
  static KestrovaTestSuite* Instance();
  void AddButton(const std::string& title, const std::function<void()>& callback);
};

}  // namespace Kestrova
