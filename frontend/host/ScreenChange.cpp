#include "frontend/host/ScreenChange.h"

#include "engine/render/Texture2D.h"

namespace Frontend {
namespace {

// Calls f(picture) for each picture the frame draws, world items first, then the UI.
template <class F>
void ForEachPicture(const Engine::RenderFrame& frame, F&& f) {
  for (const Engine::WorldItem& item : frame.items)
    if (item.texture) f(*item.texture);
  for (const Engine::UiItem& item : frame.ui)
    if (item.texture) f(*item.texture);
}

}  // namespace

bool SameScreen(const Engine::RenderFrame& a, const Engine::RenderFrame& b) {
  if (a.screenWidth != b.screenWidth || a.screenHeight != b.screenHeight || a.hasCamera != b.hasCamera) return false;
  if (a.hasCamera && !(a.camera == b.camera)) return false;
  return a.items == b.items && a.particles == b.particles && a.trails == b.trails && a.ui == b.ui;
}

bool ScreenChange::Changed(const Engine::RenderFrame& now) const {
  if (!valid || !SameScreen(now, drawn)) return true;
  // Same items, so the same addresses in the same order, each alive now; an address may have been
  // reused by another picture, hence the id beside the version.
  std::size_t next = 0;
  bool changed = false;
  ForEachPicture(now, [&](const Engine::Texture2D& picture) {
    changed = changed || pictures[next++] != Stamp{picture.InstanceId(), picture.Version()};
  });
  return changed;
}

void ScreenChange::Drawn(const Engine::RenderFrame& frame) {
  drawn = frame;
  pictures.clear();
  ForEachPicture(frame, [this](const Engine::Texture2D& picture) {
    pictures.push_back({picture.InstanceId(), picture.Version()});
  });
  valid = true;
}

}  // namespace Frontend
