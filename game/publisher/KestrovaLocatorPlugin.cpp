// KestrovaLocator::getPlugin lives beside the facade it creates.
#include "engine/core/World.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/privacy/KestrovaLocator.h"

namespace Kestrova {

IKestrova* KestrovaLocator::livePlugin() { return KestrovaPlugin::Instance(); }

IKestrova* KestrovaLocator::getPlugin() {
  if (KestrovaPlugin* live = KestrovaPlugin::Instance()) return live;
  if (auto* found = Engine::FindObjectOfType<KestrovaPlugin>(true)) return found;
  Engine::BuildScope wiring;  // the facade's OnCreate, which runs the consent step, waits for the flag
  Engine::GameObject* object = Engine::GameObject::Create(KestrovaAds::GAME_OBJECT_NAME);
  object->AddComponent<KestrovaAds>();
  auto* plugin = object->AddComponent<KestrovaPlugin>();
  plugin->loadsNextScene = false;
  return plugin;
}

}  // namespace Kestrova
