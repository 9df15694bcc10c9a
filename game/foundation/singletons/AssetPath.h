#pragma once
// The resource path of a type: its full dotted name with every '.' turned into '/'
// (GameLogic.LevelLogic.LevelLogicSettings → GameLogic/LevelLogic/LevelLogicSettings).
#include <algorithm>
#include <string>

#include "engine/core/TypeName.h"

namespace Kestrova::Helpers::Singletons {

template <class T>
const std::string& AssetPathOf() {
  static const std::string path = [] {
    std::string dotted = Engine::FullTypeName<T>();
    std::replace(dotted.begin(), dotted.end(), '.', '/');
    return dotted;
  }();
  return path;
}

}  // namespace Kestrova::Helpers::Singletons
