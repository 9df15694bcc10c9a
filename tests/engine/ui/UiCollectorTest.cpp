/*
 * Builds small canvas hierarchies, runs UiCollector over the world and checks the flat list of
 * UiItem it leaves in a RenderFrame. The tests follow component settings into the items: position,
 * order, colour, text, sprite and clip. Item rectangles are in pixels with y growing downwards,
 * unlike the layout's own, so expected positions are flipped. What must not be drawn is checked by
 * the number of items.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiCollector.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UiTesting;

namespace {

// Engine::Text (case mapping) is a namespace too.
using Engine::UI::Text;

// Adds no state to the fixture; the canvases live in its world and are read afresh by each
// collection.
class UiCollectorTest : public UiFixture {
 protected:
  // Each call uses its own frame, seeded with one blank item. If the collector appended instead of
  // replacing, the sizes checked by the tests would be one too high.
  std::vector<UiItem> Collect() {
    RenderFrame frame;
    frame.ui.push_back(UiItem{});  // stale content from a previous frame is replaced
    UiCollector::Collect(t.world(), frame);
    return frame.ui;
  }
};

TEST_F(UiCollectorTest, ItemsAreInScreenPixelsFromTheTopLeftBackToFrontBySortOrder) {
  // Created before hud but given the higher order, so it must come second in the list, as later
  // items are drawn on top.
  Canvas* popup = MakeCanvas("popup", 2);
  Canvas* hud = MakeCanvas("hud", 1);
  Image* top = MakeImage("top", &hud->gameObject(), {0, 0}, {100, 100});
  // Anchor and pivot both at the top left put the image in the screen's corner, which becomes (0,
  // 0) after the flip.
  top->GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
  top->GetComponent<RectTransform>()->pivot = {0, 1};
  top->color = Color::Red();
  MakeImage("window", &popup->gameObject(), {0, 0}, {400, 200})->color = Color::Blue();
  Screen::SetSize(540, 960);  // half the reference: everything halves
  auto items = Collect();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UiItem::Kind::Rect);
  EXPECT_EQ(items[0].color, Color::Red());
  EXPECT_EQ(items[0].sortOrder, 1);
  EXPECT_EQ(items[0].screenRect, Rect(0, 0, 50, 50));
  EXPECT_EQ(items[1].color, Color::Blue());
  EXPECT_EQ(items[1].sortOrder, 2);
  // Halved to 200×100 around the centre (270, 480), so it starts at (170, 430).
  EXPECT_EQ(items[1].screenRect, Rect(170, 430, 200, 100));
}

TEST_F(UiCollectorTest, GroupAlphaMultipliesDownTheHierarchyWithTintAndFade) {
  GameObject* root = &MakeCanvas("canvas")->gameObject();
  GameObject* popup = MakeRect("popup", root, {0, 0}, {400, 400});
  popup->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* window = MakeRect("window", popup, {0, 0}, {300, 300});
  window->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* image = window->AddComponent<Image>();
  image->color = Color(1, 1, 1, 0.8f);
  image->tint = Color(0.5f, 0.5f, 0.5f, 1);
  auto items = Collect();
  ASSERT_EQ(items.size(), 1u);
  // Group 0.5 times group 0.5 times the image's 0.8 is 0.2; red is 1 times the tint's 0.5,
  // untouched by the groups.
  EXPECT_FLOAT_EQ(items[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(items[0].color.r, 0.5f);
  image->fadeAlpha = 0;  // fully transparent: nothing to draw, though it still takes pointers
  EXPECT_TRUE(Collect().empty());
  // Drawing and hit testing are separate: the item is gone, but the raycast still finds the
  // window.
  EXPECT_EQ(t.world().Service<EventSystem>().RaycastTop(At(0, 0)), window);
}

TEST_F(UiCollectorTest, TextSpritesFillAndAspectReachTheItems) {
  GameObject* root = &MakeCanvas("canvas")->gameObject();
  Text* label = MakeRect("label", root, {0, 0}, {400, 100})->AddComponent<Text>();
  label->text = "Level 3";
  label->fontSize = 40;
  label->alignment = TextAnchor::MiddleCenter;
  label->fontStyle = FontStyle::Bold;
  MakeRect("empty", root, {0, 0}, {400, 100})->AddComponent<Text>();  // no text: no item

  // No texture is set, yet having a sprite is enough to make the item an Image instead of a plain
  // Rect. The third argument, 50×100, supplies the 1:2 shape.
  Sprite sprite(nullptr, {0, 0, 0.5f, 1}, {50, 100});
  Image* icon = MakeImage("icon", root, {0, 0}, {200, 100});
  icon->sprite = &sprite;
  icon->preserveAspect = true;
  icon->type = ImageType::Filled;
  icon->fillAmount = 0.25f;
  Screen::SetSize(540, 960);
  auto items = Collect();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UiItem::Kind::Text);
  EXPECT_EQ(items[0].text, "Level 3");
  // The font scales with the canvas: 40 units at a factor of 0.5.
  EXPECT_EQ(items[0].fontSize, 20);
  EXPECT_EQ(items[0].align, TextAlign::MiddleCenter);
  EXPECT_TRUE(items[0].bold);
  EXPECT_EQ(items[1].kind, UiItem::Kind::Image);
  EXPECT_EQ(items[1].uv, Rect(0, 0, 0.5f, 1));
  EXPECT_FLOAT_EQ(items[1].fillAmount, 0.25f);
  EXPECT_EQ(items[1].screenRect, Rect(257.5f, 455, 25, 50));  // a 1:2 sprite centred in a 100×50 box
}

TEST_F(UiCollectorTest, ScrollContentCarriesTheViewportClipAndHiddenPartsAreLeftOut) {
  GameObject* root = &MakeCanvas("canvas")->gameObject();
  GameObject* view = MakeRect("view", root, {0, 0}, {400, 400});
  // The clip comes from this component on the view, and applies to what lies under it, not to its
  // siblings.
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = MakeRect("content", view, {0, 0}, {400, 1200});
  scroll->content = content->GetComponent<RectTransform>();
  MakeImage("visible", content, {0, 0}, {100, 100});
  // Spans 450 to 550 above the centre while the view ends at 200, so it is dropped from the list
  // rather than sent with a clip.
  MakeImage("hidden", content, {0, 500}, {100, 100});
  // Just as far from the view, but a child of the canvas, so it stays and is not clipped.
  MakeImage("outside", root, {0, 600}, {100, 100});
  auto items = Collect();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0].clipped);
  // The 400×400 view centred on 1080×1920 starts at (540 - 200, 960 - 200).
  EXPECT_EQ(items[0].clipRect, Rect(340, 760, 400, 400));
  EXPECT_FALSE(items[1].clipped);
  scroll->SetEnabled(false);  // no scroll view, no clip
  // Without the clip the "hidden" image is simply on screen, which raises the count from 2 to 3.
  EXPECT_EQ(Collect().size(), 3u);
}

TEST_F(UiCollectorTest, InactiveObjectsDisabledGraphicsAndObjectsOffCanvasDrawNothing) {
  GameObject* root = &MakeCanvas("canvas")->gameObject();
  MakeImage("inactive", root, {0, 0}, {10, 10})->gameObject().SetActive(false);
  MakeImage("disabled", root, {0, 0}, {10, 10})->SetEnabled(false);
  // Created without a parent, so no canvas stands above it to give it a scale or a sorting order.
  GameObject* loose = GameObject::Create("loose");
  loose->AddComponent<RectTransform>();
  loose->AddComponent<Image>();
  EXPECT_TRUE(Collect().empty());
}

}  // namespace
