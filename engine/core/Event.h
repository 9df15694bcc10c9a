#pragma once
// Multicast callback list. Raising calls the handlers that were subscribed when the raise began,
// in subscription order, so a handler may add or remove handlers (or destroy objects) safely.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionId Add(Handler handler) {
    SubscriptionId id = ++lastId;
    entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
  }

  // Removing an id that is not subscribed does nothing.
  void Remove(SubscriptionId id) {
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
  }

  void Clear() { entries.clear(); }
  bool Empty() const { return entries.empty(); }
  std::size_t Count() const { return entries.size(); }
  bool Contains(SubscriptionId id) const {
    for (const Entry& entry : entries)
      if (entry.id == id) return true;
    return false;
  }

  void Raise(Args... args) const {
    if (entries.empty()) return;
    std::vector<std::shared_ptr<Handler>> snapshot;
    snapshot.reserve(entries.size());
    for (const Entry& entry : entries) snapshot.push_back(entry.handler);
    for (const auto& handler : snapshot) (*handler)(args...);
  }

  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

 private:
  struct Entry {
    SubscriptionId id;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> entries;
  SubscriptionId lastId = 0;
};

// Removes its handler from the event when it goes out of scope. The event must outlive it.
template <class... Args>
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
      : event(&event), id(event.Add(std::move(handler))) {}
  ScopedSubscription(ScopedSubscription&& other) noexcept : event(std::exchange(other.event, nullptr)), id(other.id) {}
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      event = std::exchange(other.event, nullptr);
      id = other.id;
    }
    return *this;
  }
  ~ScopedSubscription() { Reset(); }
  void Reset() {
    if (event) event->Remove(id);
    event = nullptr;
  }

 private:
  Event<Args...>* event = nullptr;
  SubscriptionId id = 0;
};

}  // namespace Engine
