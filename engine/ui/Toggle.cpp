/*
 * Switches toggles and keeps the toggles of a group exclusive. A click leads to a state change;
 * Set stores the new value, lets the group switch the others off or refuse the change, then
 * updates the mark and raises the event. Groups hold references to their members, and dead ones
 * are skipped or erased.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine::UI {

void Toggle::SetGroup(ToggleGroup* value) {
  // Leaving the old group first keeps the toggle from being a member of two.
  if (ToggleGroup* old = toggleGroup.Get()) old->Unregister(this);
  toggleGroup = value;
  if (!value) return;
  value->Register(this);
  if (on) value->NotifyToggleOn(this, true);  // joining while on switches the others off
}

void Toggle::OnPointerClick(const PointerEventData& data) {
  if (data.button() != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!on);
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  ShowMark();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = toggleGroup.Get()) g->Unregister(this);
}

void Toggle::Set(bool value, bool notify) {
  if (on == value) return;
  bool before = on;
  on = value;
  ToggleGroup* g = toggleGroup.Get();
  // `on` must already hold the new value here. When the last toggle goes off, AnyTogglesOn finds
  // none, so it is put back on unless allowSwitchOff is set. When this one goes on, the others
  // find it on and may go off.
  if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled() && (on || (!g->AnyTogglesOn() && !g->allowSwitchOff))) {
    on = true;
    g->NotifyToggleOn(this, notify);
  }
  ShowMark();
  // A refused switch-off ends with `on` equal to `before`, so no event is raised.
  if (notify && on != before) onValueChanged.Raise(on);
}

void Toggle::ShowMark() {
  if (Graphic* mark = graphic.Get()) mark->fadeAlpha = on ? 1.0f : 0.0f;
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::ranges::any_of(toggles, [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> result;
  for (const Ref<Toggle>& t : toggles)
    if (t && t->isOn()) result.push_back(t.Get());
  return result;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool allow = allowSwitchOff;
  // Without this, the last toggle to go off would be put back on by Set. The group's own setting
  // returns after the loop.
  allowSwitchOff = true;
  for (Toggle* t : ActiveToggles()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::ranges::find(toggles, toggle) == toggles.end()) toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Works on a copy because change callbacks may add or remove members, which would invalidate
  // iteration over `toggles`.
  std::vector<Ref<Toggle>> others(toggles);
  for (const Ref<Toggle>& t : others) {
    Toggle* other = t.Get();
    if (!other || other == toggle) continue;
    sendCallback ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
  }
}

}  // namespace Engine::UI
