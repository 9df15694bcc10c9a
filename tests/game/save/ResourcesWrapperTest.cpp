/*
 * Checks the rules for changing balances in the wrappers over the save data.
 * PlayerResourcesDataWrapper takes its balances from a section, changes them through AddMoney and
 * RemoveMoney while raising events, and puts them back into the section in RefreshSaveMoney. A
 * table of cases covers the arithmetic, the refusals and the events; separate tests cover
 * fractions, conversion to unsigned, disposal and the money box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/save/wrappers/MoneyBoxDataWrapper.h"
#include "game/save/wrappers/PlayerResourcesDataWrapper.h"

namespace {

using CoreScripts::Data::PriceData;
using CoreScripts::Enums::TypeMoney;
using CoreScripts::PlayerData::SaveModels::MoneyBoxData;
using CoreScripts::PlayerData::SaveModels::PlayerDatas::PlayerResourcesData;
using namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas;

enum class Op { Add, Remove, HardRemove };

// One row of the table: starting balances, one operation, and the expected outcome.
// expectedVisualEvents counts the add and remove events, which depend on visual;
// expectedChangedEvents counts ChangedMoneyValue, which is raised even when visual is false.
struct MoneyCase {
  const char* name;
  double coins;
  std::uint64_t diamonds;
  Op op;
  double count;
  TypeMoney type;
  bool visual;
  bool expectedResult;
  double expectedCoins;
  std::uint64_t expectedDiamonds;
  int expectedVisualEvents;
  int expectedChangedEvents;
};

class MoneyRules : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyRules, ChangeBalancesAndRaiseEvents) {
  const MoneyCase& c = GetParam();
  PlayerResourcesData section;
  section.Money = c.coins;
  section.Diamonds = c.diamonds;
  PlayerResourcesDataWrapper wrapper(section);
  int visualEvents = 0, changedEvents = 0;
  wrapper.AddMoneyEvent.Add([&](double amount, TypeMoney type) {
    // The event carries the requested amount, not the real change: adding -8 to 5 diamonds
    // announces -8 although only 5 can go.
    EXPECT_EQ(amount, c.count);
    EXPECT_EQ(type, c.type);
    ++visualEvents;
  });
  // The amount is not compared here, unlike in the add listener.
  wrapper.RemoveMoneyEvent.Add([&](double, TypeMoney) { ++visualEvents; });
  wrapper.ChangedMoneyValue.Add([&](TypeMoney type) {
    EXPECT_EQ(type, c.type);
    ++changedEvents;
  });

  // Stays true for additions, whose rows therefore all expect true.
  bool result = true;
  if (c.op == Op::Add)
    wrapper.AddMoney(c.count, c.type, c.visual);
  else
    result = wrapper.RemoveMoney(c.count, c.type, c.visual, c.op == Op::HardRemove);

  EXPECT_EQ(result, c.expectedResult);
  EXPECT_EQ(wrapper.Coins(), c.expectedCoins);
  EXPECT_EQ(wrapper.Diamonds(), c.expectedDiamonds);
  EXPECT_EQ(visualEvents, c.expectedVisualEvents);
  EXPECT_EQ(changedEvents, c.expectedChangedEvents);
  // Writes the balances back, so the section can be compared with the same expected numbers.
  wrapper.RefreshSaveMoney();
  EXPECT_EQ(section.Money, c.expectedCoins);
  EXPECT_EQ(section.Diamonds, c.expectedDiamonds);
}

// Every ordering comparison with NaN is false, so no balance counts as enough for it and the
// removal is refused.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Coins and diamonds differ below zero. 5 coins plus -8 would be -3 and become 3, while 5 diamonds
// plus -8 stop at 0. A plain removal of 6 from 5 coins returns false and raises nothing, but a
// hard one takes what is there, ends at 0 and returns true.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyRules,
    ::testing::Values(
        MoneyCase{"AddCoins", 5, 0, Op::Add, 2.5, TypeMoney::Coin, true, true, 7.5, 0, 1, 1},
        MoneyCase{"AddBelowZeroCoinsKeepsTheDistance", 5, 0, Op::Add, -8, TypeMoney::Coin, true, true, 3, 0, 1, 1},
        MoneyCase{"AddNegativeDiamonds", 0, 10, Op::Add, -8, TypeMoney::Diamond, true, true, 0, 2, 1, 1},
        MoneyCase{"DiamondsNeverGoBelowZero", 0, 5, Op::Add, -8, TypeMoney::Diamond, true, true, 0, 0, 1, 1},
        MoneyCase{"FreeChangesNothingButIsAnnounced", 5, 5, Op::Add, 100, TypeMoney::Free, true, true, 5, 5, 1, 1},
        MoneyCase{"NotVisualStillRaisesChanged", 5, 0, Op::Add, 1, TypeMoney::Coin, false, true, 6, 0, 0, 1},
        MoneyCase{"RemoveAffordable", 5, 0, Op::Remove, 5, TypeMoney::Coin, true, true, 0, 0, 1, 1},
        MoneyCase{"RemoveTooMuchIsRefusedSilently", 5, 0, Op::Remove, 6, TypeMoney::Coin, true, false, 5, 0, 0, 0},
        MoneyCase{"RemoveNaNIsRefused", 5, 3, Op::Remove, kNaN, TypeMoney::Diamond, true, false, 5, 3, 0, 0},
        MoneyCase{"HardRemoveStopsAtZero", 5, 0, Op::HardRemove, 6, TypeMoney::Coin, true, true, 0, 0, 1, 1},
        MoneyCase{"HardRemoveDiamonds", 0, 9, Op::HardRemove, 4, TypeMoney::Diamond, false, true, 0, 5, 0, 1},
        MoneyCase{"RemoveFree", 1, 1, Op::Remove, 50, TypeMoney::Free, true, true, 1, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResourcesWrapper, FractionalDiamondsAreReportedAndSavedTruncated) {
  PlayerResourcesData section;
  section.Diamonds = 7;
  PlayerResourcesDataWrapper wrapper(section);
  // The balance is now 7.9. It is reported as 7, but the fraction still counts when paying: 7.9 is
  // affordable and 8 is not.
  wrapper.AddMoney(0.9, TypeMoney::Diamond);
  EXPECT_EQ(wrapper.Diamonds(), 7u);
  EXPECT_TRUE(wrapper.IsEnoughtMoney(7.9, TypeMoney::Diamond));
  EXPECT_FALSE(wrapper.IsEnoughtMoney(PriceData(8, TypeMoney::Diamond)));
  EXPECT_TRUE(wrapper.IsEnoughtMoney(1e300, TypeMoney::Free));
  EXPECT_TRUE(wrapper.RemoveMoney(PriceData(0.9, TypeMoney::Diamond)));
  wrapper.RefreshSaveMoney();
  EXPECT_EQ(section.Diamonds, 7u);
}

TEST(ResourcesWrapper, UnsignedBalanceNeverWraps) {
  EXPECT_EQ(ToUnsignedBalance(-3.5), 0u);
  EXPECT_EQ(ToUnsignedBalance(kNaN), 0u);
  EXPECT_EQ(ToUnsignedBalance(7.99), 7u);
  // 1e30 is beyond the 64-bit range, where a plain cast is undefined in C++, so the result is
  // capped at the maximum. Negative numbers and NaN become 0 for the same reason.
  EXPECT_EQ(ToUnsignedBalance(1e30), std::numeric_limits<std::uint64_t>::max());
  // This is 2^53, up to which a double holds every whole number exactly.
  EXPECT_EQ(ToUnsignedBalance(9007199254740992.0), 9007199254740992u);
}

TEST(ResourcesWrapper, BalancesAreMaskedAndReadBackExactly) {
  PlayerResourcesData section;
  section.Money = 0.1;
  PlayerResourcesDataWrapper wrapper(section);
  wrapper.AddMoney(0.2, TypeMoney::Coin);
  // Compared with the same sum and not with 0.3, because 0.1 + 0.2 in doubles is slightly more
  // than 0.3.
  EXPECT_EQ(wrapper.Coins(), 0.1 + 0.2);
  wrapper.RefreshSaveMoney();
  EXPECT_EQ(section.Money, 0.1 + 0.2);
  // After disposal a setter throws and the event has lost its listeners.
  wrapper.Dispose();
  EXPECT_THROW(wrapper.SetNoAds(true), std::logic_error);
  EXPECT_TRUE(wrapper.ChangedMoneyValue.Empty());
}

TEST(MoneyBoxWrapper, DoublingCountsLaterCoinsTwice) {
  MoneyBoxData box;
  MoneyBoxDataWrapper wrapper(box);
  wrapper.SetMoneyBoxAsAvailable();
  // Negative time is ignored, so only the 2.5 below is counted; the -3 coins are dropped in the
  // same way.
  wrapper.AddTimeOfWorking(-1);
  wrapper.AddTimeOfWorking(2.5);
  wrapper.AddCoins(-3);
  wrapper.AddCoins(10);
  // Doubles the 10 coins already collected to 20, and the single coin added next counts as 2,
  // which gives 22.
  wrapper.UseX2();
  wrapper.AddCoins(1);
  EXPECT_EQ(wrapper.GetTimeOfWorkingMoneyBox(), 2.5);
  EXPECT_EQ(wrapper.GetCoinsInMoneyBox(), 22);
  // Only the doubled half takes the -1, so 22 becomes 21 and not 20.
  wrapper.AddCoins(-1);  // the doubled half has no sign test
  EXPECT_EQ(wrapper.GetCoinsInMoneyBox(), 21);
  wrapper.ClearMoneyBox();
  // Clearing resets time, coins and doubling, but the box stays available.
  EXPECT_EQ(box, (MoneyBoxData{true, 0, 0, false}));
}

}  // namespace
