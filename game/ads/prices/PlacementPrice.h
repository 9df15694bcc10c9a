#pragma once
// One row of the price table: a placement ("ad unit|network", as the native mediation side names
// a loaded ad) and its price.
#include <string>

namespace Kestrova {

struct PlacementPrice {
  std::string Placement;
  float Price = 0;
};

}  // namespace Kestrova
