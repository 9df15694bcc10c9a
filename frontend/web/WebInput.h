#pragma once
// A page's pointer, key, focus and visibility events → the world's input, as the desktop front end
// gives them: the mouse as the mouse (its left button pointer 0), fingers as touches numbered from
// 0 in the order they land (the first finger on the field is pointer 0, as the swipe detector
// wants, whatever number the browser gave it), keys with their synthetic swipes, focus loss as the
// world's focus change with every held input released, a hidden page as the world's pause.
// Positions are CSS pixels from the canvas's top-left.
#include <string_view>
#include <vector>

#include "frontend/web/CanvasLayout.h"

namespace Engine {
class World;
}

namespace Frontend {

class WebInput {
 public:
  explicit WebInput(Engine::World& world) : world(world) {}

  void SetLayout(const CanvasLayout& value) { layout = value; }
  const CanvasLayout& Layout() const { return layout; }

  void TouchStart(long touchId, double x, double y);
  void TouchMove(long touchId, double x, double y);
  void TouchEnd(long touchId, double x, double y, bool canceled);
  void MouseMove(double x, double y);
  // domButton as MouseEvent.button: 0 left, 1 middle, 2 right; others are ignored.
  void MouseButton(int domButton, bool down, double x, double y);
  // WheelEvent's deltas and deltaMode (0 pixels, 1 lines, 2 pages); down the page is negative y.
  void Wheel(double deltaX, double deltaY, int deltaMode);
  // Returns whether the page keeps the event from the browser (PageTakesKey).
  bool Key(std::string_view key, std::string_view code, bool down, bool repeat, bool ctrlAltOrMeta);
  void FocusChanged(bool focused);
  void VisibilityChanged(bool visible);

  int FingersDown() const { return static_cast<int>(fingers.size()); }

 private:
  struct Finger {
    long touchId;
    int engineId;
  };
  // The engine's number for a finger already down; -1 when it is not.
  int Find(long touchId) const;
  int LowestFreeId() const;
  void Touch(long touchId, double x, double y, int phase);

  Engine::World& world;
  CanvasLayout layout;
  std::vector<Finger> fingers;
  bool focused = true;
};

}  // namespace Frontend
