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
  std::optional<std::string> reason = manager ? manager->SaveFailure() : std::nullopt;
  if (reason.has_value() != showing) Show(reason);
}

void SaveFailureNotice::Show(const std::optional<std::string>& reason) {
  showing = reason.has_value();
  if (showing) {
    Engine::Log::Warning("{}", Message(*reason));
    if (text) text->text = Message(*reason);
  }
  if (strip) strip->SetActive(showing);
}

}  // namespace Game::Scripts::Tools
