#include "content/sdk/SdkScene.h"

#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/sdk/Bridge/KestrovaAds.h"
#include "game/sdk/Facade/KestrovaPlugin.h"

namespace Content::Sdk {

void BuildSdkScene() {
  Engine::GameObject* sdk = Engine::GameObject::Create(Kestrova::KestrovaAds::GAME_OBJECT_NAME);
  sdk->AddComponent<Kestrova::KestrovaAds>();
  sdk->AddComponent<Kestrova::Analytics::AnalyticsManager>();
  // Last: its start-up takes the components above.
  sdk->AddComponent<Kestrova::KestrovaPlugin>();
}

}  // namespace Content::Sdk
