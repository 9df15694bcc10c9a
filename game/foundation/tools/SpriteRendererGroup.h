#pragma once
// SpriteRendererGroup: one colour for a set of sprite renderers, set at once or tweened. A plain
// helper owned by whoever drives it, not a component; its tweens are tied to the first sprite so
// they stop when that sprite goes.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Game::Scripts::Tools {

class SpriteRendererGroup {
 public:
  void SetSprites(std::vector<Engine::Ref<Engine::SpriteRenderer>> value) { sprites = std::move(value); }
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Sprites() const { return sprites; }

  Engine::Color Color() const { return color; }
  void SetColor(Engine::Color value);

  // From the colour at the time of the call to newColor.
  Engine::Tween DOColor(Engine::Color newColor, float duration);
  // From the alpha at the time of the call to alpha, keeping r, g and b.
  Engine::Tween DOFade(float alpha, float duration);

 private:
  Engine::Tween Blend(std::function<void(float)> step, float duration);
  Engine::Color color{0, 0, 0, 0};  // transparent black until set
  std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
};

}  // namespace Game::Scripts::Tools
