/*
 * Keeps the coin and diamond balances in two masked holders, loaded from the save section by the
 * constructor. Adding, removing and comparing work on the holders alone, so the section keeps its
 * old amounts until RefreshSaveMoney writes them back. Balance changes end by raising events,
 * after the holder has its new value, so a listener reads the new balance.
 */
#include "game/save/wrappers/PlayerResourcesDataWrapper.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas {

std::uint64_t ToUnsignedBalance(double balance) {
  double whole = std::trunc(balance);
  // Written as a negated comparison so that NaN, for which every comparison is false, also gives
  // 0.
  if (!(whole > 0)) return 0;
  // 2^64 is exactly representable; anything at or past it does not fit.
  if (whole >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(whole);
}

PlayerResourcesDataWrapper::PlayerResourcesDataWrapper(SaveModels::PlayerDatas::PlayerResourcesData& data)
    : playerResourcesData(&data), sCoins(data.Money), sDiamond(static_cast<double>(data.Diamonds)) {}

SaveModels::PlayerDatas::PlayerResourcesData& PlayerResourcesDataWrapper::Section() const {
  if (!playerResourcesData) throw std::logic_error("The resources data wrapper was disposed");
  return *playerResourcesData;
}

BaseScripts::SDouble& PlayerResourcesDataWrapper::Holder(TypeMoney typeGoods) {
  // Every type but Coin lands on the diamonds, so the callers test for Coin or Diamond before
  // asking.
  return typeGoods == TypeMoney::Coin ? sCoins : sDiamond;
}

std::uint64_t PlayerResourcesDataWrapper::Diamonds() const { return ToUnsignedBalance(sDiamond); }

void PlayerResourcesDataWrapper::AddMoney(double count, TypeMoney typeGoods, bool visual) {
  if (typeGoods == TypeMoney::Coin) {
    // With 10 coins, adding -25 gives |-15| = 15.
    sCoins = std::abs(sCoins + count);
  } else if (typeGoods == TypeMoney::Diamond) {
    // The saved count is unsigned: a diamond balance taken below zero stops at zero.
    double sum = sDiamond + count;
    sDiamond = sum > 0 ? sum : 0.0;
  }
  if (visual) AddMoneyEvent.Raise(count, typeGoods);
  ChangedMoneyValue.Raise(typeGoods);
}

bool PlayerResourcesDataWrapper::RemoveMoney(double count, TypeMoney typeGoods, bool visual, bool hardRemove) {
  if (hardRemove) {
    HardRemoveMoney(count, typeGoods, visual);
    return true;
  }
  // Another currency has no holder here: the removal still raises its events and returns true.
  if (typeGoods == TypeMoney::Coin || typeGoods == TypeMoney::Diamond) {
    BaseScripts::SDouble& holder = Holder(typeGoods);
    double balance = holder;
    if (!(count <= balance)) return false;  // more than the balance, or NaN
    holder = balance - count;
  }
  RaiseRemoved(count, typeGoods, visual);
  return true;
}

bool PlayerResourcesDataWrapper::RemoveMoney(const Data::PriceData& data, bool visual, bool hardRemove) {
  return RemoveMoney(data.Value, data.TypeMoney, visual, hardRemove);
}

void PlayerResourcesDataWrapper::HardRemoveMoney(double count, TypeMoney typeGoods, bool visual) {
  if (typeGoods == TypeMoney::Coin || typeGoods == TypeMoney::Diamond) {
    BaseScripts::SDouble& holder = Holder(typeGoods);
    // Taking 30 from a balance of 20 gives -10, which is stored as 0; the events still carry the
    // full 30.
    double rest = holder - count;
    holder = rest <= 0 ? 0.0 : rest;
  }
  RaiseRemoved(count, typeGoods, visual);
}

void PlayerResourcesDataWrapper::RaiseRemoved(double count, TypeMoney typeGoods, bool visual) {
  if (visual) RemoveMoneyEvent.Raise(count, typeGoods);
  ChangedMoneyValue.Raise(typeGoods);
}

bool PlayerResourcesDataWrapper::IsEnoughtMoney(double count, TypeMoney typeGoods) const {
  if (typeGoods == TypeMoney::Coin) return count <= sCoins;
  if (typeGoods == TypeMoney::Diamond) return count <= sDiamond;
  return true;
}

bool PlayerResourcesDataWrapper::IsEnoughtMoney(const Data::PriceData& data) const {
  return IsEnoughtMoney(data.Value, data.TypeMoney);
}

void PlayerResourcesDataWrapper::RefreshSaveMoney() {
  // Only the saved count is truncated: a holder at 7.9 saves 7 and goes on holding 7.9.
  Section().Diamonds = Diamonds();
  Section().Money = sCoins;
}

void PlayerResourcesDataWrapper::Dispose() {
  // Listeners are dropped before the balances are reset, and the reset raises nothing. From here
  // on Section() throws, and with it NoAds, SetNoAds and RefreshSaveMoney.
  AddMoneyEvent.Clear();
  RemoveMoneyEvent.Clear();
  ChangedMoneyValue.Clear();
  sCoins = BaseScripts::SDouble{};
  sDiamond = BaseScripts::SDouble{};
  playerResourcesData = nullptr;
}

}  // namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas
