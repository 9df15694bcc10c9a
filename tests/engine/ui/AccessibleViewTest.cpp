#include <gtest/gtest.h>

#include "engine/ui/AccessibleView.h"
#include "engine/ui/FocusNavigator.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UiTesting;

namespace {

// The fixture opens Engine and Engine::UI; in a unity batch after a file that includes
// engine/text/, a bare Text would also name the Engine::Text namespace.
using Engine::UI::Text;

// A HUD with a gear under a modal window: title, body, a row "Sound" with its switch, and
// Accept (waiting) beside Decline.
class AccessibleViewTest : public UiFixture {
 protected:
  void SetUp() override {
    GameObject* hud = &MakeCanvas("hud")->gameObject();
    gear = Labelled(MakeButton("Gear", hud, {400, 800}), "");
    popup = &MakeCanvas("popup", 10)->gameObject();
    MakeCatcher("Shade", popup);
    popup->AddComponent<FocusScope>();
    Label(popup, "Text", {0, 300}, "Pick your answer");  // drawn before the title, read after it
    Label(popup, "Title", {0, 500}, "Welcome");
    Label(popup, "RowName", {-200, 100}, "Sound");
    MakeSwitch(popup, {200, 100});
    accept = Labelled(MakeButton("Accept", popup, {-200, -200}), "Accept");
    accept->interactable = false;
    accept->onRefused.Add([this] { log.push_back("Accept.refused"); });
    Labelled(MakeButton("Decline", popup, {200, -200}), "Decline");
    t.Step(2);
  }

  Button* MakeButton(const std::string& name, GameObject* parent, Vector2 at) {
    auto* button = MakeImage(name, parent, at, {200, 100})->gameObject().AddComponent<Button>();
    button->onClick.Add([this, name] { log.push_back(name + ".onClick"); });
    return button;
  }
  Button* Labelled(Button* button, const std::string& label) {
    if (!label.empty()) Label(&button->gameObject(), "Label", {0, 0}, label);
    return button;
  }
  Text* Label(GameObject* parent, const std::string& name, Vector2 at, const std::string& text) {
    GameObject* go = MakeRect(name, parent, at, {300, 100});
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->raycastTarget = false;
    return label;
  }
  void MakeSwitch(GameObject* parent, Vector2 at) {
    Image* background = MakeImage("Switch", parent, at, {200, 100});
    auto* toggle = background->gameObject().AddComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(true);
    Label(&background->gameObject(), "State", {0, 0}, "ON");
  }
  void Key(Key key) {
    input.PushKey(key, true);
    t.Step();
    input.PushKey(key, false);
    t.Step();
  }

  Button* gear = nullptr;
  Button* accept = nullptr;
  GameObject* popup = nullptr;
};

TEST_F(AccessibleViewTest, AModalWindowShowsItsTitleTextsAndWidgetsInReadingOrder) {
  std::vector<Selectable*> widgets;
  AccessibleView view = DescribeUi(t.world(), &widgets);
  EXPECT_TRUE(view.dialog);
  EXPECT_EQ(view.title, "Welcome");
  // The row's name labels the switch; the switch's own "ON" and the buttons' labels are no texts.
  EXPECT_EQ(view.texts, std::vector<std::string>{"Pick your answer"});
  ASSERT_EQ(view.widgets.size(), 3u);  // the gear under the shade is not there
  const AccessibleWidget& sound = view.widgets[0];
  EXPECT_EQ(sound.role, AccessibleWidget::Role::Switch);
  EXPECT_EQ(sound.label, "Sound");
  EXPECT_TRUE(sound.checked);
  // A waiting button is listed (a screen reader says it is unavailable), though keys skip it.
  EXPECT_EQ(view.widgets[1].label, "Accept");
  EXPECT_FALSE(view.widgets[1].enabled);
  EXPECT_EQ(view.widgets[2].label, "Decline");
  EXPECT_TRUE(view.widgets[2].enabled);
  EXPECT_EQ(widgets[1], accept);
  // Thousandths of the screen from its top left: 200×100 at (-200, -200) from the centre.
  EXPECT_EQ(view.widgets[1].left, 222);
  EXPECT_EQ(view.widgets[1].top, 578);
  EXPECT_EQ(view.widgets[1].width, 185);
  EXPECT_EQ(view.widgets[1].height, 52);
}

TEST_F(AccessibleViewTest, TheFocusIndexFollowsTheKeysAndTheViewOpensUpWhenTheWindowGoes) {
  EXPECT_EQ(DescribeUi(t.world()).focused, 0);  // the window took the focus on its first widget
  Key(Key::Tab);
  EXPECT_EQ(DescribeUi(t.world()).focused, 2);  // Accept waits: keys go past it to Decline

  popup->SetActive(false);
  t.Step();
  AccessibleView view = DescribeUi(t.world());
  EXPECT_FALSE(view.dialog);
  EXPECT_TRUE(view.title.empty());
  ASSERT_EQ(view.widgets.size(), 1u);
  EXPECT_EQ(view.widgets[0].label, "Gear");  // no text on it: its name
}

TEST_F(AccessibleViewTest, PressingAWidgetFocusesItAndPressesAsAClickWould) {
  PressWidget(t.world(), *accept);
  EXPECT_EQ(log, std::vector<std::string>{"Accept.refused"});  // it says why it waits
  EXPECT_EQ(t.world().Service<FocusNavigator>().Focused(), accept);
  accept->interactable = true;
  PressWidget(t.world(), *accept);
  EXPECT_EQ(log.back(), "Accept.onClick");
}

}  // namespace
