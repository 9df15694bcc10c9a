#pragma once
// EnabledList: the members of a per-world list (enabled cameras, renderers, ...) in the order they
// were enabled, with constant-time add and remove. Each member keeps its own Slot; removing
// leaves a hole that iteration skips and a later add closes by compacting, so switching many
// objects off and on (a level rebuild) stays linear in their number.
#include <cstddef>
#include <iterator>
#include <vector>

namespace Engine {

template <class T>
class EnabledList {
 public:
  // Where a member sits in its list; held by the member. A member that goes away while listed
  // (a hook threw before it could leave) takes itself off, so the list never points at it.
  class Slot {
   public:
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() {
      if (list) list->Remove(*this);
    }
    bool Listed() const { return list != nullptr; }

   private:
    friend class EnabledList;
    EnabledList* list = nullptr;
    std::size_t index = 0;
  };

  EnabledList() = default;
  EnabledList(const EnabledList&) = delete;
  EnabledList& operator=(const EnabledList&) = delete;
  ~EnabledList() {
    for (const Entry& entry : entries)
      if (entry.slot) entry.slot->list = nullptr;
  }

  // Declared before the iterator names it (clang looks names up in order there).
 private:
  struct Entry;

 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T* const&;

    iterator() = default;
    reference operator*() const { return at->item; }
    iterator& operator++() {
      ++at;
      Skip();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return at == other.at; }

   private:
    friend class EnabledList;
    using Entry = typename EnabledList::Entry;
    iterator(const Entry* at, const Entry* end) : at(at), end(end) { Skip(); }
    void Skip() {
      while (at != end && !at->item) ++at;
    }
    const Entry* at = nullptr;
    const Entry* end = nullptr;
  };

  // Appends item unless it is listed already.
  void Add(T* item, Slot& slot) {
    if (slot.Listed()) return;
    if (holes > 16 && holes * 2 > entries.size()) Compact();
    slot.list = this;
    slot.index = entries.size();
    entries.push_back({item, &slot});
  }

  // Leaves a hole, so a loop over the list that removes members keeps its place.
  void Remove(Slot& slot) {
    if (slot.list != this) return;
    entries[slot.index] = {nullptr, nullptr};
    slot.list = nullptr;
    ++holes;
  }

  iterator begin() const { return {entries.data(), entries.data() + entries.size()}; }
  iterator end() const { return {entries.data() + entries.size(), entries.data() + entries.size()}; }
  std::size_t size() const { return entries.size() - holes; }
  bool empty() const { return size() == 0; }

 private:
  struct Entry {
    T* item;
    Slot* slot;
  };

  void Compact() {
    std::size_t kept = 0;
    for (const Entry& entry : entries) {
      if (!entry.item) continue;
      entry.slot->index = kept;
      entries[kept++] = entry;
    }
    entries.resize(kept);
    holes = 0;
  }

  std::vector<Entry> entries;
  std::size_t holes = 0;
};

}  // namespace Engine
