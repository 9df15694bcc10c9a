/*
 * Gathers key, mouse, touch and scroll events and turns them into one steady picture per frame.
 * The Push methods and ReleaseAll only store what came; Advance, hooked to the world's Input
 * phase, applies the stored changes in order through the Apply overloads, then has BuildTouches
 * list the fingers. Held keys and resting fingers carry over from frame to frame, while key edges,
 * samples and scroll are replaced in each Advance. The static functions ask the current world's
 * Input.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"

namespace Engine {

namespace {

std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

bool IsMouseKey(Key key) { return key >= Key::Mouse0 && key <= Key::Mouse2; }

// Needs the mouse keys to stand in a row in Key, in the order of MouseButton's values.
Key MouseKey(MouseButton button) { return static_cast<Key>(Index(Key::Mouse0) + static_cast<std::size_t>(button)); }

int MousePointerId(Key key) { return Input::kMousePointerIds[Index(key) - Index(Key::Mouse0)]; }

}  // namespace

Input::Input(World& owner) : world(owner) {
  // The callback captures this, so the destructor must take the hook out again, and the world has
  // to outlive this object.
  hook = world.AddPhaseHook(FramePhase::Input, [this] { Advance(); });
}

Input::~Input() { world.RemovePhaseHook(FramePhase::Input, hook); }

Input& Input::Current() { return World::Current().Service<Input>(); }

void Input::PushKey(Key key, bool down) {
  // Neither value is ever queued, so Apply cannot mark one as held.
  if (key == Key::None || key == Key::Count) return;
  pending.emplace_back(KeyChange{key, down});
}

void Input::PushMouseMove(Vector2 position) { pending.emplace_back(MouseMove{position}); }

void Input::PushMouseButton(MouseButton button, bool down) { pending.emplace_back(KeyChange{MouseKey(button), down}); }

// Scroll steps within a frame add up: two pushes of 1 give a delta of 2.
void Input::PushScroll(Vector2 delta) { pendingScroll += delta; }

void Input::PushTouch(int fingerId, Vector2 position, TouchPhase phase) {
  pending.emplace_back(TouchChange{fingerId, position, phase});
}

// Queued like the other changes, so a press pushed before it is released and one pushed after it
// stays held.
void Input::ReleaseAll() { pending.emplace_back(ReleaseEverything{}); }

void Input::Advance() {
  keysDown.fill(false);
  keysUp.fill(false);
  samples.clear();
  // A lifted finger stays through the frame of its lift, so that its Ended or Canceled touch can
  // be seen, and goes here at the start of the next.
  std::erase_if(fingers, [](const Finger& f) { return f.ended || f.canceled; });
  for (Finger& f : fingers) {
    // Must come before the batch is applied: this is the position the frame's delta is measured
    // from.
    f.lastFramePosition = f.position;
    f.began = f.moved = false;
  }
  std::vector<Change> batch;
  batch.swap(pending);
  for (const Change& change : batch) std::visit([this](const auto& c) { Apply(c); }, change);
  scrollDelta = pendingScroll;
  pendingScroll = {};
  accel = pendingAcceleration;
  BuildTouches();
}

void Input::Apply(const KeyChange& change) {
  std::size_t i = Index(change.key);
  if (keysHeld[i] == change.down) return;  // auto-repeat or a lost event: no new edge
  // Edges are kept apart from the held state: a press and release in one batch leave both keysDown
  // and keysUp set and keysHeld false, so a quick tap is not lost.
  keysHeld[i] = change.down;
  (change.down ? keysDown : keysUp)[i] = true;
  if (IsMouseKey(change.key))
    samples.push_back({MousePointerId(change.key), mousePos, change.down ? PointerAction::Down : PointerAction::Up});
}

void Input::Apply(const MouseMove& change) {
  mouseSeen = true;
  if (change.position == mousePos) return;
  mousePos = change.position;
  // Each held button reports the move under its own pointer id; with no button held, the move
  // leaves no sample.
  for (int b = 0; b < kMouseButtonCount; ++b)
    if (keysHeld[Index(MouseKey(static_cast<MouseButton>(b)))])
      samples.push_back({kMousePointerIds[static_cast<std::size_t>(b)], mousePos, PointerAction::Move});
}

void Input::Apply(const TouchChange& change) {
  Finger* finger = FindFinger(change.fingerId);
  bool lifting = change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled;
  if (!finger && lifting) return;  // a lift we never saw land
  // An unknown finger that moves is treated as landing where it is now, and so is one whose lift
  // was applied earlier in this batch.
  bool landing = change.phase == TouchPhase::Began || !finger || finger->ended || finger->canceled;
  if (landing) {
    if (finger && !finger->ended && !finger->canceled)
      samples.push_back({change.fingerId, finger->position, PointerAction::Cancel});  // its lift was lost
    // One record per finger id. This can leave the finger pointer dangling, so it must not be used
    // after this line.
    std::erase_if(fingers, [&](const Finger& f) { return f.fingerId == change.fingerId; });
    fingers.push_back({change.fingerId, change.position, change.position, true});
    samples.push_back({change.fingerId, change.position, PointerAction::Down});
    return;
  }
  // Stays true once set, even if a later change in the same batch repeats the position.
  finger->moved = finger->moved || change.position != finger->position;
  finger->position = change.position;
  if (!lifting) {
    samples.push_back({change.fingerId, change.position, PointerAction::Move});
    return;
  }
  bool canceled = change.phase == TouchPhase::Canceled;
  (canceled ? finger->canceled : finger->ended) = true;
  samples.push_back({change.fingerId, change.position, canceled ? PointerAction::Cancel : PointerAction::Up});
}

void Input::Apply(const ReleaseEverything&) {
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (!keysHeld[i]) continue;
    keysHeld[i] = false;
    keysUp[i] = true;
    // Mouse pointers end with Cancel, not Up, so a forced release can be told from a real one,
    // though the key itself still gets its up edge.
    if (IsMouseKey(static_cast<Key>(i)))
      samples.push_back({MousePointerId(static_cast<Key>(i)), mousePos, PointerAction::Cancel});
  }
  for (Finger& f : fingers) {
    if (f.ended || f.canceled) continue;
    f.canceled = true;
    samples.push_back({f.fingerId, f.position, PointerAction::Cancel});
  }
}

void Input::BuildTouches() {
  touches.clear();
  for (const Finger& f : fingers) {
    // The first match wins, so a finger that lands and lifts within one frame shows as Ended; the
    // samples hold both its Down and its Up.
    TouchPhase phase = f.canceled ? TouchPhase::Canceled
                       : f.ended  ? TouchPhase::Ended
                       : f.began  ? TouchPhase::Began
                       : f.moved  ? TouchPhase::Moved
                                  : TouchPhase::Stationary;
    // A finger landing at x = 10 and moving to 14 in the same frame reports no delta; the next
    // frame measures from 14.
    Vector2 delta = f.began ? Vector2::Zero() : f.position - f.lastFramePosition;
    touches.push_back({f.fingerId, f.position, delta, phase});
  }
}

Input::Finger* Input::FindFinger(int fingerId) {
  auto it = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.fingerId == fingerId; });
  return it == fingers.end() ? nullptr : &*it;
}

bool Input::Flag(const std::array<bool, kKeyCount>& set, Key key) {
  std::size_t i = Index(key);
  // The bounds check makes a key outside the arrays read as not set.
  return i < kKeyCount && set[i];
}

bool Input::AnyKeyHeld() const {
  return std::ranges::any_of(keysHeld, [](bool b) { return b; });
}

bool Input::AnyKeyDown() const {
  return std::ranges::any_of(keysDown, [](bool b) { return b; });
}

float Input::Axis(std::string_view name) const {
  // Two keys for one side still count as 1, and opposite sides cancel out: D with A gives 1 - 1 =
  // 0.
  auto pull = [this](Key a, Key b) { return (KeyHeld(a) || KeyHeld(b)) ? 1.0f : 0.0f; };
  if (name == "Horizontal") return pull(Key::RightArrow, Key::D) - pull(Key::LeftArrow, Key::A);
  if (name == "Vertical") return pull(Key::UpArrow, Key::W) - pull(Key::DownArrow, Key::S);
  throw std::invalid_argument("Input axis \"" + std::string(name) +
                              "\" is not set up (use \"Horizontal\" or \"Vertical\")");
}

bool Input::GetKeyDown(Key key) { return Current().KeyDown(key); }
bool Input::GetKey(Key key) { return Current().KeyHeld(key); }
bool Input::GetKeyUp(Key key) { return Current().KeyUp(key); }

bool Input::GetMouseButtonDown(MouseButton button) { return Current().KeyDown(MouseKey(button)); }
bool Input::GetMouseButton(MouseButton button) { return Current().KeyHeld(MouseKey(button)); }
bool Input::GetMouseButtonUp(MouseButton button) { return Current().KeyUp(MouseKey(button)); }

float Input::GetAxis(std::string_view name) { return Current().Axis(name); }
float Input::GetAxisRaw(std::string_view name) { return Current().Axis(name); }
bool Input::anyKey() { return Current().AnyKeyHeld(); }
bool Input::anyKeyDown() { return Current().AnyKeyDown(); }
Vector3 Input::mousePosition() { return Current().MousePosition(); }
Vector2 Input::mouseScrollDelta() { return Current().ScrollDelta(); }
int Input::touchCount() { return static_cast<int>(Current().Touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& list = Current().Touches();
  // Valid indices run from 0 to touchCount - 1 and hold for this frame only, as the list is
  // rebuilt in each Advance.
  if (index < 0 || index >= static_cast<int>(list.size()))
    throw std::out_of_range("touch " + std::to_string(index) + " does not exist (touchCount is " +
                            std::to_string(list.size()) + ")");
  return list[static_cast<std::size_t>(index)];
}

Vector3 Input::acceleration() { return Current().Acceleration(); }

}  // namespace Engine
