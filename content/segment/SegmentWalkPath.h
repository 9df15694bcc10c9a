#pragma once
// The segment-walk scene's referee: a path of grass segments that the cube mows by landing on
// them. A segment counts once, when the cube stands on it between hops; it is then reported to
// the game state and to the player's grass particles. When it starts, it hands the spawned
// player the camera rig to follow and lets the score view follow the game state's score.
#include <vector>

#include "engine/core/Component.h"
#include "game/gameplay/segment/GameState.h"
#include "game/gameplay/segment/TextScoreUiView.h"
#include "game/level/LevelCells/GrassLevelCell.h"

namespace Content::SegmentWalk {

class SegmentWalkPath : public Engine::Component {
 public:
  static constexpr float LandingRadius = 0.5f;

  std::vector<Engine::Ref<GameLogic::LevelLogic::LevelCells::GrassLevelCell>> segments;
  Engine::Ref<MainScripts::GameState> state;
  Engine::Ref<Engine::Transform> cameraRig;
  Engine::Ref<UserInterface::TextScoreUiView> scoreView;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  GameLogic::LevelLogic::LevelCells::GrassLevelCell* SegmentUnder(Engine::Vector3 position) const;
};

}  // namespace Content::SegmentWalk
