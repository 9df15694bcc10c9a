#pragma once
// A collectible-product marker. No section of the save holds one yet.
#include <cstdint>

namespace CoreScripts::PlayerData::SaveModels::Collection {

struct CollectionItem {
  CollectionItem(std::int32_t idLine, std::int32_t idProduct) : IdLine(idLine), IdProduct(idProduct) {}

  std::int32_t IdLine;
  std::int32_t IdProduct;
  bool IsShowed = false;

  bool operator==(const CollectionItem&) const = default;
};

}  // namespace CoreScripts::PlayerData::SaveModels::Collection
