/*
 * Compares each easing curve with precomputed values at five times and checks that time outside 0
 * to 1 is clamped. The rows of one table feed both parameterized tests. A last test compares the
 * table's length with the enum, so an ease without a row is noticed.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/tween/Ease.h"

using Engine::Ease;

namespace {

struct EaseCase {
  Ease ease;
  // Becomes part of the test name, so it must be unique in the table and use only letters, digits
  // and underscores.
  const char* name;
  // The ends are 0 and 1 in each row, but values between may leave that range: OutBack is at
  // 1.087697 halfway.
  std::array<float, 5> values;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values from the textbook form of each equation (elastic period 0.3, InOut 0.45;
// back overshoot 1.70158, InOut 1.70158 × 1.525).
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InSine, "InSine", {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::OutSine, "OutSine", {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::InOutSine, "InOutSine", {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::InQuad, "InQuad", {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, "OutQuad", {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, "InOutQuad", {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, "InCubic", {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, "OutCubic", {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, "InOutCubic", {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InQuart, "InQuart", {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
    {Ease::OutQuart, "OutQuart", {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
    {Ease::InOutQuart, "InOutQuart", {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::InQuint, "InQuint", {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
    {Ease::OutQuint, "OutQuint", {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Ease::InOutQuint, "InOutQuint", {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InExpo, "InExpo", {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
    {Ease::OutExpo, "OutExpo", {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {Ease::InOutExpo, "InOutExpo", {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InCirc, "InCirc", {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
    {Ease::OutCirc, "OutCirc", {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {Ease::InOutCirc, "InOutCirc", {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {Ease::InElastic, "InElastic", {0.0f, -0.005524272f, -0.015625f, 0.08838835f, 1.0f}},
    {Ease::OutElastic, "OutElastic", {0.0f, 0.9116117f, 1.015625f, 1.005524f, 1.0f}},
    {Ease::InOutElastic, "InOutElastic", {0.0f, 0.01196944f, 0.5f, 0.9880306f, 1.0f}},
    {Ease::InBack, "InBack", {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::OutBack, "OutBack", {0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
    {Ease::InOutBack, "InOutBack", {0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
    {Ease::InBounce, "InBounce", {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
    {Ease::OutBounce, "OutBounce", {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
    {Ease::InOutBounce, "InOutBounce", {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

// Rows can be checked against each other. Out is In mirrored: OutQuad(0.25) = 1 − InQuad(0.75) = 1
// − 0.5625 = 0.4375. InOut at 0.25 is half of In at 0.5: 0.25 / 2 = 0.125 for Quad. Elastic and
// Back break the second rule because their InOut forms use other constants.
TEST_P(EaseTable, MatchesTheEquationAtQuarterSteps) {
  const EaseCase& c = GetParam();
  const float ts[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(Engine::EaseValue(c.ease, ts[i]), c.values[i], 2e-6f) << "t = " << ts[i];
}

TEST_P(EaseTable, ClampsTimeOutsideTheUnitRange) {
  // Without the clamp InQuad would give 0.25 at -0.5 and 2.25 at 1.5.
  EXPECT_FLOAT_EQ(Engine::EaseValue(GetParam().ease, -0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Engine::EaseValue(GetParam().ease, 1.5f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Works only while InOutBounce is the last enumerator and the values run from 0 without gaps. An
// ease added behind it goes unnoticed until this line names the new last one.
TEST(EaseTest, EveryEaseIsInTheTable) { EXPECT_EQ(std::size(kCases), static_cast<std::size_t>(Ease::InOutBounce) + 1); }

}  // namespace
