#include "content/sdk/SdkScene.h"

#include "engine/core/GameObject.h"
#include "game/ads/prices/MopubReceiver.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/sdk/bridge/KestrovaAds.h"

namespace Content::Sdk {

void BuildSdkScene() {
  // The price table first, asked for at once: the facade's start-up may load the next scene
  // before this function returns, and the mediation side reports loaded placements to it.
  Engine::GameObject::Create(Kestrova::MopubReceiver::ObjectName)->AddComponent<Kestrova::MopubReceiver>();
  Engine::GameObject* sdk = Engine::GameObject::Create(Kestrova::KestrovaAds::GAME_OBJECT_NAME);
  sdk->AddComponent<Kestrova::KestrovaAds>();
  sdk->AddComponent<Kestrova::Analytics::AnalyticsManager>();
  // Last: its start-up takes the components above.
  sdk->AddComponent<Kestrova::KestrovaPlugin>();
}

}  // namespace Content::Sdk
