#include "content/game/LevelFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/level/LevelController.h"
#include "game/level/LevelLogicSettings.h"

namespace Content {
using namespace Engine;

Vector3 LevelFraming::CameraPosition(Vector3 centre, Vector2Int grid, float s, float pitch, float fov, float aspect,
                                     float topMarginShare) {
  float width = static_cast<float>(grid.x) * s + 0.6f, depth = static_cast<float>(grid.y) * s + 0.6f;
  float halfV = std::tan(fov * Mathf::Deg2Rad / 2);
  float halfH = halfV * aspect;
  float sinP = std::sin(pitch * Mathf::Deg2Rad), cosP = std::cos(pitch * Mathf::Deg2Rad);
  // The board's depth shows foreshortened by the pitch; the caption takes the top of the screen.
  float usableV = halfV * (1 - topMarginShare);
  // The near edge is the widest on screen: fit the width there.
  float distance = std::max(width / 2 / halfH + depth / 2 * cosP, (depth * sinP / 2 + 0.6f * cosP) / usableV) * 1.05f;
  // Shift the view so the lawn sits in the middle of the room below the caption.
  Vector3 lookAt = centre + Vector3{0, 0, distance * halfV * topMarginShare * 0.5f / sinP};
  return lookAt + Vector3{0, distance * sinP, -distance * cosP};
}

void LevelFraming::OnLateUpdate() {
  auto* generator = levelController ? levelController->Generator() : nullptr;
  if (!generator) return;
  Vector2Int grid = generator->DimensionsOfActualLevel();
  bool resized = Screen::width() != lastScreenWidth || Screen::height() != lastScreenHeight;
  if (grid == framed && !resized) return;
  Fit(grid, framed.x >= 0 && !resized);
  framed = grid;
  lastScreenWidth = Screen::width();
  lastScreenHeight = Screen::height();
}

void LevelFraming::Fit(Vector2Int grid, bool glide) {
  auto* camera = GetComponent<Camera>();
  auto* settings = GameLogic::LevelLogic::LevelLogicSettings::Instance();
  float s = settings ? settings->ScaleOfCell() : 1;
  // Cell centres span -W·s/2 … (W/2 - 1)·s: the lawn's middle is half a cell off the node.
  Vector3 node = levelController->centerOfLevel ? levelController->centerOfLevel->transform().position() : Vector3{};
  Vector3 centre = node + Vector3{-s / 2, 0, -s / 2};
  float aspect =
      Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 0.5625f;
  Vector3 target = CameraPosition(centre, grid, s, pitch, camera ? camera->fieldOfView : 40, aspect, topMarginShare);
  transform().SetRotation(Quaternion::Euler(pitch, 0, 0));
  Tweens::Kill(&transform());
  if (glide)
    Tweens::Move(transform(), target, 0.6f).SetEase(Ease::InOutSine);
  else
    transform().SetPosition(target);
  float halfWidth = static_cast<float>(grid.x) * s / 2, halfDepth = static_cast<float>(grid.y) * s / 2;
  // On the bed's border in front of the first column, where the lawn's widest edge keeps it in view.
  if (hay) hay->transform().SetPosition(centre + Vector3{-halfWidth + 0.3f, -0.04f, -halfDepth - 0.42f});
  if (bed) {
    bed->transform().SetPosition(centre + Vector3{0, -0.42f, 0});
    bed->transform().SetLocalScale(
        {static_cast<float>(grid.x) * s + 0.5f, 0.4f, static_cast<float>(grid.y) * s + 0.5f});
  }
}

}  // namespace Content
