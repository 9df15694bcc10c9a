// Mowed and uncut grass must tell apart without colour vision: a 3:1 contrast (the WCAG figure for
// large shapes) and a pattern, the lawn stripes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/level/CellLooks.h"
#include "content/ui/Palette.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/TestWorld.h"

namespace {
using Engine::Color;

// Undoes the sRGB gamma: values up to 0.03928 lie on the straight part and are divided by 12.92,
// the rest follow the power curve.
double Linear(float c) { return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
// The result is at least 1, since the lighter colour goes on top whichever order is given; black
// against white gives 1.05 / 0.05 = 21.
double Contrast(Color a, Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(LawnContrastTest, EveryMowedShadeStandsThreeToOneAgainstEveryUncutShade) {
  namespace P = Content::Palette;
  // Two shades on each side make four pairs, so the worst pair decides.
  for (Color cut : {P::GrassCut, P::GrassCutAlt})
    for (Color uncut : {P::GrassUncut, P::GrassUncutAlt}) EXPECT_GE(Contrast(cut, uncut), 3.0);
}

TEST(LawnContrastTest, MowedGrassWearsTwoStripesAndUncutGrassIsOneBlock) {
  Testing::TestWorld t;
  Engine::GameObject* cell = Engine::GameObject::Create("Cell");
  Content::CellLooks::GrassLooks looks = Content::CellLooks::Grass(cell, false);
  auto cut = looks.cut->GetComponentsInChildren<Engine::ShapeRenderer>(true);
  auto uncut = looks.uncut->GetComponentsInChildren<Engine::ShapeRenderer>(true);
  // The size is asserted first because the next lines index both stripes.
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_NE(cut[0]->color, cut[1]->color);
  EXPECT_GE(Contrast(cut[0]->color, cut[1]->color), 1.15) << "the stripes can be seen";
  ASSERT_EQ(uncut.size(), 1u);
}

}  // namespace
