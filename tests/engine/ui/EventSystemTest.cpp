/*
 * Checks how touches and mouse clicks become events on widgets: which graphic is hit, which object
 * handles the event, and when a press turns into a click or a drag. The tests build widgets on a
 * canvas, feed pointer input and step the world to have it dispatched. Recorders on the objects
 * write name, event and pointer id to one log, so the expected lists fix both receiver and order.
 * Moves given between two steps belong to the same frame, which several tests depend on.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UiTesting;
using Strings = std::vector<std::string>;

namespace {

// Tracks only the first finger, as a swipe detector does: every other pointer is ignored.
class FirstFingerTracker : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  bool dragging = false;
  Vector2 total;
  int ends = 0;

  void OnBeginDrag(const PointerEventData& d) override {
    if (d.pointerId == 0 && !dragging) dragging = true;
  }
  void OnDrag(const PointerEventData& d) override {
    if (d.pointerId == 0 && dragging) total += d.delta;
  }
  void OnEndDrag(const PointerEventData& d) override {
    // Without this return, the end of another finger's drag would clear the flag while finger 0 is
    // still down.
    if (d.pointerId != 0) return;
    dragging = false;
    ++ends;
  }
};

// Throws on the press, so that a handler beside it shows whether dispatch goes on.
class Thrower : public Component, public IPointerDownHandler {
 public:
  void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("handler failed"); }
};

class EventSystemTest : public UiFixture {
 protected:
  void SetUp() override {
    canvas = MakeCanvas("canvas");
    root = &canvas->gameObject();
  }
  Canvas* canvas = nullptr;
  GameObject* root = nullptr;
};

TEST_F(EventSystemTest, DragGoesToTheWidgetUnderThePointerWithItsIdAndPerFrameDelta) {
  Record(&MakeImage("left", root, {-300, 0}, {200, 200})->gameObject());
  auto* right = Record(&MakeImage("right", root, {300, 0}, {200, 200})->gameObject());
  FingerDown(4, At(300, 0));
  t.Step();
  FingerMove(4, At(303, 2));  // under the 10-pixel threshold: no drag yet
  t.Step();
  FingerMove(4, At(310, 4));
  FingerMove(4, At(320, 10));  // two moves in one frame make one step
  t.Step();
  FingerMove(4, At(-300, 10));  // leaving the widget keeps the drag on it
  t.Step();
  FingerUp(4, At(-300, 10));
  t.Step();
  // The drag starts once the pointer is past the threshold, and a delta counts from the position
  // of the frame before: 320 - 303 = 17 and 10 - 2 = 8, not the 20 and 10 from the press. No click
  // follows, as the release is far from the pressed widget.
  EXPECT_EQ(log, (Strings{"right.down:4", "right.begin:4", "right.drag:4 17,8", "right.drag:4 -620,0", "right.up:4",
                          "right.end:4"}));
  ASSERT_EQ(right->drags.size(), 2u);
  // The press position stays fixed during the drag, so a handler can get the whole distance as
  // well as the step.
  EXPECT_EQ(right->drags[0].pressPosition, At(300, 0));
  EXPECT_EQ(right->drags[0].position, At(320, 10));
  EXPECT_TRUE(right->drags[0].dragging);
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressedWidgetAndNoDrag) {
  Record(&MakeImage("button", root, {0, 0}, {200, 200})->gameObject());
  Tap(0, At(0, 0));
  EXPECT_EQ(log, (Strings{"button.down:0", "button.up:0", "button.click:0"}));
  log.clear();
  FingerDown(0, At(0, 0));
  t.Step();
  // Move and release share a frame, yet begin and drag still come before up. The widget reaches
  // 100 from its centre, so the release at 300 is outside and gives no click.
  FingerMove(0, At(0, 300));
  FingerUp(0, At(0, 300));
  t.Step();
  EXPECT_EQ(log, (Strings{"button.down:0", "button.begin:0", "button.drag:0 0,300", "button.up:0", "button.end:0"}));
}

TEST_F(EventSystemTest, DownAndUpInOneFrameStillClick) {
  Record(&MakeImage("button", root, {0, 0}, {200, 200})->gameObject());
  FingerDown(1, At(10, 10));
  FingerUp(1, At(10, 10));
  t.Step();
  EXPECT_EQ(log, (Strings{"button.down:1", "button.up:1", "button.click:1"}));
}

TEST_F(EventSystemTest, InvisibleFullScreenCatcherTakesDragsThatStartOnNothingElse) {
  // Added first, so the button made next lies on top and takes the presses over itself; the
  // catcher gets the rest.
  auto* catcher = Record(&MakeCatcher("catcher", root)->gameObject());
  Record(&MakeImage("button", root, {0, 500}, {200, 200})->gameObject());  // above the catcher
  FingerDown(0, At(0, -500));
  t.Step();
  FingerMove(0, At(40, -500));
  t.Step();
  FingerUp(0, At(40, -500));
  t.Step();
  // Released over the object that took both the press and the drag: that is still a click.
  EXPECT_EQ(log, (Strings{"catcher.down:0", "catcher.begin:0", "catcher.drag:0 40,0", "catcher.up:0", "catcher.click:0",
                          "catcher.end:0"}));
  EXPECT_EQ(catcher->drags.size(), 1u);
  log.clear();
  Tap(0, At(0, 500));
  EXPECT_EQ(log, (Strings{"button.down:0", "button.up:0", "button.click:0"}));
}

TEST_F(EventSystemTest, ASecondFingerIsIgnoredWhereTheComponentTracksOnlyTheFirst) {
  GameObject* area = &MakeCatcher("swipe", root)->gameObject();
  auto* tracker = area->AddComponent<FirstFingerTracker>();
  FingerDown(0, At(0, 0));
  // The second finger presses the same widget, so the tracker receives both drags and has to tell
  // them apart by id: finger 1's move of 300 is left out of the total.
  FingerDown(1, At(100, 100));
  t.Step();
  FingerMove(0, At(30, 0));
  FingerMove(1, At(100, 400));
  t.Step();
  FingerUp(1, At(100, 400));
  t.Step();
  EXPECT_TRUE(tracker->dragging);  // the second finger's end changed nothing
  EXPECT_EQ(tracker->total, Vector2(30, 0));
  EXPECT_EQ(tracker->ends, 0);
  FingerUp(0, At(30, 0));
  t.Step();
  EXPECT_FALSE(tracker->dragging);
  EXPECT_EQ(tracker->ends, 1);
}

TEST_F(EventSystemTest, MouseLeftButtonIsPointerZeroAndOtherButtonsHaveTheirOwnIds) {
  Record(&MakeImage("target", root, {0, 0}, {200, 200})->gameObject());
  Click(At(0, 0), Engine::MouseButton::Left);
  Click(At(0, 0), Engine::MouseButton::Right);
  // The right button is pointer -2, apart from the finger ids used here, and gets the same down,
  // up and click.
  EXPECT_EQ(log, (Strings{"target.down:0", "target.up:0", "target.click:0", "target.down:-2", "target.up:-2",
                          "target.click:-2"}));
}

TEST_F(EventSystemTest, HigherCanvasSortOrderIsOnTopWhateverTheHierarchySays) {
  Canvas* popup = MakeCanvas("popup", 10);
  Canvas* hud = MakeCanvas("hud", 5);  // later in the hierarchy, lower order
  Record(&MakeImage("popupButton", &popup->gameObject(), {0, 0}, {200, 200})->gameObject());
  Record(&MakeImage("hudButton", &hud->gameObject(), {0, 0}, {200, 200})->gameObject());
  Tap(0, At(0, 0));
  EXPECT_EQ(log.front(), "popupButton.down:0");
  // Dropping below the other canvas's 5 takes effect by the next tap, with no rebuilding of the
  // widgets.
  popup->sortingOrder = 0;
  log.clear();
  Tap(0, At(0, 0));
  EXPECT_EQ(log.front(), "hudButton.down:0");
}

TEST_F(EventSystemTest, LaterSiblingsAndChildrenAreOnTopWithinOneCanvas) {
  GameObject* first = &MakeImage("first", root, {0, 0}, {200, 200})->gameObject();
  Record(first);
  Record(&MakeImage("second", root, {0, 0}, {200, 200})->gameObject());
  Tap(0, At(0, 0));
  EXPECT_EQ(log.front(), "second.down:0");
  first->transform().SetAsLastSibling();
  log.clear();
  Tap(0, At(0, 0));
  EXPECT_EQ(log.front(), "first.down:0");
}

TEST_F(EventSystemTest, NestedCanvasWithOverrideSortingRisesAboveLaterSiblings) {
  GameObject* nested = MakeRect("nested", root, {0, 0}, {200, 200});
  auto* nestedCanvas = nested->AddComponent<Canvas>();
  Record(&nested->AddComponent<Image>()->gameObject());
  // Until the override is set, the nested canvas keeps its place in the hierarchy and this later
  // sibling covers it.
  Record(&MakeImage("cover", root, {0, 0}, {200, 200})->gameObject());
  Tap(0, At(0, 0));
  EXPECT_EQ(log.front(), "cover.down:0");
  nestedCanvas->overrideSorting = true;
  nestedCanvas->sortingOrder = 1;
  log.clear();
  Tap(0, At(0, 0));
  EXPECT_EQ(log.front(), "nested.down:0");
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockRaycastsAndInactiveObjectsLetPointersThrough) {
  Record(&MakeImage("below", root, {0, 0}, {200, 200})->gameObject());
  GameObject* popup = MakeRect("popup", root, {0, 0}, {400, 400});
  Record(&popup->AddComponent<Image>()->gameObject());
  auto* group = popup->AddComponent<CanvasGroup>();
  // The popup covers the lower image throughout, so the receiver changes with the group's flag and
  // then with the active state alone.
  group->blocksRaycasts = false;
  Tap(0, At(0, 0));
  EXPECT_EQ(log.front(), "below.down:0");
  group->blocksRaycasts = true;
  log.clear();
  Tap(0, At(0, 0));
  EXPECT_EQ(log.front(), "popup.down:0");
  popup->SetActive(false);
  log.clear();
  Tap(0, At(0, 0));
  EXPECT_EQ(log.front(), "below.down:0");
}

TEST_F(EventSystemTest, NonRaycastTargetsAndDisabledCanvasesTakeNothing) {
  Record(&MakeCatcher("catcher", root)->gameObject());
  Image* label = MakeImage("label", root, {0, 0}, {200, 200});
  label->raycastTarget = false;
  Record(&label->gameObject());
  Canvas* overlay = MakeCanvas("overlay", 3);
  Record(&MakeImage("overlayButton", &overlay->gameObject(), {0, 0}, {200, 200})->gameObject());
  overlay->SetEnabled(false);
  // Three objects overlap at the centre, and the two upper ones are out of play: one graphic takes
  // no raycasts, the other sits on a disabled canvas despite its higher order.
  Tap(0, At(0, 0));
  EXPECT_EQ(log.front(), "catcher.down:0");
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstAncestorThatHandlesThem) {
  GameObject* button = MakeRect("button", root, {0, 0}, {300, 100});
  Record(button);
  MakeImage("icon", button, {0, 0}, {50, 50});  // the graphic hit, without handlers
  Tap(0, At(0, 0));
  EXPECT_EQ(log, (Strings{"button.down:0", "button.up:0", "button.click:0"}));
}

TEST_F(EventSystemTest, DragTakenByAnAncestorReleasesThePressedChildWithoutAClick) {
  // Two handlers that split the gesture: the item takes presses but no drags, so its drag goes up
  // to the list that contains it.
  class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
   public:
    // A local class has no access to the test's own members, so the log is passed in by pointer
    // and must be set before the first event.
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(const PointerEventData&) override { log->push_back("list.begin"); }
    void OnDrag(const PointerEventData&) override { log->push_back("list.drag"); }
    void OnEndDrag(const PointerEventData&) override { log->push_back("list.end"); }
  };
  class PressOnly : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
   public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData&) override { log->push_back("item.down"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back("item.up"); }
    void OnPointerClick(const PointerEventData&) override { log->push_back("item.click"); }
  };
  GameObject* list = &MakeImage("list", root, {0, 0}, {600, 600})->gameObject();
  list->AddComponent<DragOnly>()->log = &log;
  GameObject* item = &MakeImage("item", list, {0, 0}, {200, 100})->gameObject();
  item->AddComponent<PressOnly>()->log = &log;
  FingerDown(0, At(0, 0));
  t.Step();
  FingerMove(0, At(0, 50));
  t.Step();
  FingerUp(0, At(0, 50));
  t.Step();
  // The item gets its up when the list takes the drag, before the first drag step. On release it
  // therefore gets neither a second up nor a click; the list's end is all that is left.
  EXPECT_EQ(log, (Strings{"item.down", "list.begin", "item.up", "list.drag", "list.end"}));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  t.ExpectFrameExceptions();
  LogCapture capture;
  GameObject* target = &MakeImage("target", root, {0, 0}, {200, 200})->gameObject();
  // Sits on the same object as the recorder, which must still get the down that makes this one
  // throw.
  target->AddComponent<Thrower>();
  Record(target);
  Tap(0, At(0, 0));
  EXPECT_EQ(log, (Strings{"target.down:0", "target.up:0", "target.click:0"}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "handler failed"));
}

TEST_F(EventSystemTest, DestroyedOrDeactivatedTargetsMidGestureReceiveNothingFurther) {
  GameObject* target = &MakeImage("target", root, {0, 0}, {200, 200})->gameObject();
  Record(target);
  FingerDown(0, At(0, 0));
  t.Step();
  target->SetActive(false);
  FingerMove(0, At(0, 100));
  t.Step();
  FingerUp(0, At(0, 100));
  t.Step();
  // Deactivation ends the gesture: otherwise the move of 100 would have begun a drag and the
  // release would have sent an up.
  EXPECT_EQ(log, (Strings{"target.down:0"}));
  target->SetActive(true);
  log.clear();
  FingerDown(0, At(0, 0));
  t.Step();
  Destroy(target);
  // This step carries out the destruction, so the release comes when the object is gone.
  t.Step();
  FingerUp(0, At(0, 0));
  t.Step();
  EXPECT_EQ(log, (Strings{"target.down:0"}));
}

TEST_F(EventSystemTest, RaycastTopFindsTheTopGraphicOrNothing) {
  GameObject* image = &MakeImage("image", root, {0, 0}, {200, 200})->gameObject();
  EventSystem& events = t.world().Service<EventSystem>();
  EXPECT_EQ(events.RaycastTop(At(0, 0)), image);
  // Centred and 200 wide, the image ends at 100, so 150 hits nothing.
  EXPECT_EQ(events.RaycastTop(At(150, 0)), nullptr);
}

}  // namespace
