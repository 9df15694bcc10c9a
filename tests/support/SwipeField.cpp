/*
 * Builds the canvas and its swipe field, and keeps a handler on the detector's shared event for as
 * long as the object lives.
 */
#include "tests/support/SwipeField.h"

#include "engine/ui/UI.h"

namespace Testing {
using namespace Engine;
using namespace Engine::UI;

SwipeField::SwipeField() {
  canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<UI::Canvas>();
  GameObject* field = GameObject::Create("Field", canvas);
  field->AddComponent<RectTransform>()->Stretch();
  field->AddComponent<Image>()->color = Color::Clear();
  field->AddComponent<Helpers::Detectors::SwipeDetector>();
  swipes = Helpers::Detectors::SwipeDetector::SwipingEvent().Add([this](Direction d) {
    // None is not recorded but still resets last: Left, Left, None, Left gives two entries.
    if (d != Direction::None && d != last) directions.push_back(d);
    last = d;
  });
}

// The handler captures this, so it must not outlive the object.
SwipeField::~SwipeField() { Helpers::Detectors::SwipeDetector::SwipingEvent().Remove(swipes); }

}  // namespace Testing
