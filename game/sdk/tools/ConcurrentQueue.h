#pragma once
// A first-in first-out queue that any thread may use: every operation holds the queue's lock.
#include <deque>
#include <mutex>

namespace KestrovaSDK {

template <class T>
class ConcurrentQueue {
 public:
  void Enqueue(T item) {
    std::lock_guard guard(lock);
    items.push_back(std::move(item));
  }

  // The oldest item, or false with item set to T's default when the queue is empty.
  bool TryDequeue(T& item) {
    std::lock_guard guard(lock);
    if (items.empty()) {
      item = T{};
      return false;
    }
    item = std::move(items.front());
    items.pop_front();
    return true;
  }

  std::size_t Count() const {
    std::lock_guard guard(lock);
    return items.size();
  }

 private:
  mutable std::mutex lock;
  std::deque<T> items;
};

}  // namespace KestrovaSDK
