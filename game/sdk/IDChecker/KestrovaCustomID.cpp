/*
 * Finds the key asset once per world and turns its JSON text into a map on the first lookup. The
 * getters in the header go through Value(), which reads that map and gives "" for an absent key.
 */
#include "game/sdk/IDChecker/KestrovaCustomID.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/sdk/IDChecker/TokenJson.h"

namespace Kestrova::IDChecker {

namespace {

struct CustomIdState {
  Engine::Ref<KestrovaCustomID> loaded;
  std::unique_ptr<KestrovaCustomID> standIn;
};

CustomIdState& CurrentCustomIdState() { return Engine::World::Current().Service<CustomIdState>(); }

}  // namespace

KestrovaCustomID* KestrovaCustomID::Instance() {
  CustomIdState& state = CurrentCustomIdState();
  if (KestrovaCustomID* live = state.loaded.Get()) return live;
  if (state.standIn) return state.standIn.get();
  state.loaded = Engine::Ref<KestrovaCustomID>(Engine::Resources::Load<KestrovaCustomID>(AssetName));
  if (KestrovaCustomID* live = state.loaded.Get()) return live;
  state.standIn = std::make_unique<KestrovaCustomID>();
  state.standIn->SetName(AssetName);
  return state.standIn.get();
}

void KestrovaCustomID::ResetInstance() {
  CustomIdState& state = CurrentCustomIdState();
  state.loaded = {};
  state.standIn.reset();
}

void KestrovaCustomID::SetJSON(const std::string& json) {
  JsonString = json;
  // The map is a cache of the old text; dropping it makes the next lookup parse the new one.
  parsed.reset();
}

const std::map<std::string, std::string>& KestrovaCustomID::GetJSONDict() {
  if (parsed) return *parsed;
  // Set before parsing, so an unreadable text is parsed and logged once, not at every lookup.
  parsed.emplace();
  if (JsonString.empty()) return *parsed;
  auto object = ParseTokenObject(JsonString, AssetName);
  if (!object) return *parsed;
  for (const auto& [key, value] : object->items())
    if (!value.is_null()) (*parsed)[key] = TokenText(value);
  return *parsed;
}

std::string KestrovaCustomID::Value(const std::string& key) {
  const auto& dict = GetJSONDict();
  auto it = dict.find(key);
  return it == dict.end() ? std::string() : it->second;
}

}  // namespace Kestrova::IDChecker
