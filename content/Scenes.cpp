#include "content/Scenes.h"

#include "content/boot/BootScene.h"
#include "content/game/GameScene.h"
#include "content/level/LevelContent.h"
#include "engine/core/World.h"

namespace Content {

void InstallGame(Engine::World& world) {
  RegisterLevelContent(world);
  world.Scenes().AddToBuild(Boot::kSceneName, Boot::BuildBootScene);
  world.Scenes().AddToBuild("Game", BuildGameScene);
}

}  // namespace Content
