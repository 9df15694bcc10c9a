#include <gtest/gtest.h>

#include "engine/ui/Announcer.h"
#include "frontend/web/AccessibleMirror.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace UiTesting;
using Frontend::AccessibleMirror;
using Frontend::CanvasLayout;

// A 1080×1920 field letterboxed in a 1280×1920 canvas (100 px bars left and right).
CanvasLayout Wide() {
  CanvasLayout layout;
  layout.cssWidth = 1280, layout.cssHeight = 1920;
  layout.canvasWidth = 1280, layout.canvasHeight = 1920;
  layout.viewport = {100, 0, 1080, 1920};
  return layout;
}

class AccessibleMirrorTest : public UiFixture {
 protected:
  void SetUp() override {
    GameObject* root = &MakeCanvas("hud")->gameObject();
    button = MakeImage("Ok", root, {0, 0}, {540, 192})->gameObject().AddComponent<Button>();
    button->onClick.Add([this] { ++presses; });
    label = MakeRect("Label", &button->gameObject(), {0, 0}, {540, 192})->AddComponent<Text>();
    label->text = "Ok";
    label->raycastTarget = false;
    t.Step();
  }
  Json Sent(const AccessibleMirror::Changes& changes) {
    EXPECT_TRUE(changes.view.has_value());
    return changes.view ? Json::parse(*changes.view) : Json();
  }

  Button* button = nullptr;
  Text* label = nullptr;
  int presses = 0;
  AccessibleMirror mirror;
};

// The page is told only what changed, and only looked at when the picture changed.
TEST_F(AccessibleMirrorTest, SendsTheViewOnlyWhenItOrTheLayoutChanges) {
  Json first = Sent(mirror.Update(t.world(), Wide(), false));  // the first frame always
  ASSERT_EQ(first["widgets"].size(), 1u);
  Json ok = first["widgets"][0];
  EXPECT_EQ(ok["label"], "Ok");
  EXPECT_EQ(ok["role"], "button");
  // The field's quarter from the left, in a canvas 1280 wide: (100 + 270) / 1280.
  EXPECT_NEAR(ok["left"].get<double>(), 100.0 * 370 / 1280, 0.01);
  EXPECT_NEAR(ok["width"].get<double>(), 100.0 * 540 / 1280, 0.01);
  EXPECT_NEAR(ok["top"].get<double>(), 45.0, 0.01);

  EXPECT_FALSE(mirror.Update(t.world(), Wide(), true).view);  // the same again
  label->text = "Go";
  t.Step();
  EXPECT_FALSE(mirror.Update(t.world(), Wide(), false).view);  // a still picture: not looked at
  EXPECT_EQ(Sent(mirror.Update(t.world(), Wide(), true))["widgets"][0]["label"], "Go");
  CanvasLayout narrow = Wide();
  narrow.viewport.x = 0, narrow.canvasWidth = 1080;
  EXPECT_EQ(Sent(mirror.Update(t.world(), narrow, true))["widgets"][0]["left"], 25.0);
}

TEST_F(AccessibleMirrorTest, PassesEachAnnouncementOnceEvenTheSameWordsAgain) {
  mirror.Update(t.world(), Wide(), false);
  EXPECT_FALSE(mirror.Update(t.world(), Wide(), false).announcement);
  Engine::UI::Announce(t.world(), "Level 2");
  EXPECT_EQ(mirror.Update(t.world(), Wide(), false).announcement, "Level 2");
  EXPECT_FALSE(mirror.Update(t.world(), Wide(), false).announcement);
  Engine::UI::Announce(t.world(), "Level 2");
  EXPECT_EQ(mirror.Update(t.world(), Wide(), false).announcement, "Level 2");
}

// The page's click names a widget by its index in what it was last sent.
TEST_F(AccessibleMirrorTest, APressFromThePageReachesTheWidgetItWasSentAs) {
  mirror.Update(t.world(), Wide(), true);
  for (int stale : {-1, 1, 7}) {  // no such widget: nothing
    mirror.RequestPress(stale);
    mirror.ApplyRequests(t.world());
  }
  EXPECT_EQ(presses, 0);
  mirror.RequestPress(0);
  mirror.ApplyRequests(t.world());
  mirror.ApplyRequests(t.world());  // once only
  EXPECT_EQ(presses, 1);
  mirror.RequestPress(0);
  t.world().Destroy(&button->gameObject());  // gone before the next frame: nothing, no crash
  t.Step();
  mirror.ApplyRequests(t.world());
  EXPECT_EQ(presses, 1);
}

}  // namespace
