#pragma once
// SaveFailureNotice: tells the player, once, that progress is not being saved. While saves fail
// its object (a strip with `text`) is shown with "Progress can't be saved: <reason>"; the first
// save that works hides it again. The message is set once per streak of failures, not per try.
// A store that could not be read at start shows "Progress can't be read: <reason>" for the run.
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Tools {

class SaveFailureNotice final : public Engine::Component {
 public:
  static std::string Message(const std::string& reason) { return "Progress can't be saved: " + reason; }
  static std::string ReadMessage(const std::string& reason) { return "Progress can't be read: " + reason; }

  Engine::Ref<Engine::GameObject> strip;  // shown while saves fail
  Engine::Ref<Engine::UI::Text> text;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Show(const std::optional<std::string>& message);
  std::optional<std::string> shown;
};

}  // namespace Game::Scripts::Tools
