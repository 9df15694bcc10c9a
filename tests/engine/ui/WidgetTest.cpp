/*
 * Drives buttons, toggles and a scroll view with simulated taps, mouse moves and wheel turns, then
 * checks their events, state and tint. The listeners append a name and an event to one shared log,
 * and tests compare it in order, so an unwanted event fails them as surely as a missing one.
 * Pushed input is followed by a step before its effect is checked. The scroll tests extend the
 * first fixture with a view on the same canvas.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace UiTesting;

namespace {

class WidgetTest : public UiFixture {
 protected:
  void SetUp() override { root = &MakeCanvas("canvas")->gameObject(); }

  // The button is added to the image's own object, so the 200 by 100 image is the area that takes
  // the tap. The listener copies the name because it runs long after this call has returned.
  Button* MakeButton(const std::string& name, GameObject* parent, Vector2 position) {
    Image* image = MakeImage(name, parent, position, {200, 100});
    auto* button = image->gameObject().AddComponent<Button>();
    button->onClick.Add([this, name] { log.push_back(name + ".onClick"); });
    return button;
  }

  // The starting state is set without notifying and the group is joined before the listener is
  // added, so setting up leaves nothing in the log.
  Toggle* MakeToggle(const std::string& name, Vector2 position, bool on, ToggleGroup* group = nullptr) {
    Image* background = MakeImage(name, root, position, {100, 100});
    // The mark is a child of the background and reaches 30 units from its centre, so a tap at an
    // offset of (20, 20) lands on the mark rather than the background.
    Image* mark = MakeImage(name + "Mark", &background->gameObject(), {0, 0}, {60, 60});
    auto* toggle = background->gameObject().AddComponent<Toggle>();
    toggle->graphic = mark;
    toggle->SetIsOnWithoutNotify(on);
    toggle->SetGroup(group);
    toggle->onValueChanged.Add([this, name](bool v) { log.push_back(name + (v ? ".on" : ".off")); });
    return toggle;
  }

  GameObject* root = nullptr;
};

TEST_F(WidgetTest, ButtonClicksOnlyWhileItAndEveryGroupAboveAreInteractable) {
  GameObject* panel = MakeRect("panel", root, {0, 0}, {600, 600});
  auto* group = panel->AddComponent<CanvasGroup>();
  Button* button = MakeButton("ok", panel, {0, 0});
  Tap(0, At(0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"ok.onClick"}));

  // The two taps are refused for different reasons, first the button's own flag and then the
  // group's, so the log must still hold just the first click.
  button->interactable = false;
  Tap(0, At(0, 0));
  button->interactable = true;
  group->interactable = false;
  Tap(0, At(0, 0));
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FALSE(button->IsInteractable());

  GameObject* inner = MakeRect("inner", panel, {0, 0}, {600, 600});
  inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  button->transform().SetParent(&inner->transform(), false);
  EXPECT_TRUE(button->IsInteractable());  // the inner group cuts the outer one off
  Tap(0, At(0, 0));
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(WidgetTest, ANonBlockingGroupLetsTheClickReachTheButtonBelow) {
  MakeButton("below", root, {0, 0});
  GameObject* fading = MakeRect("fading", root, {0, 0}, {600, 600});
  fading->AddComponent<Image>();
  auto* group = fading->AddComponent<CanvasGroup>();
  MakeButton("onTop", fading, {0, 0});
  // The fading panel covers the lower button, and its own button lies over the same spot. With
  // blocking off the tap passes both and reaches "below"; with it on again, "onTop" gets the tap.
  group->blocksRaycasts = false;
  Tap(0, At(0, 0));
  group->blocksRaycasts = true;
  Tap(0, At(0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"below.onClick", "onTop.onClick"}));
}

TEST_F(WidgetTest, ButtonIgnoresTheRightMouseButtonAndReleasesOutsideIt) {
  MakeButton("ok", root, {0, 0});
  Click(At(0, 0), Engine::MouseButton::Right);
  // The press begins on the button, but the finger is at (500, 500) when it lifts, far outside the
  // 200 by 100 area, so it must not count as a click.
  FingerDown(0, At(0, 0));
  t.Step();
  FingerMove(0, At(500, 500));
  FingerUp(0, At(500, 500));
  t.Step();
  EXPECT_TRUE(log.empty());
  Click(At(0, 0), Engine::MouseButton::Left);
  EXPECT_EQ(log, (std::vector<std::string>{"ok.onClick"}));
}

TEST_F(WidgetTest, ButtonTintFollowsHoverPressAndInteractable) {
  Button* button = MakeButton("ok", root, {0, 0});
  auto* image = button->GetComponent<Image>();
  t.Step();
  EXPECT_EQ(image->tint, button->colors.normalColor);
  input.PushMouseMove(At(0, 0));
  t.Step();
  EXPECT_EQ(image->tint, button->colors.highlightedColor);
  input.PushMouseButton(Engine::MouseButton::Left, true);
  t.Step();
  EXPECT_EQ(image->tint, button->colors.pressedColor);
  // The release and the move are handled in one step. The pointer ends 400 units to the right,
  // past the button's half width of 100, so the tint is normal and not highlighted.
  input.PushMouseButton(Engine::MouseButton::Left, false);
  input.PushMouseMove(At(400, 0));
  t.Step();
  EXPECT_EQ(image->tint, button->colors.normalColor);
  button->interactable = false;
  t.Step();
  EXPECT_EQ(image->tint, button->colors.disabledColor);
  // The button is still not interactable here, so white shows that turning the transition off
  // clears the tint instead of leaving the disabled colour behind.
  button->transition = Transition::None;
  t.Step();
  EXPECT_EQ(image->tint, Color::White());
}

TEST(SelectionBehaviourTest, StateIsAPureFunctionOfInteractableHoverAndHeld) {
  // The arguments are interactable, hover and held. Not being interactable outranks the other two,
  // and held outranks hover, so a press keeps its state even with the pointer elsewhere.
  EXPECT_EQ(EvaluateSelection(false, true, true), SelectionState::Disabled);
  EXPECT_EQ(EvaluateSelection(true, false, true), SelectionState::Pressed);
  EXPECT_EQ(EvaluateSelection(true, true, false), SelectionState::Highlighted);
  EXPECT_EQ(EvaluateSelection(true, false, false), SelectionState::Normal);
  ColorBlock colors;
  colors.colorMultiplier = 2;
  EXPECT_EQ(TintFor(colors, SelectionState::Pressed), Color(1, 1, 1, 1));  // clamped after multiplying
}

TEST_F(WidgetTest, ToggleFlipsOnClickRaisesItsChangeAndShowsItsMark) {
  Toggle* sound = MakeToggle("sound", {0, 0}, true);
  Graphic* mark = sound->graphic.Get();
  t.Step();
  EXPECT_EQ(mark->fadeAlpha, 1);
  Tap(0, At(20, 20));  // on the mark: the click bubbles to the toggle
  EXPECT_FALSE(sound->isOn());
  EXPECT_EQ(mark->fadeAlpha, 0);
  Tap(0, At(0, 0));
  EXPECT_TRUE(sound->isOn());
  sound->SetIsOn(true);  // no change, no event
  sound->SetIsOnWithoutNotify(false);
  EXPECT_EQ(log, (std::vector<std::string>{"sound.off", "sound.on"}));
  sound->interactable = false;
  Tap(0, At(0, 0));
  EXPECT_FALSE(sound->isOn());
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
  auto* group = root->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("a", {-200, 0}, true, group);
  Toggle* b = MakeToggle("b", {0, 0}, false, group);
  Toggle* c = MakeToggle("c", {200, 0}, false, group);
  t.Step();
  Tap(0, At(0, 0));
  // One tap raises two events, and the old toggle's "off" comes before the new one's "on".
  EXPECT_EQ(log, (std::vector<std::string>{"a.off", "b.on"}));
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});
  Tap(0, At(0, 0));  // clicking the one that is on leaves it on
  EXPECT_TRUE(b->isOn());
  group->allowSwitchOff = true;
  // The same tap that changed nothing a moment ago now turns b off, which leaves the group with no
  // toggle on.
  Tap(0, At(0, 0));
  EXPECT_FALSE(group->AnyTogglesOn());
  c->SetIsOn(true);
  EXPECT_TRUE(c->isOn());
  EXPECT_FALSE(a->isOn());
}

// Content 1000 units high in a view of 400 leaves 600 units of travel: anchoredPosition.y is 0
// with the tops aligned and 600 with the bottoms aligned.
class WidgetScrollTest : public WidgetTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because it makes the root that the view is placed under.
    WidgetTest::SetUp();
    GameObject* view = MakeRect("view", root, {0, 0}, {400, 400});
    view->AddComponent<Image>();
    scroll = view->AddComponent<ScrollRect>();
    content = MakeRect("content", view, {0, 0}, {400, 1000})->GetComponent<RectTransform>();
    content->SetAnchors({0, 1}, {0, 1});
    content->pivot = {0, 1};
    content->anchoredPosition = {0, 0};  // top aligned with the view's top
    scroll->content = content;
    scroll->horizontal = false;
    item = MakeButton("item", &content->gameObject(), {0, 0});
    item->GetComponent<RectTransform>()->SetAnchors({0.5f, 0}, {0.5f, 0});  // 50 units above the bottom
    item->GetComponent<RectTransform>()->anchoredPosition = {0, 50};
  }
  // Press, move and release each get a step of their own, so the scroll view sees a drag in
  // progress and not just its end.
  void Drag(Vector2 from, Vector2 to) {
    FingerDown(0, from);
    t.Step();
    FingerMove(0, to);
    t.Step();
    FingerUp(0, to);
    t.Step();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* item = nullptr;
};

TEST_F(WidgetScrollTest, DraggingMovesTheContentOnItsAxisOnlyAndClampsAtTheEnds) {
  // The 90 units sideways are dropped because horizontal is off; the 150 upwards move the content
  // by the same amount.
  Drag(At(0, 0), At(90, 150));
  EXPECT_EQ(content->anchoredPosition, Vector2(0, 150));
  Drag(At(0, 0), At(0, 900));  // 600 more would pass the end: stops with the bottoms aligned
  EXPECT_EQ(content->anchoredPosition, Vector2(0, 600));
  // From 600, a drag of -2000 would give -1400, which is held at 0.
  Drag(At(0, 0), At(0, -2000));
  EXPECT_EQ(content->anchoredPosition, Vector2(0, 0));
  EXPECT_TRUE(log.empty());  // the drags were the scroll view's, not the button's
}

TEST_F(WidgetScrollTest, ContentOutsideTheViewportTakesNoPointers) {
  // The item sits below the view (hidden): a tap there lands on nothing.
  Vector2 itemCentre = item->GetComponent<RectTransform>()->ScreenRect().Center();
  EXPECT_LT(itemCentre.y, At(0, -200).y);
  EXPECT_EQ(t.world().Service<EventSystem>().RaycastTop(itemCentre), nullptr);
  // The item sits 950 units below the content's top. Scrolling by 600 puts it 350 below the view's
  // top, inside the view's height of 400.
  content->anchoredPosition = {0, 600};  // scrolled to the bottom: now it shows and clicks
  Tap(0, item->GetComponent<RectTransform>()->ScreenRect().Center());
  EXPECT_EQ(log, (std::vector<std::string>{"item.onClick"}));
}

TEST_F(WidgetScrollTest, WheelUpShowsWhatLiesAboveAndWheelDownWhatLiesBelow) {
  input.PushMouseMove(At(0, 0));
  // A wheel step is worth 20 units: -2 moves the content from 0 to 40, and +1 then brings it back
  // to 20.
  input.PushScroll({0, -2});
  t.Step();
  EXPECT_EQ(content->anchoredPosition, Vector2(0, 40));
  input.PushScroll({0, 1});
  t.Step();
  EXPECT_EQ(content->anchoredPosition, Vector2(0, 20));
}

}  // namespace
