#pragma once
// RendererGroup: one transparency and one draw order for everything under its object — every
// renderer below it (inactive ones included) and the text labels content lists. When created it
// collects the renderers and applies its sorting layer and order; Refresh() does that again and
// re-applies the alpha (after content changed the fields or the children).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Tools {

class RendererGroup : public Engine::Component {
 public:
  // Set by content. Both label lists hold the engine's one kind of text label.
  float alpha = 1;
  int sortingLayer = 0;  // a position in the project's sorting layers
  int sortingOrder = 0;
  std::vector<Engine::Ref<Engine::UI::Text>> textMeshes;
  std::vector<Engine::Ref<Engine::UI::Text>> textMeshesPro;

  float Alpha() const { return alpha; }
  void SetAlpha(float value);  // clamped to [0, 1]
  // A tween of Alpha from its current value, tied to this component.
  Engine::Tween DoAlpha(float value, float time);

  // A position outside the project's sorting layers is refused with a warning.
  void SetOrderLayerId(int layer);
  void SetOrder(int order, bool isAddOrder = false);
  void Refresh();

  const std::vector<Engine::Ref<Engine::Renderer>>& Renderers() const { return renderers; }

 protected:
  void OnCreate() override;

 private:
  void Collect();
  void SetNewAlpha(float value);

  std::vector<Engine::Ref<Engine::Renderer>> renderers;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRenderers;
};

}  // namespace Game::Scripts::Tools
