#pragma once
// SoundsListLoader: loads the sound library in the background and hands it to the listeners of
// OnFinishLoadingEvent (SoundsList::OnFinishLoadingHandler has their shape), then removes its
// own object 0.2 seconds later. Listeners may be added and removed from any thread: the list is
// swapped whole with a compare-and-swap, so a raise always sees a complete list.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/sound/SoundsDataBaseScript/SoundsList.h"

namespace SoundAndMusicTools::SoundsDataBaseScript {

class SoundsListLoader : public Engine::Component {
 public:
  using Listener = std::function<void(SoundsList*)>;

  class FinishLoadingEvent {
   public:
    std::uint64_t Add(Listener listener);
    void Remove(std::uint64_t id);
    bool Empty() const;
    void Raise(SoundsList* list) const;

   private:
    struct Entry {
      std::uint64_t id;
      std::shared_ptr<const Listener> listener;
    };
    using List = std::vector<Entry>;
    template <class Change>
    void Swap(Change change);
    std::atomic<std::shared_ptr<const List>> listeners{std::make_shared<const List>()};
    std::atomic<std::uint64_t> lastId{0};
  };

  FinishLoadingEvent OnFinishLoadingEvent;

  void StartLoading();

 private:
  Engine::Routine Loading();
};

}  // namespace SoundAndMusicTools::SoundsDataBaseScript
