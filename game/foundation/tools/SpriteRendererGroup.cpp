/*
 * Keeps one stored colour and copies it to the sprites still present. DOColor and DOFade both hand
 * a step function to Blend, which tweens a progress from 0 to 1 and passes it on. Each step ends
 * in SetColor, so the stored colour follows the tween. The steps capture this, so the group must
 * outlive its tweens.
 */
#include "game/foundation/tools/SpriteRendererGroup.h"

#include "engine/tween/Tweens.h"

namespace Game::Scripts::Tools {

void SpriteRendererGroup::SetColor(Engine::Color value) {
  color = value;
  for (auto& sprite : sprites)
    if (sprite) sprite->color = value;
}

Engine::Tween SpriteRendererGroup::Blend(std::function<void(float)> step, float duration) {
  auto progress = std::make_shared<float>(0.0f);
  Engine::Tween tween = Engine::Tweens::To([progress] { return *progress; },
                                           [progress, step = std::move(step)](float f) {
                                             *progress = f;
                                             step(f);
                                           },
                                           1.0f, duration);
  if (!sprites.empty() && sprites.front()) tween.SetTarget(sprites.front().Get());
  return tween;
}

Engine::Tween SpriteRendererGroup::DOColor(Engine::Color newColor, float duration) {
  Engine::Color start = color;
  return Blend([this, start, newColor](float f) { SetColor(Engine::Color::Lerp(start, newColor, f)); }, duration);
}

Engine::Tween SpriteRendererGroup::DOFade(float alpha, float duration) {
  float start = color.a;
  return Blend(
      [this, start, alpha](float f) {
        // Read anew at each step, so an r, g or b set during the fade survives. Fading from 1 to 0
        // gives 0.75 at f = 0.25.
        Engine::Color c = color;
        c.a = start + (alpha - start) * f;
        SetColor(c);
      },
      duration);
}

}  // namespace Game::Scripts::Tools
