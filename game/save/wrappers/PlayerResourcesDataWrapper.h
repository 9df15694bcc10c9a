#pragma once
// The player's currencies while the game runs. Both balances live in masked holders (a fresh
// mask on every change) and are copied back into the save section just before each save.
//
// Money rules:
//   AddMoney     Coin: |balance + count| (an addition below zero keeps the distance from zero);
//                Diamond: balance + count, never below 0; other currencies: no change.
//   RemoveMoney  Coin/Diamond: false (and nothing raised) when count is more than the balance or
//                not comparable with it; else the balance drops by count. hardRemove: drop by
//                count, a result ≤ 0 becomes 0, always true.
//   Events       AddMoneyEvent / RemoveMoneyEvent only when visual; ChangedMoneyValue always.
//   Diamonds     the balance truncated toward zero, clamped to the unsigned range (never wraps).
#include <cstdint>

#include "engine/core/Event.h"
#include "game/foundation/masked/SDouble.h"
#include "game/save/models/PlayerResourcesData.h"
#include "game/save/models/PriceData.h"

namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas {

class PlayerResourcesDataWrapper {
 public:
  using TypeMoney = Enums::TypeMoney;

  explicit PlayerResourcesDataWrapper(SaveModels::PlayerDatas::PlayerResourcesData& data);

  Engine::Event<double, TypeMoney> AddMoneyEvent;
  Engine::Event<double, TypeMoney> RemoveMoneyEvent;
  Engine::Event<TypeMoney> ChangedMoneyValue;

  bool NoAds() const { return Section().NoAds; }
  void SetNoAds(bool value) { Section().NoAds = value; }
  double Coins() const { return sCoins; }
  std::uint64_t Diamonds() const;

  void AddMoney(double count, TypeMoney typeGoods, bool visual = true);
  bool RemoveMoney(double count, TypeMoney typeGoods, bool visual = true, bool hardRemove = false);
  bool RemoveMoney(const Data::PriceData& data, bool visual = true, bool hardRemove = false);
  bool IsEnoughtMoney(double count, TypeMoney typeGoods) const;
  bool IsEnoughtMoney(const Data::PriceData& data) const;
  void RefreshSaveMoney();
  void Dispose();

 private:
  void HardRemoveMoney(double count, TypeMoney typeGoods, bool visual);
  void RaiseRemoved(double count, TypeMoney typeGoods, bool visual);
  SaveModels::PlayerDatas::PlayerResourcesData& Section() const;
  BaseScripts::SDouble& Holder(TypeMoney typeGoods);

  SaveModels::PlayerDatas::PlayerResourcesData* playerResourcesData;
  BaseScripts::SDouble sCoins;
  BaseScripts::SDouble sDiamond;
};

// A balance as an unsigned count: truncated toward zero; NaN and negatives give 0, values past
// the range the largest count.
std::uint64_t ToUnsignedBalance(double balance);

}  // namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas
