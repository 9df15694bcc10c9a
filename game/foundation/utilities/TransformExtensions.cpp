#include "game/foundation/utilities/TransformExtensions.h"

#include <cfenv>
#include <cmath>

namespace Utilities::Extensions {
namespace {

float RoundHalfEven(float value, int places) {
  double scale = std::pow(10.0, places);
  // nearbyint follows the default rounding mode, which rounds halves to even.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

}  // namespace

Engine::Vector3 Vector3Extensions::Round(Engine::Vector3 thisVector, int decemicalPlaces) {
  return {RoundHalfEven(thisVector.x, decemicalPlaces), RoundHalfEven(thisVector.y, decemicalPlaces),
          RoundHalfEven(thisVector.z, decemicalPlaces)};
}

}  // namespace Utilities::Extensions
