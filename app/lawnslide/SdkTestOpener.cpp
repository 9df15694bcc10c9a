/*
 * Loads the test scene from the scene named Game, either at once or on a key press when no modal
 * overlay blocks it.
 */
#include "app/lawnslide/SdkTestOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/ModalOverlay.h"
#include "game/publisher/Example/KestrovaAdsController.h"

namespace App {

void SdkTestOpener::OnUpdate() {
  if (Engine::SceneManager::GetActiveScene().name != "Game") return;
  if (waitForKey && (!Engine::Input::GetKeyDown(OpenKey) || Engine::UI::ModalOverlay::Blocking())) return;
  Engine::SceneManager::LoadScene(Kestrova::Example::KestrovaAdsController::FirstScene);
  // Without a key the jump happens once; with one, the object stays to listen again.
  if (!waitForKey) Engine::Destroy(&gameObject());
}

}  // namespace App
