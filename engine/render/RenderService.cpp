/*
 * Closes each frame for rendering through an AfterFrame hook held from construction to
 * destruction. Visibility is refreshed first, so what listeners change is already in the snapshot
 * built next while capturing. Build can also be called directly and fills the frame it is given.
 */
#include "engine/render/RenderService.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldCollector.h"

namespace Engine {

RenderService::RenderService(World& owner) : world(owner) {
  hook = world.AddPhaseHook(FramePhase::AfterFrame, [this] { AfterFrame(); });
}

RenderService::~RenderService() { world.RemovePhaseHook(FramePhase::AfterFrame, hook); }

void RenderService::AfterFrame() {
  UpdateVisibility();
  if (capture) Build(last);
}

void RenderService::Build(RenderFrame& frame) {
  frame.frame = world.GetTime().frameCount;
  frame.screenWidth = world.App().screenWidth;
  frame.screenHeight = world.App().screenHeight;
  // The captured frame is reused, so the previous UI items must go before contributors run.
  frame.ui.clear();
  WorldCollector::Collect(world, frame);
  contributors.Raise(world, frame);
}

void RenderService::UpdateVisibility() {
  const RenderRegistry& registry = world.Service<RenderRegistry>();
  std::vector<CameraView> views;
  std::vector<float> aspects;
  for (Camera* camera : registry.cameras)
    if (camera->IsActiveAndEnabled()) {
      views.push_back(camera->View());
      aspects.push_back(camera->aspect());
    }
  // Listeners may enable or disable renderers: decide for a copy, then tell. Only the few
  // renderers with a listener are copied, not every cell of the level.
  watching.clear();
  for (Renderer* renderer : registry.renderers)
    if (renderer->WatchesVisibility()) watching.emplace_back(renderer);
  for (const auto& ref : watching) {
    Renderer* renderer = ref.Get();
    // An earlier listener in this loop may have destroyed or disabled this renderer since the list
    // was made.
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    Bounds box = renderer->bounds();
    bool seen = false;
    // One camera that sees it is enough; with no active camera it counts as unseen.
    for (std::size_t i = 0; i < views.size() && !seen; ++i)
      seen = CanSee(views[i], aspects[i], box.center, box.extents);
    renderer->SetSeen(seen);
  }
}

void CollectRenderFrame(World& world, RenderFrame& frame) { world.Service<RenderService>().Build(frame); }

}  // namespace Engine
