/*
 * Loads the library asset across frames, raises the result once to the listeners present at that
 * moment, then destroys its object. Listeners live in an immutable list behind an atomic pointer;
 * changes publish a new copy through Swap.
 */
#include "game/sound/SoundsDataBaseScript/SoundsListLoader.h"

#include <algorithm>

#include "engine/core/World.h"

namespace SoundAndMusicTools::SoundsDataBaseScript {

template <class Change>
void SoundsListLoader::FinishLoadingEvent::Swap(Change change) {
  std::shared_ptr<const List> seen = listeners.load();
  for (;;) {
    auto next = std::make_shared<List>(*seen);
    change(*next);
    // On failure seen is reloaded and change runs again on a fresh copy, so change must be
    // repeatable; Add's therefore copies shared instead of moving it.
    if (listeners.compare_exchange_weak(seen, std::shared_ptr<const List>(std::move(next)))) return;
  }
}

std::uint64_t SoundsListLoader::FinishLoadingEvent::Add(Listener listener) {
  std::uint64_t id = ++lastId;
  auto shared = std::make_shared<const Listener>(std::move(listener));
  Swap([&](List& list) { list.push_back({id, shared}); });
  return id;
}

void SoundsListLoader::FinishLoadingEvent::Remove(std::uint64_t id) {
  Swap([id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
}

bool SoundsListLoader::FinishLoadingEvent::Empty() const { return listeners.load()->empty(); }

void SoundsListLoader::FinishLoadingEvent::Raise(SoundsList* list) const {
  // Holding the snapshot lets a listener add or remove entries during the raise; such changes
  // count from the next raise.
  std::shared_ptr<const List> snapshot = listeners.load();
  for (const Entry& entry : *snapshot) (*entry.listener)(list);
}

void SoundsListLoader::StartLoading() { StartRoutine(Loading()); }

Engine::Routine SoundsListLoader::Loading() {
  co_await Engine::WaitFrame{};
  std::shared_ptr<Engine::ResourceRequest> request = Engine::Resources::LoadAsync(SoundsList::AssetName);
  while (!request->IsDone()) co_await Engine::WaitFrame{};
  // A failed load or an asset of another type reaches the listeners as null.
  if (!OnFinishLoadingEvent.Empty()) OnFinishLoadingEvent.Raise(dynamic_cast<SoundsList*>(request->Asset()));
  co_await Engine::WaitSeconds{0.2};
  Engine::Destroy(&gameObject());
}

}  // namespace SoundAndMusicTools::SoundsDataBaseScript
