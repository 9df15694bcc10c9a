#pragma once
// Keeps the whole lawn in view: after each level build it moves the camera (and the garden bed
// under the lawn) to fit the new grid, gliding from the previous level's view.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace GameLogic::LevelLogic {
class LevelController;
}

namespace Content {

class LevelFraming : public Engine::Component {
 public:
  Engine::Ref<GameLogic::LevelLogic::LevelController> levelController;
  Engine::Ref<Engine::GameObject> bed;  // the soil slab under the grid
  Engine::Ref<Engine::GameObject> hay;  // the hay bale, on the bed's near-left corner
  float pitch = 60;                     // degrees the camera looks down
  float topMarginShare = 0.12f;         // of the screen height, kept clear for the caption

  // Where the camera stands to see a W × H grid of cells of size s around centre.
  static Engine::Vector3 CameraPosition(Engine::Vector3 centre, Engine::Vector2Int grid, float cellSize, float pitch,
                                        float fieldOfView, float aspect, float topMarginShare);

 protected:
  void OnLateUpdate() override;

 private:
  void Fit(Engine::Vector2Int grid, bool glide);
  Engine::Vector2Int framed{-1, -1};
  int lastScreenWidth = 0, lastScreenHeight = 0;
};

}  // namespace Content
