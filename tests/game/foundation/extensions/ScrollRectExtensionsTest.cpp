/*
 * Checks the arithmetic that scrolls a list until a chosen item lands at the viewport's place. One
 * call only computes the content position, and the other also writes it to the content; both work
 * on the local positions of a scroll, viewport, content and item chain.
 */
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "game/foundation/utilities/ScrollRectExtensions.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using namespace Engine::UI;
using Utilities::Extensions::ScrollRectExtensions;

namespace {

RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 at) {
  auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->anchoredPosition = at;
  return rect;
}

TEST(ScrollRectExtensionsTest, SnapBringsTheChildToTheViewportsPlace) {
  Testing::TestWorld t;
  GameObject* canvas = GameObject::Create("canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  RectTransform* scrollRect = MakeRect("scroll", canvas, {0, 0});
  auto* scroll = scrollRect->gameObject().AddComponent<ScrollRect>();
  RectTransform* viewport = MakeRect("viewport", &scrollRect->gameObject(), {10, -5});
  RectTransform* content = MakeRect("content", &viewport->gameObject(), {0, 0});
  RectTransform* item = MakeRect("item", &content->gameObject(), {3, -120});
  scroll->viewport = viewport;
  scroll->content = content;

  // The viewport's offset and the item's offset are both subtracted: x is -10 - 3 = -13 and y is 5
  // + 120 = 125.
  EXPECT_EQ(ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*scroll, *item), Vector2(-13, 125));
  ScrollRectExtensions::SetItemAsActive(*scroll, *item);
  EXPECT_EQ(content->LocalPosition(), Vector2(-13, 125));

  scroll->viewport = nullptr;  // the scroll view's own rectangle stands in
  // Without the viewport's (10, -5) only the item's offset counts, giving (-3, 120). The content
  // has moved since the first call, and that does not enter the result.
  EXPECT_EQ(ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*scroll, *item), Vector2(-3, 120));
}

}  // namespace
