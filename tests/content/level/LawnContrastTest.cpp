// Mowed grass, uncut grass and hedges must tell apart without colour vision: 3:1 apart in
// contrast (the figure for large shapes), also as a red-blind or green-blind eye sees them, and
// mowed grass wears a pattern, the lawn stripes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "content/level/CellLooks.h"
#include "content/ui/Contrast.h"
#include "content/ui/Palette.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/TestWorld.h"

namespace {
using Content::Ui::ContrastRatio;
using Engine::Color;
using Matrix = std::array<std::array<double, 3>, 3>;

// Dichromat simulation on linear RGB (Viénot, Brettel and Mollon's projection).
constexpr Matrix kProtanopia{{{0.11238, 0.88762, 0}, {0.11238, 0.88762, 0}, {0.00401, -0.00401, 1}}};
constexpr Matrix kDeuteranopia{{{0.29275, 0.70725, 0}, {0.29275, 0.70725, 0}, {-0.02234, 0.02234, 1}}};
constexpr Matrix kTrichromat{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

double ToLinear(float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
float ToSrgb(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return static_cast<float>(c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}
Color Seen(const Matrix& m, Color c) {
  std::array<double, 3> in{ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
  std::array<float, 3> out{};
  for (int row = 0; row < 3; ++row) out[row] = ToSrgb(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
  return {out[0], out[1], out[2], 1};
}

TEST(LawnContrastTest, MowedUncutAndHedgeStandThreeToOneApartForEveryEye) {
  namespace P = Content::Palette;
  for (const Matrix* eye : {&kTrichromat, &kProtanopia, &kDeuteranopia}) {
    for (Color uncut : {P::GrassUncut, P::GrassUncutAlt}) {
      for (Color cut : {P::GrassCut, P::GrassCutAlt}) EXPECT_GE(ContrastRatio(Seen(*eye, cut), Seen(*eye, uncut)), 3.0);
      EXPECT_GE(ContrastRatio(Seen(*eye, uncut), Seen(*eye, P::Hedge)), 3.0);
    }
  }
}

TEST(LawnContrastTest, MowedGrassWearsTwoStripesAndUncutGrassIsOneBlock) {
  Testing::TestWorld t;
  Engine::GameObject* cell = Engine::GameObject::Create("Cell");
  Content::CellLooks::GrassLooks looks = Content::CellLooks::Grass(cell, false);
  auto cut = looks.cut->GetComponentsInChildren<Engine::ShapeRenderer>(true);
  auto uncut = looks.uncut->GetComponentsInChildren<Engine::ShapeRenderer>(true);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_NE(cut[0]->color, cut[1]->color);
  EXPECT_GE(ContrastRatio(cut[0]->color, cut[1]->color), 1.15) << "the stripes can be seen";
  ASSERT_EQ(uncut.size(), 1u);
}

}  // namespace
