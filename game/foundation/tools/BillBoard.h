#pragma once
// BillBoard: keeps its object facing the way the main camera faces, once per frame after every
// update (so a camera that moved this frame is followed at once). Without a main camera it holds
// still.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Game::Scripts::Tools {

class BillBoard : public Engine::Component {
 public:
  Engine::Vector3 worldUp = Engine::Vector3::Up();

 protected:
  void OnLateUpdate() override;
};

}  // namespace Game::Scripts::Tools
