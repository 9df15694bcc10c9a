#pragma once
// The front ends' caches of drawn things (textures, rendered text) keep each entry in a map with
// the frame it was last drawn in. Every `every` frames, entries not drawn for more than `maxAge`
// frames are released and dropped: what they were made from may be gone.
#include <cstdint>

namespace Frontend {

// The entry for key, marked as drawn this frame; null when the cache has none.
template <class Map, class Key>
auto* FindUsed(Map& entries, const Key& key, std::uint64_t frame) {
  auto it = entries.find(key);
  if (it == entries.end()) return static_cast<typename Map::mapped_type*>(nullptr);
  it->second.lastUsed = frame;
  return &it->second;
}

template <class Map, class Release>
void ForgetUnused(Map& entries, std::uint64_t frame, std::uint64_t every, std::uint64_t maxAge, Release release) {
  if (frame % every != 0) return;
  for (auto it = entries.begin(); it != entries.end();) {
    if (frame - it->second.lastUsed > maxAge) {
      release(it->second);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Frontend
