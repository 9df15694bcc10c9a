#pragma once
// The project's sorting layers: named bands of draw order. Renderers in a later layer draw over
// those in an earlier one whatever their sorting order; "Default" exists unless content replaces
// the list. The list belongs to the world (content sets it at start-up); the static facade reads
// the current world's.
#include <string>
#include <vector>

namespace Engine {

class SortingLayerList {
 public:
  std::vector<std::string> names{"Default"};
  // The position of the named layer; an unknown name counts as the first layer.
  int IndexOf(const std::string& name) const;
};

class SortingLayer {
 public:
  static const std::vector<std::string>& layers();
  // Throws std::invalid_argument for an empty list or a repeated name.
  static void SetLayers(std::vector<std::string> names);
  static int GetLayerValueFromName(const std::string& name);
  // The name at index, or "" outside the list.
  static std::string NameOf(int index);
};

// One int for the front end's draw order: layer first, then the order within it
// (clamped to the 16-bit range orders have).
int SortKey(int layerIndex, int sortingOrder);

}  // namespace Engine
