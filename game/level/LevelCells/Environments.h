#pragma once
// A decoration switcher: at most one of its child objects is shown at a time.
#include <vector>

#include "engine/core/GameObject.h"

namespace GameLogic::LevelLogic::LevelCells {

class Environments final : public Engine::Component {
 public:
  // Editor field: the decoration objects.
  std::vector<Engine::Ref<Engine::GameObject>> environments;

  void Hide();
  // Hides all, then shows one chosen uniformly at random; with no decoration it only hides.
  void Show();
};

}  // namespace GameLogic::LevelLogic::LevelCells
