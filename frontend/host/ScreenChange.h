#pragma once
// Whether a frame's snapshot would put anything new on screen: the front ends draw and present
// only then, so a still screen costs no drawing at all. The snapshot is compared as a whole with
// the one last drawn (its frame number aside), pictures by their version too, since a picture can
// change in place; what only the front end knows (its window was resized, uncovered or lost its
// context, a notice of its own came or went) it says with Invalidate().
#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace Frontend {

class ScreenChange {
 public:
  // True when `now` shows something other than the frame last marked Drawn, or nothing has been
  // drawn since the start or the last Invalidate().
  bool Changed(const Engine::RenderFrame& now) const;
  void Drawn(const Engine::RenderFrame& frame);
  void Invalidate() { valid = false; }
  // The frame last marked Drawn, while it is still what the screen shows; its pictures may be gone
  // (compare them, never read them).
  bool HasShown() const { return valid; }
  const Engine::RenderFrame& Shown() const { return drawn; }

 private:
  Engine::RenderFrame drawn;
  struct Stamp {
    std::uint64_t id = 0, version = 0;
    bool operator==(const Stamp&) const = default;
  };
  std::vector<Stamp> pictures;  // of each textured item of `drawn`, in order
  bool valid = false;
};

// Equal snapshots, the frame number aside (pictures compared by address, not content).
bool SameScreen(const Engine::RenderFrame& a, const Engine::RenderFrame& b);

}  // namespace Frontend
