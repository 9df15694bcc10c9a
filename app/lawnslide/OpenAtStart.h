#pragma once
// Opens a screen by itself as soon as the game screen is there (--open settings), so a
// screenshot or a demo can start on it. It lasts across scene loads until it has done its work.
#include <string>

#include "engine/core/Component.h"

namespace App {

class OpenAtStart : public Engine::Component {
 public:
  static constexpr const char* Settings = "settings";
  std::string screen = Settings;

 protected:
  void OnUpdate() override;
};

}  // namespace App
