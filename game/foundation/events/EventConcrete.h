#pragma once
// Typed events whose listeners take fixed argument types. They add nothing to the engine's event:
// listeners are kept in order and invoked in order; a listener may add or remove listeners while
// the event is being invoked.
#include <functional>
#include <string>

#include "engine/Engine.h"

namespace Kestrova::Helpers::Events {

template <class... Args>
class EventConcrete {
 public:
  using Listener = std::function<void(Args...)>;

  Engine::SubscriptionId AddListener(Listener listener) { return listeners.Add(std::move(listener)); }
  void RemoveListener(Engine::SubscriptionId id) { listeners.Remove(id); }
  void RemoveAllListeners() { listeners.Clear(); }
  void Invoke(Args... args) const { listeners.Raise(args...); }
  std::size_t ListenerCount() const { return listeners.Count(); }

 private:
  Engine::Event<Args...> listeners;
};

using EventBool = EventConcrete<bool>;
using EventInt = EventConcrete<int>;
using EventFloat = EventConcrete<float>;
using EventVector2 = EventConcrete<Engine::Vector2>;
using EventVector2Int = EventConcrete<Engine::Vector2Int>;
using EventVector3 = EventConcrete<Engine::Vector3>;
using EventVector3Int = EventConcrete<Engine::Vector3Int>;
using EventQuaternion = EventConcrete<Engine::Quaternion>;
using EventColor = EventConcrete<Engine::Color>;
using EventString = EventConcrete<std::string>;

}  // namespace Kestrova::Helpers::Events
