/*
 * Polls the save manager on every update and compares the result with what is shown, so the strip
 * and its text change only when a failure begins or ends.
 */
#include "game/save/autosave/SaveFailureNotice.h"

#include "game/save/facade/PlayerData.h"
#include "game/save/managers/SaveManagerBase.h"

namespace Game::Scripts::Tools {

using CoreScripts::PlayerData::PlayerData;

void SaveFailureNotice::OnStart() {
  if (strip) strip->SetActive(false);
}

void SaveFailureNotice::OnUpdate() {
  const auto* manager = PlayerData::GetSaveManager();
  // Stays empty without a manager or a failure, which hides the strip. A read failure is asked for
  // first and takes precedence over a save failure.
  std::optional<std::string> message;
  if (!manager) {
  } else if (std::optional<std::string> unread = manager->ReadFailure()) {
    message = ReadMessage(*unread);
  } else if (std::optional<std::string> reason = manager->SaveFailure()) {
    message = Message(*reason);
  }
  // Once per streak: a new reason within one is not news.
  if (message.has_value() != shown.has_value()) Show(message);
}

void SaveFailureNotice::Show(const std::optional<std::string>& message) {
  shown = message;
  if (message) {
    Engine::Log::Warning("{}", *message);
    if (text) text->text = *message;
  }
  if (strip) strip->SetActive(message.has_value());
}

}  // namespace Game::Scripts::Tools
