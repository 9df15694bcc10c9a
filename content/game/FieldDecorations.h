#pragma once
// What decorates the field besides the lawn: a hay bale at the near-left corner of the garden bed
// (HayClick: a tap or click wobbles it and throws out straws), and the corn that bursts over the
// mower on every win and is then drawn back to it (ParticleCorn; the mower carries the magnet, a
// ParticleForceField). LevelFraming moves the bale with the field after each level build.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace GameLogic {
class GameController;
}

namespace Content {

inline constexpr const char* kStrawsTemplate = "Decorations/Straws";

struct FieldDecorations {
  Engine::GameObject* hay;
  Engine::GameObject* corn;
};

// The straws' template; the bale finds it when the scene is built.
void InstallDecorationTemplates(Engine::ResourceStore& store);
FieldDecorations BuildFieldDecorations(Engine::GameObject* level);
// Each win starts the corn afresh.
void PlayCornOnWins(GameLogic::GameController& game, Engine::GameObject* corn);
// The mower's magnet for the corn.
void AddCornMagnet(Engine::GameObject* mower);

}  // namespace Content
