#include "content/ui/ButtonLook.h"

#include "content/ui/Contrast.h"
#include "content/ui/Palette.h"
#include "engine/ui/UI.h"

namespace Content::Ui {

void ButtonLook::OnLateUpdate() {
  Engine::UI::Button* b = button.Get();
  bool enabled = b && b->IsInteractable();
  // While it can be pressed its colours are whatever it was last given; leaving the disabled look
  // brings back the ones it had before.
  if (enabled && !disabledShown) Remember();
  if (enabled || !disabledShown) Apply(enabled);
}

void ButtonLook::Remember() {
  if (Engine::UI::Image* f = face.Get()) enabledFace = f->color;
  if (Engine::UI::Image* e = edge.Get()) enabledEdge = e->color;
  remembered = true;
}

void ButtonLook::Apply(bool enabled) {
  if (!remembered) Remember();
  disabledShown = !enabled;
  if (Engine::UI::Image* f = face.Get()) f->color = enabled ? enabledFace : Palette::DisabledFace;
  if (Engine::UI::Image* e = edge.Get()) e->color = enabled ? enabledEdge : Palette::DisabledEdge;
  if (Engine::UI::Text* l = label.Get()) l->color = enabled ? ink.value_or(InkOn(enabledFace)) : Palette::DisabledInk;
}

}  // namespace Content::Ui
