#pragma once
// FocusNavigator: moves a keyboard and game-controller focus between the buttons and toggles a
// player can reach now, and presses the focused one.
//
// Reachable means active, interactable (or focusable while disabled), and on top at its own centre: a shade or an
// overlay over it takes it out, so the focus stays inside whatever modal window is up. Tab / Shift+Tab go through the
// reachable widgets in reading order (rows top to bottom, then left to right); the arrows and the D-pad go to the
// nearest one in that direction; Return, Space and the pad's A press the focused widget as a click of the primary
// pointer would (every click handler on it runs, so a tap sound plays as well). The focus ring shows once keys or a pad
// were used, and hides again when the mouse presses. A FocusScope (a modal window) takes the focus when it shows. The
// hook runs right after the EventSystem's, at the start of each frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine {
class World;
class Input;
}  // namespace Engine

namespace Engine::UI {

class FocusScope;

class FocusNavigator {
 public:
  explicit FocusNavigator(World& world);
  ~FocusNavigator();
  FocusNavigator(const FocusNavigator&) = delete;
  FocusNavigator& operator=(const FocusNavigator&) = delete;

  static FocusNavigator& Current();

  Selectable* Focused() const { return focused.Get(); }
  void SetFocus(Selectable* selectable);
  // Whether the ring is drawn (keys or a pad were used since the mouse last pressed).
  bool FocusVisible() const { return visible && focused; }
  // The arrows and the D-pad move the focus inside a modal window instead of swiping.
  bool ConsumesDirections() const;
  // The widgets the focus may go to now, in reading order.
  std::vector<Selectable*> Reachable() const;
  // The root of the newest modal window that shows, or null.
  GameObject* TopScope() const;

  // One frame: the keys of this frame move or press the focus.
  void Process(const Input& input);

 private:
  friend class FocusScope;
  void ScopeShown(FocusScope* scope);
  void ScopeHidden(FocusScope* scope);
  void KeepFocusReachable();
  void TakeFocusForScope();
  void Move(Vector2 direction);
  void Cycle(bool backwards);
  void PressFocused();

  World& world;
  SubscriptionId hook = 0;
  Ref<Selectable> focused;
  bool visible = false;
  struct ScopeEntry {
    Ref<FocusScope> scope;
    Ref<Selectable> focusBefore;
    bool focusTaken = false;
  };
  std::vector<ScopeEntry> scopes;  // shown modal windows, newest last
};

// On the root of a modal window: while it shows, the focus starts on `firstSelected` (or the first
// reachable widget inside it) as soon as one can be reached; when it goes, the focus goes back to
// where it was before.
class FocusScope : public Component {
 public:
  Ref<Selectable> firstSelected;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine::UI
