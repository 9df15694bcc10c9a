#pragma once
// Announcer: short news for a screen reader that the screen shows but no focus move tells (a new
// level, a win). A front end that can speak through the platform reads Latest() whenever Count()
// has moved on; the others ignore it.
#include <cstdint>
#include <string>

#include "engine/core/World.h"

namespace Engine::UI {

class Announcer {
 public:
  void Say(std::string what) {
    latest = std::move(what);
    ++count;
  }
  const std::string& Latest() const { return latest; }
  std::uint64_t Count() const { return count; }

 private:
  std::string latest;
  std::uint64_t count = 0;
};

inline void Announce(World& world, std::string what) { world.Service<Announcer>().Say(std::move(what)); }

}  // namespace Engine::UI
