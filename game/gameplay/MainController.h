#pragma once
// The game scene's entry: initialises the level model, then the play loop, when it is created;
// just before its first frame it counts the session and lets the loading overlay go.
#include "engine/core/Component.h"

namespace GameLogic {

namespace LevelLogic {
class LevelController;
}
class GameController;

class MainController : public Engine::Component {
 public:
  Engine::Ref<LevelLogic::LevelController> levelController;
  Engine::Ref<GameController> gameController;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace GameLogic
