// Which differences between two snapshots can be drawn again in place, and where.
#include <gtest/gtest.h>

#include "frontend/mesh/ChangedArea.h"

namespace {
using Engine::Rect;
using Engine::RenderFrame;

const Rect kField{0, 0, 540, 960};

RenderFrame Field() {
  RenderFrame frame;
  frame.screenWidth = 540, frame.screenHeight = 960;
  for (float x : {10.0f, 400.0f}) frame.ui.push_back({.screenRect = {x, 100, 50, 50}});
  return frame;
}

TEST(ChangedAreaTest, SmallChangesAreDrawnWhereTheyAreAndWideOnesWhole) {
  Frontend::ChangedArea area;
  RenderFrame before = Field(), now = Field();
  ASSERT_TRUE(area.Between(before, now, kField));
  EXPECT_TRUE(area.Between(before, now, kField)->empty());  // nothing in place differs

  now.ui[0].screenRect.x = 20;  // moved a little: its old and new place, apart from the other item
  auto moved = area.Between(before, now, kField);
  ASSERT_TRUE(moved && moved->size() == 1);
  EXPECT_EQ((*moved)[0], Rect(9, 99, 62, 52));

  now.ui[1].color.a = 0.5f;  // a second, far away: an area of its own
  EXPECT_EQ(area.Between(before, now, kField)->size(), 2u);

  auto wide = [&](auto edit) {
    RenderFrame edited = Field();
    edit(edited);
    return !area.Between(before, edited, kField).has_value();
  };
  EXPECT_TRUE(wide([](RenderFrame& f) { f.ui.push_back({}); }));
  EXPECT_TRUE(wide([](RenderFrame& f) { f.particles.push_back({}); }));
  EXPECT_TRUE(wide([](RenderFrame& f) { f.screenWidth = 600; }));
  EXPECT_TRUE(wide([](RenderFrame& f) { f.ui[0].screenRect = {0, 0, 540, 480}; }));  // half the field
}

}  // namespace
