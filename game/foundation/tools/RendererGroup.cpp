/*
 * Collects the renderers, then pushes layer, order and alpha into them. Sprites also go into a
 * second list because alpha is written only to sprites and labels, not to other renderers. Entries
 * are tested before use, as an object may have gone since the last Collect, and renderers added
 * later are not covered until Refresh.
 */
#include "game/foundation/tools/RendererGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SortingLayer.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Tools {

void RendererGroup::OnCreate() {
  Collect();
  SetOrderLayerId(sortingLayer);
  SetOrder(sortingOrder);
}

void RendererGroup::Refresh() {
  OnCreate();
  SetNewAlpha(alpha);
}

void RendererGroup::Collect() {
  renderers.clear();
  spriteRenderers.clear();
  for (Engine::Renderer* renderer : gameObject().GetComponentsInChildren<Engine::Renderer>(true)) {
    renderers.emplace_back(renderer);
    if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(renderer)) spriteRenderers.emplace_back(sprite);
  }
}

void RendererGroup::SetOrderLayerId(int layer) {
  const auto& layers = Engine::SortingLayer::layers();
  if (layer < 0 || layer >= static_cast<int>(layers.size())) {
    Engine::Log::Warning("{} asks for sorting layer {}, but the project has {} layers; the layers stay as they are",
                         gameObject().GetName(), layer, layers.size());
    return;
  }
  for (auto& renderer : renderers)
    if (renderer) renderer->sortingLayerName = layers[static_cast<std::size_t>(layer)];
}

// With isAddOrder the relative order stays: adding 10 turns 1 and 3 into 11 and 13, while the
// plain form sets both to 10. The sortingOrder field is not changed, so Refresh goes back to it.
void RendererGroup::SetOrder(int order, bool isAddOrder) {
  for (auto& renderer : renderers)
    if (renderer) renderer->sortingOrder = isAddOrder ? renderer->sortingOrder + order : order;
}

void RendererGroup::SetAlpha(float value) {
  alpha = std::clamp(value, 0.0f, 1.0f);
  SetNewAlpha(alpha);
}

void RendererGroup::SetNewAlpha(float value) {
  for (auto& sprite : spriteRenderers)
    if (sprite) sprite->color.a = value;
  for (auto* labels : {&textMeshes, &textMeshesPro})
    for (auto& label : *labels)
      if (label) label->color.a = value;
}

// Each step goes through SetAlpha, so the alpha field follows the tween and stays clamped. The
// callbacks hold a Ref and touch nothing once the group is gone.
Engine::Tween RendererGroup::DoAlpha(float value, float time) {
  Engine::Ref<RendererGroup> self(this);
  return Engine::Tweens::To([self] { return self ? self->alpha : 0.0f; },
                            [self](float a) {
                              if (self) self->SetAlpha(a);
                            },
                            value, time)
      .SetTarget(this);
}

}  // namespace Game::Scripts::Tools
