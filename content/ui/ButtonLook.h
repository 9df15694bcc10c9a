#pragma once
// How a button built by MakeButton looks in each state: its own face, outline and ink while it can
// be pressed, and the palette's flat, pale disabled look while it cannot (a tint alone would only
// darken the face, and a darker face reads as more solid, not as switched off).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Content::Ui {

class ButtonLook : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Button> button;
  Engine::Ref<Engine::UI::Image> edge;
  Engine::Ref<Engine::UI::Image> face;
  Engine::Ref<Engine::UI::Text> label;

  // The label's ink while it can be pressed; without one, the palette's ink that reads best on the
  // face. Face and outline keep what they are given while it can be pressed (a dialog may recolour
  // a face to mark a choice) and come back to that when it can be pressed again.
  std::optional<Engine::Color> ink;

 protected:
  void OnLateUpdate() override;

 private:
  void Remember();
  void Apply(bool enabled);
  Engine::Color enabledFace, enabledEdge;
  bool remembered = false;
  bool disabledShown = false;
};

}  // namespace Content::Ui
