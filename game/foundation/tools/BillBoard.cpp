#include "game/foundation/tools/BillBoard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Game::Scripts::Tools {

void BillBoard::OnLateUpdate() {
  Engine::Camera* camera = Engine::Camera::MainOf(gameObject().world());
  if (!camera) return;
  Engine::Quaternion r = camera->transform().rotation();
  transform().LookAt(transform().position() + r * Engine::Vector3::Forward(), r * worldUp);
}

}  // namespace Game::Scripts::Tools
