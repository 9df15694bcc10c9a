#pragma once
// The money box of a save section. The game itself never makes one.
#include "game/save/models/MoneyBoxData.h"

namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas {

class MoneyBoxDataWrapper {
 public:
  explicit MoneyBoxDataWrapper(SaveModels::MoneyBoxData& data) : moneyBoxData(data) {}

  // Empties the box; its availability stays.
  void ClearMoneyBox() {
    moneyBoxData.TimeOfWorkingMoneyBox = 0;
    moneyBoxData.CoinsInMoneyBox = 0;
    moneyBoxData.X2IsUsed = false;
  }
  double GetTimeOfWorkingMoneyBox() const { return moneyBoxData.TimeOfWorkingMoneyBox; }
  double GetCoinsInMoneyBox() const { return moneyBoxData.CoinsInMoneyBox; }
  bool IsX2Used() const { return moneyBoxData.X2IsUsed; }
  bool IsAvailable() const { return moneyBoxData.Availability; }

  void AddTimeOfWorking(double time) {
    if (time > 0) moneyBoxData.TimeOfWorkingMoneyBox += time;
  }
  // While doubled, every addition counts twice (the second time without the sign test).
  void AddCoins(double coins) {
    if (coins > 0) moneyBoxData.CoinsInMoneyBox += coins;
    if (moneyBoxData.X2IsUsed) moneyBoxData.CoinsInMoneyBox += coins;
  }
  void UseX2() {
    moneyBoxData.X2IsUsed = true;
    moneyBoxData.CoinsInMoneyBox *= 2;
  }
  void SetMoneyBoxAsAvailable() { moneyBoxData.Availability = true; }
  void Dispose() {}

 private:
  SaveModels::MoneyBoxData& moneyBoxData;
};

}  // namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas
