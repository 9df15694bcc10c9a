/*
 * Turns the frame's pointer samples into handler calls on UI objects. Process feeds each sample
 * through Press, Step and Release, which share one Pointer record per id holding the targets
 * chosen at press time; hover and wheel follow for the mouse. Handlers are found by climbing from
 * the top-most hit object, and Execute then calls the matching components on that one object.
 * Since handlers may change the scene, targets are held as Refs and state is updated before the
 * calls that could depend on it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace Engine::UI {

namespace {

template <class Handler>
bool Handles(const GameObject& go) {
  for (const auto& c : go.Components())
    if (c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// The first object from `go` upwards that handles the event.
template <class Handler>
GameObject* HandlerFrom(GameObject* go) {
  for (; go; go = go->ParentObject())
    if (Handles<Handler>(*go)) return go;
  return nullptr;
}

// Calls every active, enabled handler on the target; a handler that throws is logged and the
// others still run.
template <class Handler, class Call>
void Execute(World& world, GameObject* target, const char* what, Call&& call) {
  // Callers pass targets without checking them: null, destroyed or inactive ones end here.
  if (!IsLive(target) || !target->activeInHierarchy()) return;
  std::vector<Ref<Component>> receivers;  // handlers may add or remove components meanwhile
  for (const auto& c : target->Components())
    if (dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
  for (const Ref<Component>& ref : receivers) {
    // Looked up again for each call, because an earlier handler may have destroyed or disabled
    // this component.
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    world.Guard(c, what, [&] { call(*dynamic_cast<Handler*>(c)); });
  }
}

}  // namespace

EventSystem::EventSystem(World& owner) : world(owner) {
  Input& input = world.Service<Input>();  // created first, so its hook runs before ours
  hook = world.AddPhaseHook(FramePhase::Input, [this, &input] {
    Process(input.PointerSamples(), input.ScrollDelta(), input.MousePresent(), input.MousePosition());
  });
}

EventSystem::~EventSystem() { world.RemovePhaseHook(FramePhase::Input, hook); }

EventSystem& EventSystem::Current() { return World::Current().Service<EventSystem>(); }

GameObject* EventSystem::RaycastTop(Vector2 screenPosition) const {
  std::vector<UiNode> nodes = CollectUiNodes(world);
  const UiNode* top = TopHit(nodes, screenPosition);
  return top ? &top->graphic->gameObject() : nullptr;
}

void EventSystem::Process(const std::vector<PointerSample>& samples, Vector2 scrollDelta, bool mousePresent,
                          Vector2 mousePosition) {
  for (const PointerSample& s : samples) {
    Pointer& p = pointers[s.pointerId];
    if (s.action == PointerAction::Down) {
      if (p.pressed) Release(s.pointerId, p, false);  // its release was lost
      Press(s.pointerId, p, s.position);
      continue;
    }
    // Moves and releases without a known press are ignored. The empty entry that the lookup
    // created is erased at the end of the loop over pointers.
    if (!p.pressed) continue;
    p.position = s.position;
    if (s.action == PointerAction::Move) continue;
    // The last movement is delivered first, so a drag gets its final OnDrag before OnEndDrag.
    Step(s.pointerId, p);
    Release(s.pointerId, p, s.action == PointerAction::Up);
  }
  // Move samples only stored the position, so this makes one step of them: moves from x = 0 to 3
  // and then 7 give a single delta of 7.
  for (auto& [id, p] : pointers)
    if (p.pressed) Step(id, p);
  std::erase_if(pointers, [](const auto& entry) { return !entry.second.pressed; });
  if (!mousePresent) return;
  Hover(mousePosition);
  if (scrollDelta != Vector2::Zero()) Scroll(mousePosition, scrollDelta);
}

void EventSystem::Press(int id, Pointer& p, Vector2 position) {
  GameObject* hit = RaycastTop(position);
  // Clears whatever the previous gesture left under this id.
  p = Pointer{};
  p.pressed = true;
  p.eligibleForClick = true;
  p.pressPosition = p.position = p.lastPosition = position;
  p.dragTarget = HandlerFrom<IDragHandler>(hit);
  GameObject* target = HandlerFrom<IPointerDownHandler>(hit);
  // With no down handler, a click handler still becomes the press target, so it can get up and
  // click. The call below uses target, which is then null, and does nothing.
  p.pressTarget = target ? target : HandlerFrom<IPointerClickHandler>(hit);
  PointerEventData data = Data(id, p, {});
  Execute<IPointerDownHandler>(world, target, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data); });
}

void EventSystem::Step(int id, Pointer& p) {
  Vector2 delta = p.position - p.lastPosition;
  if (delta == Vector2::Zero()) return;
  p.lastPosition = p.position;
  float threshold = static_cast<float>(pixelDragThreshold);
  // Compares squares to avoid a root. With the threshold at 10, an offset of (6, 8) gives 36 + 64
  // = 100 and starts the drag. Distance is measured from the press position, so slow movement adds
  // up over frames.
  if (!p.dragging && p.dragTarget && (p.position - p.pressPosition).SqrMagnitude() >= threshold * threshold) {
    p.dragging = true;
    PointerEventData begin = Data(id, p, delta);
    Execute<IBeginDragHandler>(world, p.dragTarget.Get(), "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(begin); });
    if (p.pressTarget != p.dragTarget) {
      // Another object took the gesture: the pressed one lets go and will not be clicked.
      GameObject* pressed = p.pressTarget.Get();
      // Cleared before the call, so Release will not send this object a second up.
      p.pressTarget.Reset();
      p.eligibleForClick = false;
      Execute<IPointerUpHandler>(world, pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(begin); });
    }
  }
  // The step that begins a drag also falls through to OnDrag with the same delta, so that movement
  // is not lost.
  if (!p.dragging) return;
  PointerEventData data = Data(id, p, delta);
  Execute<IDragHandler>(world, p.dragTarget.Get(), "OnDrag", [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::Release(int id, Pointer& p, bool allowClick) {
  // The hit is taken before any handler runs, so an OnPointerUp that moves or hides objects does
  // not change which object the pointer was released over.
  GameObject* hit = RaycastTop(p.position);
  Pointer released = p;
  // The record is reset before the handlers run; they are served from the copy.
  p = Pointer{};
  PointerEventData data = Data(id, released, {});
  GameObject* pressed = released.pressTarget.Get();
  Execute<IPointerUpHandler>(world, pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
  // Compares handler objects, not graphics: pressing on one child of a button and releasing on
  // another still clicks it. A lost or cancelled pointer gets its up but no click.
  if (allowClick && released.eligibleForClick && pressed && pressed == HandlerFrom<IPointerClickHandler>(hit))
    Execute<IPointerClickHandler>(world, pressed, "OnPointerClick", [&](auto& h) { h.OnPointerClick(data); });
  if (released.dragging)
    Execute<IEndDragHandler>(world, released.dragTarget.Get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(data); });
}

void EventSystem::Click(GameObject* target) {
  target = HandlerFrom<IPointerClickHandler>(target);
  if (!target) return;
  PointerEventData data;
  data.pointerId = Input::kMousePointerIds[0];
  Execute<IPointerClickHandler>(world, target, "OnPointerClick", [&](auto& h) { h.OnPointerClick(data); });
}

void EventSystem::Hover(Vector2 mousePosition) {
  GameObject* hit = RaycastTop(mousePosition);
  GameObject* target = HandlerFrom<IPointerEnterHandler>(hit);
  // An object with only an exit handler can be hovered too; an enter handler anywhere up the chain
  // takes precedence.
  if (!target) target = HandlerFrom<IPointerExitHandler>(hit);
  // Moving between children of the same handler raises neither exit nor enter.
  if (hovered == target) return;
  PointerEventData data;
  data.pointerId = Input::kMousePointerIds[0];
  data.position = mousePosition;
  GameObject* left = hovered.Get();
  // Stored before the calls, so handlers already run against the new hover state.
  hovered = target;
  Execute<IPointerExitHandler>(world, left, "OnPointerExit", [&](auto& h) { h.OnPointerExit(data); });
  Execute<IPointerEnterHandler>(world, target, "OnPointerEnter", [&](auto& h) { h.OnPointerEnter(data); });
}

void EventSystem::Scroll(Vector2 mousePosition, Vector2 delta) {
  PointerEventData data;
  data.pointerId = Input::kMousePointerIds[0];
  data.position = mousePosition;
  data.scrollDelta = delta;
  GameObject* target = HandlerFrom<IScrollHandler>(RaycastTop(mousePosition));
  Execute<IScrollHandler>(world, target, "OnScroll", [&](auto& h) { h.OnScroll(data); });
}

PointerEventData EventSystem::Data(int id, const Pointer& p, Vector2 delta) const {
  PointerEventData data;
  data.pointerId = id;
  data.position = p.position;
  // Passed in because Step has already advanced lastPosition by the time it builds the event.
  data.delta = delta;
  data.pressPosition = p.pressPosition;
  data.dragging = p.dragging;
  return data;
}

}  // namespace Engine::UI
