#pragma once
// The price of something: an amount in one currency. A value record, copied rather than shared.
#include "game/save/models/TypeMoney.h"

namespace CoreScripts::Data {

struct PriceData {
  PriceData() = default;
  PriceData(double value, Enums::TypeMoney typeMoney) : Value(value), TypeMoney(typeMoney) {}

  double Value = 0.0;
  Enums::TypeMoney TypeMoney = Enums::TypeMoney::Free;
};

}  // namespace CoreScripts::Data
