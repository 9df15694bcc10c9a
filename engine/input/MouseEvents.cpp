/*
 * Turns presses of pointer 0, the left mouse button or first finger, into OnMouseDown calls on the
 * object whose collider lies under them. An input-phase hook passes the frame's samples to
 * Dispatch, which has Press cast a ray from the main camera and call the handlers.
 */
#include "engine/input/MouseEvents.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Engine {

MouseEvents::MouseEvents(World& owner) : world(owner) {
  // Input first, so its hook (which applies the frame's changes) runs before this one.
  Input& input = world.Service<Input>();
  hook = world.AddPhaseHook(FramePhase::Input, [this, &input] { Dispatch(input.PointerSamples()); });
}

// The hook's lambda holds this, so it must not outlive the object.
MouseEvents::~MouseEvents() { world.RemovePhaseHook(FramePhase::Input, hook); }

MouseEvents& MouseEvents::Current() { return World::Current().Service<MouseEvents>(); }

void MouseEvents::Dispatch(const std::vector<PointerSample>& samples) {
  // Right and middle buttons carry ids -2 and -3, so they never get through; two presses in one
  // frame cast two rays.
  for (const PointerSample& sample : samples)
    if (sample.pointerId == 0 && sample.action == PointerAction::Down) Press(sample.position);
}

void MouseEvents::Press(Vector2 screenPosition) {
  Camera* camera = Camera::MainOf(world);
  if (!camera) return;
  auto hit =
      world.Service<PhysicsWorld>().Raycast(camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0}), 1e30f);
  if (!hit || !IsLive(hit->collider)) return;
  // Handlers may add or remove components: take the list first.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : hit->collider->gameObject().Components())
    if (dynamic_cast<IMouseDownHandler*>(component.get())) receivers.emplace_back(component.get());
  for (const auto& receiver : receivers) {
    // Looked up again each turn, since an earlier handler may have destroyed or disabled this one.
    Component* component = receiver.Get();
    if (!component || !component->IsActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<IMouseDownHandler*>(component);
    world.Guard(component, "OnMouseDown", [handler] { handler->OnMouseDown(); });
  }
}

}  // namespace Engine
