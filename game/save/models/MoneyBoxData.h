#pragma once
// A box that collects coins over time and can be doubled once per fill.
namespace CoreScripts::PlayerData::SaveModels {

struct MoneyBoxData {
  bool Availability = false;
  double TimeOfWorkingMoneyBox = 0.0;
  double CoinsInMoneyBox = 0.0;
  bool X2IsUsed = false;

  bool operator==(const MoneyBoxData&) const = default;
};

}  // namespace CoreScripts::PlayerData::SaveModels
