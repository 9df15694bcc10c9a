#include "game/sdk/diagnostics/KestrovaTestSuite.h"

#include "engine/core/World.h"

namespace Kestrova {

KestrovaTestSuite* KestrovaTestSuite::Instance() {
  if (auto* live = Engine::FindObjectOfType<KestrovaTestSuite>()) return live;
  Engine::GameObject* object = Engine::GameObject::Create("KestrovaTestSuite");
  Engine::MarkSurvivesSceneLoads(object);
  return object->AddComponent<KestrovaTestSuite>();
}

void KestrovaTestSuite::AddButton(const std::string&, const std::function<void()>&) {}

}  // namespace Kestrova
