#pragma once
// Input: the per-world keyboard, mouse, touch and motion state.
//
// The front end pushes what the OS reported (Push*), between frames. At the start of the next
// frame (the FramePhase::Input hook) the pushed changes are applied in order, so "went down this
// frame" holds for exactly one frame — through every physics step and update of that frame — and
// a press and release inside one frame still reads as both. The static facade (Input::GetKey…)
// reads the current world's state.
//
// Screen positions are pixels with the origin at the bottom-left and y growing upwards, so a drag
// upwards has a positive y delta. The mouse's left button is pointer 0, as the first finger is.
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace Engine {

class World;

class Input {
 public:
  // Pointer id of each mouse button (left, right, middle) in the UI event system.
  static constexpr std::array<int, kMouseButtonCount> kMousePointerIds{0, -2, -3};

  explicit Input(World& world);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The current world's input (created on first use).
  static Input& Current();

  // --- Fed by the front end; applied at the next frame's input phase. ---
  void PushKey(Key key, bool down);
  void PushMouseMove(Vector2 position);
  void PushMouseButton(MouseButton button, bool down);  // at the last mouse position
  void PushScroll(Vector2 delta);                       // wheel steps; y > 0 scrolls up
  void PushTouch(int fingerId, Vector2 position, TouchPhase phase);
  void SetAcceleration(Vector3 value) { pendingAcceleration = value; }
  // Releases every held key, button and finger at the next frame (the window lost focus and
  // will not report the releases), so nothing stays stuck down.
  void ReleaseAll();

  // Applies the pushed changes; the input-phase hook calls it once per frame.
  void Advance();

  // --- State of the current frame. ---
  bool KeyDown(Key key) const { return Flag(keysDown, key); }
  bool KeyHeld(Key key) const { return Flag(keysHeld, key); }
  bool KeyUp(Key key) const { return Flag(keysUp, key); }
  bool AnyKeyHeld() const;
  bool AnyKeyDown() const;
  // "Horizontal" (left/A −1, right/D +1) or "Vertical" (down/S −1, up/W +1), unsmoothed; keys
  // pulling both ways give 0. Any other name throws std::invalid_argument.
  float Axis(std::string_view name) const;
  Vector2 MousePosition() const { return mousePos; }
  bool MousePresent() const { return mouseSeen; }  // a mouse has reported a position
  // Whether the device is worked by touch first (a phone's browser), not by keys and a mouse: the
  // host says so at start, and hints speak of swiping rather than of keys.
  bool TouchFirst() const { return touchFirst; }
  void SetTouchFirst(bool value) { touchFirst = value; }
  Vector2 ScrollDelta() const { return scrollDelta; }
  const std::vector<Touch>& Touches() const { return touches; }
  Vector3 Acceleration() const { return accel; }
  // This frame's pointer changes in order (mouse buttons and touches), for the UI event system.
  const std::vector<PointerSample>& PointerSamples() const { return samples; }

  // --- Static facade over the current world. ---
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  static bool GetMouseButtonDown(MouseButton button);
  static bool GetMouseButton(MouseButton button);
  static bool GetMouseButtonUp(MouseButton button);
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool anyKey();
  static bool anyKeyDown();
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  static int touchCount();
  static Touch GetTouch(int index);  // throws std::out_of_range for a bad index
  static Vector3 acceleration();     // zero where the device has no motion sensor

 private:
  struct KeyChange {
    Key key;
    bool down;
  };
  struct MouseMove {
    Vector2 position;
  };
  struct TouchChange {
    int fingerId;
    Vector2 position;
    TouchPhase phase;
  };
  struct ReleaseEverything {};
  using Change = std::variant<KeyChange, MouseMove, TouchChange, ReleaseEverything>;

  struct Finger {
    int fingerId;
    Vector2 position;
    Vector2 lastFramePosition;
    bool began = false, moved = false, ended = false, canceled = false;
  };

  static bool Flag(const std::array<bool, kKeyCount>& set, Key key);
  void Apply(const KeyChange& change);
  void Apply(const MouseMove& change);
  void Apply(const TouchChange& change);
  void Apply(const ReleaseEverything& change);
  void BuildTouches();
  Finger* FindFinger(int fingerId);

  World& world;
  SubscriptionId hook = 0;
  std::vector<Change> pending;
  Vector2 pendingScroll;
  Vector3 pendingAcceleration;

  std::array<bool, kKeyCount> keysHeld{};
  std::array<bool, kKeyCount> keysDown{};
  std::array<bool, kKeyCount> keysUp{};
  Vector2 mousePos;
  bool mouseSeen = false;
  bool touchFirst = false;
  Vector2 scrollDelta;
  Vector3 accel;
  std::vector<Finger> fingers;
  std::vector<Touch> touches;
  std::vector<PointerSample> samples;
};

}  // namespace Engine
