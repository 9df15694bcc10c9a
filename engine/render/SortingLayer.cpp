/*
 * Keeps the current world's ordered layer names and turns a layer position plus an order into a
 * single sort key.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {

int SortingLayerList::IndexOf(const std::string& name) const {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

const std::vector<std::string>& SortingLayer::layers() { return World::Current().Service<SortingLayerList>().names; }

void SortingLayer::SetLayers(std::vector<std::string> names) {
  if (names.empty()) throw std::invalid_argument("SortingLayer::SetLayers: the list is empty");
  // A set drops repeats, so a smaller count reveals one; the old list stays in place when this
  // throws.
  if (std::set<std::string>(names.begin(), names.end()).size() != names.size())
    throw std::invalid_argument("SortingLayer::SetLayers: a layer name is repeated");
  World::Current().Service<SortingLayerList>().names = std::move(names);
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
  return World::Current().Service<SortingLayerList>().IndexOf(name);
}

std::string SortingLayer::NameOf(int index) {
  const auto& names = layers();
  return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : std::string();
}

// Clamping keeps the bands apart: layer 0 ends at 32767, and layer 1 starts at 65536 - 32768 =
// 32768.
int SortKey(int layerIndex, int sortingOrder) { return layerIndex * 65536 + std::clamp(sortingOrder, -32768, 32767); }

}  // namespace Engine
