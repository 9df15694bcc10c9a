#include "game/sdk/IDChecker/KestrovaIDSettings.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Kestrova::IDChecker {

namespace {

struct SettingsState {
  Engine::Ref<KestrovaIDSettings> loaded;
  std::unique_ptr<KestrovaIDSettings> standIn;  // when the resources hold none
};

SettingsState& CurrentSettingsState() { return Engine::World::Current().Service<SettingsState>(); }

}  // namespace

KestrovaIDSettings* KestrovaIDSettings::Instance() {
  SettingsState& state = CurrentSettingsState();
  if (KestrovaIDSettings* live = state.loaded.Get()) return live;
  if (state.standIn) return state.standIn.get();
  state.loaded = Engine::Ref<KestrovaIDSettings>(Engine::Resources::Load<KestrovaIDSettings>(AssetName));
  if (KestrovaIDSettings* live = state.loaded.Get()) return live;
  Engine::Log::Info("KestrovaIDSettings CreateNewInstance");
  state.standIn = std::make_unique<KestrovaIDSettings>();
  state.standIn->SetName(AssetName);
  return state.standIn.get();
}

void KestrovaIDSettings::ResetInstance() {
  SettingsState& state = CurrentSettingsState();
  state.loaded = {};
  state.standIn.reset();
}

}  // namespace Kestrova::IDChecker
