/*
 * Small helpers for integers, ranges, arrays, vectors, flags, events and scene objects are checked
 * here by worked values, mostly at their edges: empty input, an index one past the end, an absent
 * argument. The tests share no state. Those that create game objects first build a TestWorld of
 * their own, and the two that draw random numbers seed the generator so that a run can be
 * repeated. SmallGrid, Marker and Flags exist to give the templated helpers something to work on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "game/foundation/extensions/Extentions.h"
#include "game/foundation/extensions/QuaternionExtension.h"
#include "game/foundation/helpers/Const.h"
#include "game/foundation/helpers/Extensions.h"
#include "game/foundation/helpers/Ranges.h"
#include "game/foundation/helpers/WaitFor.h"
#include "game/foundation/utilities/ArrayExtension.h"
#include "game/foundation/utilities/TransformExtensions.h"
#include "tests/support/TestWorld.h"

using namespace Kestrova::Helpers::Extensions;
using CoreScripts::BaseScripts::Extentions;
using CoreScripts::BaseScripts::QuaternionExtension;
using Kestrova::Helpers::Ranges::FloatRange;
using Kestrova::Helpers::Ranges::IntRange;
using Utilities::Extensions::ArrayExtension;

namespace {

TEST(ExtensionsIntTest, ModIsNeverNegativeForAPositivePeriod) {
  // The C++ remainder of -1 by 5 is -1, so the period has to be added to reach 4. For -10 the
  // remainder is already 0, and adding 5 must not leave 5.
  EXPECT_EQ(ExtensionsInt::Mod(-1, 5), 4);
  EXPECT_EQ(ExtensionsInt::Mod(7, 5), 2);
  EXPECT_EQ(ExtensionsInt::Mod(-10, 5), 0);
  EXPECT_EQ(ExtensionsInt::Mod(12, -1), 0);
  // Near the ends of the int range the sum would wrap in 32 bits.
  int big = std::numeric_limits<int>::max();
  // The remainder 2147483646 plus the period 2147483647 is 4294967293, which does not fit an int.
  EXPECT_EQ(ExtensionsInt::Mod(big - 1, big), big - 1);
  // An integer remainder by zero is undefined in C++, so a zero period has to be refused before
  // dividing.
  EXPECT_THROW(ExtensionsInt::Mod(3, 0), std::domain_error);
}

TEST(RangesTest, EndsAreOrderedAndBothBelong) {
  IntRange ints(5, 1);
  EXPECT_EQ(ints.Min(), 1);
  EXPECT_EQ(ints.Max(), 5);
  EXPECT_TRUE(ints.Contains(5));
  EXPECT_FALSE(ints.Contains(6));
  EXPECT_EQ(ints.Clamp(9), 5);
  Engine::Random::InitState(3);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(ints.GetRandom());
  // Comparing whole sets checks two things at once: no draw falls outside the range, and both
  // ends, 1 and 5, can come up.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));

  FloatRange floats(2.0f, -1.0f);
  EXPECT_EQ(floats.Min(), -1.0f);
  EXPECT_TRUE(floats.Contains(2.0f));
  EXPECT_EQ(floats.Clamp(-3.0f), -1.0f);
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(floats.Contains(floats.GetRandom()));
  // This range holds 2^32 values, a count that overflows both int and a 32-bit unsigned, so the
  // width must be computed in something larger.
  IntRange whole(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_TRUE(whole.Contains(whole.GetRandom()));
}

TEST(ArrayExtensionTest, GetIndexOfFindsTheFirstMatchOrMismatch) {
  std::vector<int> values{1, 1, 2};
  // The type of the third argument decides its meaning. The bool false asks for the first element
  // that differs from 1, at index 2; the int 1 further down is a start index, and the search then
  // finds the second 1.
  EXPECT_EQ(ArrayExtension::GetIndexOf(values, 1, false), 2);
  EXPECT_EQ(ArrayExtension::GetIndexOf(values, 2), 2);
  EXPECT_EQ(ArrayExtension::GetIndexOf(values, 7), -1);
  EXPECT_EQ(ArrayExtension::GetIndexOf(values, 1, 1), 1);
  try {
    // A start equal to the size, 3 here, is already out of range. The try block is used instead of
    // EXPECT_THROW because the message matters too; the next line is reached only if nothing was
    // thrown.
    ArrayExtension::GetIndexOf(values, 1, 3);
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Start index Out of Range");
  }
}

// A grid of 3 by 2 whose elements spell out their own indices: 21 is i = 2, j = 1. A helper that
// swaps the two dimensions therefore gives visibly wrong values.
struct SmallGrid {
  int GetLength(int d) const { return d == 0 ? 3 : 2; }
  int operator()(int i, int j) const { return 10 * i + j; }
};

TEST(ArrayExtensionTest, RowsAndColumnsOfAGrid) {
  // A row fixes the second index and walks the first, giving 1, 11, 21; a column fixes the first
  // and walks the second. Valid rows are thus 0 and 1, and valid columns 0 to 2.
  EXPECT_EQ(ArrayExtension::GetRow(SmallGrid{}, 1), (std::vector<int>{1, 11, 21}));
  EXPECT_EQ(ArrayExtension::GetColumn(SmallGrid{}, 2), (std::vector<int>{20, 21}));
  EXPECT_THROW(ArrayExtension::GetRow(SmallGrid{}, 2), std::out_of_range);
  try {
    ArrayExtension::GetColumn(SmallGrid{}, 3);
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Row Index Out of Range");
  }
}

TEST(ArrayExtensionTest, ConcatNamesTheAbsentArgument) {
  std::vector<int> a{1}, b{2, 3};
  EXPECT_EQ(ArrayExtension::Concat(a, b), (std::vector<int>{1, 2, 3}));
  try {
    // The element type is spelled out because it cannot be deduced from nullptr. The exception's
    // text is the name of the absent parameter, here the second one.
    ArrayExtension::Concat<int>(&a, nullptr);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "y");
  }
}

struct Marker : Engine::Component {};

TEST(ExtensionsComponentTest, GetChildOrCloneCopiesTheFirstElementUntilTheIndexExists) {
  Testing::TestWorld t;
  auto* holder = Engine::GameObject::Create("holder");
  auto* list = Engine::GameObject::Create("list", holder);
  Marker* first = Engine::GameObject::Create("item", list)->AddComponent<Marker>();
  Engine::GameObject::Create("item", list)->AddComponent<Marker>();
  int copies = 0;
  // The helper leaves copying to its caller, so the test can count the copies and choose their
  // parent.
  ExtensionsComponent::Copier<Marker> copy = [&](Marker& original, Engine::GameObject* parent) {
    ++copies;
    return Engine::GameObject::Create(original.gameObject().GetName(), parent)->AddComponent<Marker>();
  };
  auto* owner = list->AddComponent<Marker>();  // self: the list's own marker comes first
  std::optional<std::vector<Marker*>> cached;
  // A negative index returns null but still fills the empty cache: the owner's own marker followed
  // by the two items.
  EXPECT_EQ(ExtensionsComponent::GetChildOrClone<Marker>(*owner, -1, cached, copy), nullptr);
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->size(), 3u);

  // The owner's marker is left out so that an item stands first and serves as the original. Index
  // 4 needs five entries and two exist, hence three copies.
  std::optional<std::vector<Marker*>> two = std::vector<Marker*>{first, cached->at(2)};
  Marker* got = ExtensionsComponent::GetChildOrClone<Marker>(*owner, 4, two, copy);
  EXPECT_EQ(copies, 3);
  ASSERT_EQ(two->size(), 5u);
  EXPECT_EQ(got, two->at(4));
  EXPECT_EQ(got->transform().parent(), &list->transform());
  EXPECT_EQ(ExtensionsComponent::GetChildOrClone<Marker>(*owner, 1, two, copy), two->at(1));
}

TEST(ExtensionsObjectTest, SetNamePostfixReplacesTheLastBracketedPart) {
  Testing::TestWorld t;
  auto* coin = Engine::GameObject::Create("Coin(3)");
  // The last bracketed part is cut off before the new one is added, so repeated calls do not pile
  // up. An empty postfix leaves no brackets behind.
  ExtensionsObject::SetNamePostfix(*coin, "4");
  EXPECT_EQ(coin->GetName(), "Coin(4)");
  ExtensionsObject::SetNamePostfix(*coin, "");
  EXPECT_EQ(coin->GetName(), "Coin");
  // Brackets at the very start are the whole name, not a postfix, so they stay and the new part is
  // appended.
  auto* bare = Engine::GameObject::Create("(3)");
  ExtensionsObject::SetNamePostfix(*bare, "x");
  EXPECT_EQ(bare->GetName(), "(3)(x)");
}

TEST(ExtensionsTransformTest, FindWalksAPathOfChildren) {
  Testing::TestWorld t;
  auto* root = Engine::GameObject::Create("root");
  auto* a = Engine::GameObject::Create("a", root);
  Marker* deep = Engine::GameObject::Create("b", a)->AddComponent<Marker>();
  EXPECT_EQ(ExtensionsTransform::Find<Marker>(root->transform(), "a/b"), deep);
  // Null has two causes: here the child exists but carries no Marker, while on the next line no
  // child has that name.
  EXPECT_EQ(ExtensionsTransform::Find<Marker>(root->transform(), "a"), nullptr);
  EXPECT_EQ(ExtensionsTransform::Find<Marker>(root->transform(), "c"), nullptr);
}

TEST(ExtensionsEventTest, AddListenerCallsAtOnceWithTheInitialValue) {
  Kestrova::Helpers::Events::EventInt event;
  std::vector<int> got;
  ExtensionsEvent::AddListener<int>(
      &event, [&](int v) { got.push_back(v); }, 7);
  event.Invoke(8);
  EXPECT_EQ(got, (std::vector<int>{7, 8}));
  // Without an event the callback still receives its initial value, and the returned 0 says that
  // nothing was registered. The cast gives the bare null a type to deduce from.
  EXPECT_EQ(ExtensionsEvent::AddListener(
                static_cast<Kestrova::Helpers::Events::EventInt*>(nullptr), [&](int v) { got.push_back(v); }, 9),
            0u);
  EXPECT_EQ(got.back(), 9);
}

TEST(ExtensionsVectorTest, RotateTowardsTurnsAndGrowsByAtMostTheLimits) {
  // The vectors are 90 degrees apart with lengths 1 and 2. The turn stops at the limit of 45
  // degrees and the length at 1 + 0.5.
  Engine::Vector2 r = ExtensionsVector::RotateTowards({1, 0}, {0, 2}, Engine::Mathf::PI / 4, 0.5f);
  EXPECT_NEAR(std::atan2(r.y, r.x), Engine::Mathf::PI / 4, 1e-5);
  EXPECT_NEAR(r.Magnitude(), 1.5f, 1e-5);
  // Across ±π the short way round is taken.
  Engine::Vector2 wrap = ExtensionsVector::RotateTowards({-1, 0.01f}, {-1, -0.01f}, 1.0f, 0.0f);
  EXPECT_LT(wrap.x, 0);
}

TEST(ExtensionsVectorTest, ComponentHelpers) {
  EXPECT_EQ(ExtensionsVector::Div({2, 4, 9}, Engine::Vector3Int(2, 4, 3)), Engine::Vector3(1, 1, 3));
  // SubZ subtracts nothing: it takes x and y from the vector and 3 as the new z.
  EXPECT_EQ(ExtensionsVector::SubZ(Engine::Vector2(1, 2), 3), Engine::Vector3(1, 2, 3));
  // Alpha counts as a fourth component: 1 + 0 + 0 + 0.5.
  EXPECT_FLOAT_EQ(ExtensionsVector::ManhattanDistance(Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 0, 0.5f)), 1.5f);
  EXPECT_FLOAT_EQ(ExtensionsVector::ManhattanDistance(Engine::Vector3(1, 2, 3), Engine::Vector3(0, 0, 0)), 6.0f);
}

TEST(ExtensionsListTest, ShuffleKeepsTheElementsAndRandomOfNothingIsEmpty) {
  Engine::Random::InitState(11);
  std::vector<int> values{1, 2, 3, 4, 5, 6};
  ExtensionsList::Shuffle(values);
  std::vector<int> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // An empty list yields a default-constructed element instead of an error.
  EXPECT_EQ(ExtensionsList::GetRandom(std::vector<std::string>{}), "");
}

enum class Flags { None = 0, A = 1, B = 2, C = 4 };

TEST(ExtentionsTest, FlagsVectorsAndColours) {
  Flags f = Extentions::AddFlag(Flags::A, Flags::C);
  EXPECT_TRUE(Extentions::HasFlag(f, Flags::C));
  // The flags are A and C, that is 5. Against 6 they share bit 4 but lack bit 2, and HasFlag wants
  // every requested bit.
  EXPECT_FALSE(Extentions::HasFlag(f, static_cast<Flags>(6)));
  EXPECT_EQ(Extentions::RemoveFlag(f, Flags::A), Flags::C);
  EXPECT_EQ(Extentions::ToogleFlag(f, Flags::B), static_cast<Flags>(7));
  // Conversion cuts towards zero; rounding down would turn -1.7 into -2.
  EXPECT_EQ(Extentions::ToVector2Int({-1.7f, 2.9f}), Engine::Vector2Int(-1, 2));
  EXPECT_EQ(Extentions::SetY(Engine::Vector3(1, 2, 3), 9), Engine::Vector3(1, 9, 3));
  std::vector<float> rgb{0.1f, 0.2f, 0.3f};
  EXPECT_EQ(Extentions::SetRGB(Engine::Color(1, 1, 1, 0.5f), rgb), Engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
  EXPECT_THROW(Extentions::SetRGB(Engine::Color(), std::vector<float>{1}), std::out_of_range);
  std::vector<int> empty;
  // The overloads treat emptiness differently: the span form returns a default value, the vector
  // form throws.
  EXPECT_EQ(Extentions::GetFirst<int>(std::span<const int>(empty)), 0);
  EXPECT_THROW(Extentions::GetFirst(empty), std::out_of_range);
  EXPECT_EQ(Extentions::GetLast(std::vector<int>{1, 2}), 2);
}

TEST(ExtentionsTest, LivenessAndTemplates) {
  Testing::TestWorld t;
  auto* object = Engine::GameObject::Create("o");
  Engine::Ref<Engine::GameObject> ref(object);
  EXPECT_TRUE(Extentions::IsExist(object));
  EXPECT_FALSE(Extentions::IsItAPrefab(object));
  Engine::Destroy(object);
  t.Step();
  // Liveness is asked through the reference, because the raw pointer must not be relied on once
  // the object has been destroyed.
  EXPECT_FALSE(Extentions::IsExist(ref.Get()));
  EXPECT_FALSE(Extentions::IsExist(nullptr));
}

TEST(QuaternionExtensionTest, RotateAroundAnAxisKeepsTheOtherParts) {
  Engine::Quaternion old(0.1f, 0.2f, 0.3f, 0.9f);
  Engine::Quaternion q = QuaternionExtension::RotateAround(old, 90, {0, 1, 0});
  EXPECT_EQ(q.x, old.x);
  EXPECT_EQ(q.z, old.z);
  // A quaternion stores half the angle, so 90 degrees about y gives the sine and cosine of 45
  // degrees.
  EXPECT_NEAR(q.y, std::sin(Engine::Mathf::PI / 4), 1e-6);
  EXPECT_NEAR(q.w, std::cos(Engine::Mathf::PI / 4), 1e-6);
}

TEST(UtilitiesTest, BehindAndRounding) {
  Testing::TestWorld t;
  auto* eye = Engine::GameObject::Create("eye");
  auto* target = Engine::GameObject::Create("target");
  target->transform().SetPosition({0, 0, -5});
  EXPECT_TRUE(
      Utilities::Extensions::TransformExtensions::IsTargetTransformBehind(eye->transform(), target->transform()));
  target->transform().SetPosition({0, 0, 5});
  EXPECT_FALSE(
      Utilities::Extensions::TransformExtensions::IsTargetTransformBehind(eye->transform(), target->transform()));
  // Halves go to the even neighbour, so 1.5 and 2.5 both become 2. In the next check 0.125, which
  // a float holds exactly, is a true tie as well and becomes 0.12.
  EXPECT_EQ(Utilities::Extensions::Vector3Extensions::Round({1.5f, 2.5f, -0.5f}), Engine::Vector3(2, 2, -0.0f));
  EXPECT_EQ(Utilities::Extensions::Vector3Extensions::Round({0.125f, 1.234f, 0}, 2), Engine::Vector3(0.12f, 1.23f, 0));
}

TEST(ConstantsTest, SharedValuesAndWaits) {
  EXPECT_EQ(Kestrova::Helpers::Const::UnitRect, Engine::Rect(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(Kestrova::Helpers::Const::Golden * Kestrova::Helpers::Const::GoldenInv, 1.0f);
  EXPECT_EQ(Kestrova::Helpers::WaitFor::Second.seconds, 1.0);
}

}  // namespace
