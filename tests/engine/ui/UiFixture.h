#pragma once
// A portrait screen with helpers to build canvases and widgets and to drive fingers and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "tests/support/TestWorld.h"

namespace UiTesting {

using namespace Engine;
using namespace Engine::UI;

// Logs every pointer event it receives as "<name>.<event>:<pointer id>" (drags add the delta).
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::vector<PointerEventData> drags;

  void OnPointerDown(const PointerEventData& d) override { Write("down", d); }
  void OnPointerUp(const PointerEventData& d) override { Write("up", d); }
  void OnPointerClick(const PointerEventData& d) override { Write("click", d); }
  void OnBeginDrag(const PointerEventData& d) override { Write("begin", d); }
  void OnDrag(const PointerEventData& d) override {
    drags.push_back(d);
    Write("drag", d,
          " " + std::to_string(static_cast<int>(d.delta.x)) + "," + std::to_string(static_cast<int>(d.delta.y)));
  }
  void OnEndDrag(const PointerEventData& d) override { Write("end", d); }

 private:
  void Write(const char* what, const PointerEventData& d, const std::string& extra = "") {
    if (log) log->push_back(gameObject().GetName() + "." + what + ":" + std::to_string(d.pointerId) + extra);
  }
};

class UiFixture : public ::testing::Test {
 protected:
  static constexpr float kWidth = 1080, kHeight = 1920;

  UiFixture() { Screen::SetSize(static_cast<int>(kWidth), static_cast<int>(kHeight)); }

  // A full-screen canvas scaled to a 1080×1920 reference, matching width.
  Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    return canvas;
  }

  // A centred-anchor rectangle at `position` (relative to the parent's centre) of `size` units.
  GameObject* MakeRect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
  }

  Image* MakeImage(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    return MakeRect(name, parent, position, size)->AddComponent<Image>();
  }

  // A transparent image over the whole parent that takes what lands on nothing else.
  Image* MakeCatcher(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Stretch();
    auto* image = go->AddComponent<Image>();
    image->color = Color::Clear();
    return image;
  }

  Recorder* Record(GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }

  // Screen pixel at a point given in canvas units from the screen centre (the scale is 1 here).
  static Vector2 At(float x, float y) { return {kWidth / 2 + x, kHeight / 2 + y}; }

  void FingerDown(int id, Vector2 p) { input.PushTouch(id, p, TouchPhase::Began); }
  void FingerMove(int id, Vector2 p) { input.PushTouch(id, p, TouchPhase::Moved); }
  void FingerUp(int id, Vector2 p) { input.PushTouch(id, p, TouchPhase::Ended); }
  void Tap(int id, Vector2 p) {
    FingerDown(id, p);
    t.Step();
    FingerUp(id, p);
    t.Step();
  }
  void Click(Vector2 p, Engine::MouseButton button = Engine::MouseButton::Left) {
    input.PushMouseMove(p);
    input.PushMouseButton(button, true);
    t.Step();
    input.PushMouseButton(button, false);
    t.Step();
  }

  Testing::TestWorld t;
  Input& input = t.world().Service<Input>();
  std::vector<std::string> log;
};

}  // namespace UiTesting
