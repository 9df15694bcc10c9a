/*
 * Plays named sounds from two pools of sources that belong to one controller per world. A static
 * play call finds or creates the controller, which looks the name up, repairs its pools, picks a
 * source and starts it. A 3D source moves under the sounding object and comes home through its
 * stopped event, so the pool code has to cope with sources that sit under other objects and may be
 * destroyed with them. CreationHandler registers the controller and builds the pools, so it has to
 * run before the first sound.
 */
#include "game/sound/SoundControllerAsset/SoundController.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/device/Random.h"
#include "game/sound/SoundControllerAsset/SoundAndMusicSettings.h"
#include "game/sound/SoundsDataBaseScript/SoundsList.h"

namespace SoundAndMusicTools::SoundControllerAsset {
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using SoundsDataBaseScript::SoundItem;
using SoundsDataBaseScript::SoundsList;

namespace {

// Whether the object or one of its parents is waiting to be destroyed at the end of the frame.
bool Leaving(const Transform& t) {
  // Parents count too, because destroying one takes its children along.
  for (const Transform* at = &t; at; at = at->parent())
    if (at->gameObject().IsDestroyRequested()) return true;
  return false;
}

}  // namespace

SoundController::State& SoundController::S() { return Engine::World::Current().Service<State>(); }

SoundController* SoundController::Current() {
  if (!S().current) Init();
  return S().current.Get();
}

void SoundController::Init() {
  const Engine::Template* prefab = SoundAndMusicSettings::GetPrefabOfSoundController();
  if (!prefab) {
    // Once per world: every sound would repeat it.
    if (!std::exchange(S().reportedNoTemplate, true))
      Engine::Log::Error("A prefab is null! ({} has no sound controller template)", SoundAndMusicSettings::AssetName);
    return;
  }
  auto* controller = Engine::Instantiate<SoundController>(prefab);
  // Inside an open build scope the copy's own creation hook comes later: run it now.
  if (controller) controller->CreationHandler();
}

void SoundController::Play2D(const std::string& name, float volume) {
  if (SoundController* c = Current()) c->_Play2D(name, volume);
}

void SoundController::Play3D(const std::string& name, float time, Transform* newParent, Engine::Vector3 localPoint) {
  if (SoundController* c = Current()) c->_Play3D(name, time, newParent, localPoint);
}

void SoundController::SetVolume(float value) {
  // Reads the reference directly, because Current() would create a controller just to set a
  // volume.
  SoundController* c = S().current.Get();
  if (!c) return;
  for (auto& source : c->sources2D)
    if (source) source->SetVolume(value);
  for (auto& item : c->sources3D)
    if (item) item->SetVolume(value);
}

void SoundController::Stop() {
  if (SoundController* c = Current()) c->StopAll();
}

void SoundController::CreationHandler() {
  State& s = S();
  // Init calls this again after the creation hook may already have run; without this check the
  // registered controller would take itself for a duplicate and destroy itself.
  if (s.current.Get() == this) return;
  if (s.current) {
    Engine::Destroy(&gameObject());
    return;
  }
  s.current = this;
  SoundsList::Init();
  Refresh();
  Engine::MarkSurvivesSceneLoads(&gameObject());
}

void SoundController::Refresh() {
  // Sources lent to other objects come home first, or they would outlive the pool they belong to.
  for (auto& item : sources3D)
    if (item) item->HardStop();
  // HardStop normally brings items home. One that is still outside, for example because its old
  // parent object was gone, would be missed by the child loop below.
  for (auto& item : sources3D)
    if (item && !item->transform().IsChildOf(&transform())) Engine::DestroyImmediate(&item->gameObject());
  // Runs from the last index down because each removal shortens the list at once: going up with 3
  // children would remove the first, then the third, and skip the second.
  for (int i = transform().childCount() - 1; i >= 0; --i)
    Engine::DestroyImmediate(&transform().GetChild(i)->gameObject());
  parent2D = &GameObject::Create("Parent 2D", &gameObject())->transform();
  parent3D = &GameObject::Create("Parent 3D", &gameObject())->transform();
  // A negative count would convert to a huge size, so it is treated as 0; the loops below then add
  // nothing.
  sources2D.assign(static_cast<std::size_t>(std::max(sources2DCount, 0)), nullptr);
  sources3D.assign(static_cast<std::size_t>(std::max(sources3DCount, 0)), nullptr);
  // Object names count from 1 and slots from 0, so Source2D-1 sits in sources2D[0].
  for (int i = 1; i <= sources2DCount; ++i) sources2D[static_cast<std::size_t>(i - 1)] = MakeSource2D(i);
  for (int j = 1; j <= sources3DCount; ++j) sources3D[static_cast<std::size_t>(j - 1)] = MakeSource3D(j);
}

Engine::AudioSource* SoundController::MakeSource2D(int number) {
  GameObject* go = GameObject::Create("Source2D-" + std::to_string(number), &parent2D->gameObject());
  auto* source = go->AddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(false);
  return source;
}

Sound3DItem* SoundController::MakeSource3D(int number) {
  GameObject* go = nullptr;
  if (prefab3DSound) {
    go = Engine::Instantiate(prefab3DSound, &parent3D->gameObject());
  } else {
    Engine::Log::Error(
        "A prefab is null! (the sound controller has no 3D source template; using a plain placed source)");
    go = GameObject::Create("", &parent3D->gameObject());
  }
  go->SetName("Source3D-" + std::to_string(number));
  // Only a source added here is given these settings; one that came with the template keeps its
  // own.
  if (!go->GetComponent<Engine::AudioSource>()) {
    auto* source = go->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(1);
  }
  auto* item = go->AddComponent<Sound3DItem>();
  // The audio source has to exist by now, since Init looks it up once and keeps the result.
  item->Init();
  return item;
}

void SoundController::RepairPools() {
  // With a parent object gone there is nowhere to put replacements, so both pools are rebuilt,
  // which also ends the sounds still playing.
  if (!parent2D || !parent3D) return Refresh();
  // A replacement takes over the number of its slot: an empty slot 2 is filled with a new
  // Source2D-3.
  for (std::size_t i = 0; i < sources2D.size(); ++i)
    if (!sources2D[i]) sources2D[i] = MakeSource2D(static_cast<int>(i) + 1);
  for (std::size_t j = 0; j < sources3D.size(); ++j) {
    // A playing item is stopped while its departing parent still exists, because HardStop raises
    // the event that moves it home.
    Sound3DItem* item = sources3D[j].Get();
    if (!item)
      sources3D[j] = MakeSource3D(static_cast<int>(j) + 1);
    else if (item->IsPlaying() && Leaving(item->transform()))
      item->HardStop();
  }
}

const SoundItem* SoundController::Find(const std::string& name) const {
  const SoundItem* item = SoundsList::Get(name);
  // The set of reported names lives in the per-world State, so this const method can add to it and
  // a later controller does not repeat the warning.
  if (!item && S().unknownNames.insert(name).second)
    Engine::Log::Warning("There is no sound named '{}' in {}: it is not played", name, SoundsList::AssetName);
  return item;
}

void SoundController::_Play2D(const std::string& name, float volume) {
  const SoundItem* item = Find(name);
  if (!item) return;
  // Empty slots have to be filled first: the search below calls isPlaying on the entries without a
  // null check.
  RepairPools();
  // A count of 0 leaves an empty pool, and the random pick below needs at least one entry.
  if (sources2D.empty()) return;
  auto free = std::find_if(sources2D.begin(), sources2D.end(),
                           [](const Ref<Engine::AudioSource>& s) { return !s->isPlaying(); });
  // When all sources are busy, a random one is taken over and its sound cut off; with 5 sources
  // the pick is a slot from 0 to 4.
  Engine::AudioSource* source =
      free != sources2D.end()
          ? free->Get()
          : sources2D[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sources2D.size())))].Get();
  source->SetClip(item->Audio.Get());
  source->SetLoop(item->IsLoop);
  source->SetVolume(volume);
  source->Play();
}

void SoundController::_Play3D(const std::string& name, float time, Transform* newParent, Engine::Vector3 localPoint) {
  const SoundItem* item = Find(name);
  if (!item) return;
  // Besides filling empty slots, this frees items whose temporary parent is about to go, so they
  // can be chosen below.
  RepairPools();
  auto free =
      std::find_if(sources3D.begin(), sources3D.end(), [](const Ref<Sound3DItem>& s) { return !s->IsPlaying(); });
  if (free == sources3D.end()) return;
  Sound3DItem* chosen = free->Get();
  // A parent that is null or no longer live is replaced by Parent 3D, and localPoint then counts
  // from there.
  chosen->transform().SetParent(Engine::IsLive(newParent) ? newParent : parent3D.Get(), false);
  chosen->transform().SetLocalPosition(localPoint);
  // The handler holds its own reference to the parent object, so it can tell at the end of the
  // sound whether that object still exists, even if the pools were rebuilt meanwhile.
  Ref<Transform> home = parent3D;
  // Added anew for each playback, since StopPlay empties the event after raising it.
  chosen->PlaySoundIsStoppedEvent.Add([home](Transform* t) {
    if (home && Engine::IsLive(t)) t->SetParent(home.Get(), false);
  });
  chosen->Play(item->Audio.Get(), time);
}

bool SoundController::IsPlaying(const std::string& name) const {
  const SoundItem* item = SoundsList::Get(name);
  // A sound without a clip is ruled out first, or it would match a source that has no clip set.
  if (!item || !item->Audio) return false;
  return std::any_of(sources2D.begin(), sources2D.end(),
                     [&](const Ref<Engine::AudioSource>& s) { return s && s->clip() == item->Audio.Get(); });
}

void SoundController::StopAll() {
  for (auto& source : sources2D)
    if (source) source->Stop();
  // 3D items are stopped through HardStop, not through their audio source, so that their timers
  // end and they return to Parent 3D.
  for (auto& item : sources3D)
    if (item) item->HardStop();
}

}  // namespace SoundAndMusicTools::SoundControllerAsset
