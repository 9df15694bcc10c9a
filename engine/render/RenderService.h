#pragma once
// RenderService: the per-world end of the frame for rendering. After every frame (the
// AfterFrame phase) it tells renderers whether a camera sees them (IVisibilityListener) and,
// while capturing, builds the frame's snapshot: screen size and frame number, the world part
// (WorldCollector), then each contributor in the order added (the UI collector adds the UI).
// Front ends either read LastFrame() after World::Frame() or call Build() themselves.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

class World;
class Renderer;

class RenderService {
 public:
  using Contributor = std::function<void(World&, RenderFrame&)>;

  explicit RenderService(World& world);
  ~RenderService();
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  // While on, each frame ends by building LastFrame().
  void SetCapture(bool on) { capture = on; }
  bool Capturing() const { return capture; }
  const RenderFrame& LastFrame() const { return last; }

  SubscriptionId AddContributor(Contributor contributor) { return contributors.Add(std::move(contributor)); }
  void RemoveContributor(SubscriptionId id) { contributors.Remove(id); }

  // The snapshot of the world as it is now.
  void Build(RenderFrame& frame);
  void UpdateVisibility();

 private:
  void AfterFrame();
  World& world;
  SubscriptionId hook = 0;
  bool capture = false;
  RenderFrame last;
  Event<World&, RenderFrame&> contributors;
  std::vector<Ref<Renderer>> watching;  // reused by UpdateVisibility
};

// Build() on the world's render service.
void CollectRenderFrame(World& world, RenderFrame& frame);

}  // namespace Engine
