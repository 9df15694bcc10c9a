/*
 * Waits, frame by frame, until a settings opener exists, opens it once and then destroys its own
 * object.
 */
#include "app/lawnslide/OpenAtStart.h"

#include "engine/core/World.h"
#include "game/extras/SettingsOpener.h"

namespace App {

void OpenAtStart::OnUpdate() {
  if (screen != Settings) return;
  auto* opener = Engine::FindObjectOfType<MainScripts::SettingsOpener>();
  if (!opener) return;
  opener->Open();
  Engine::Destroy(&gameObject());
}

}  // namespace App
