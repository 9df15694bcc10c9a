#pragma once
// Toggle: an on/off switch flipped by a click. Its `graphic` (the check mark) shows while it is
// on. In a ToggleGroup at most one toggle is on; unless the group allows switching off, clicking
// the one that is on leaves it on.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;  // raised when isOn changes, with the new value
  Ref<Graphic> graphic;

  bool isOn() const { return on; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return toggleGroup.Get(); }
  void SetGroup(ToggleGroup* value);

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Set(bool value, bool notify);
  void ShowMark();
  bool on = true;
  Ref<ToggleGroup> toggleGroup;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool sendCallback);
  std::vector<Ref<Toggle>> toggles;
};

}  // namespace Engine::UI
