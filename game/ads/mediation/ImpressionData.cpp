#include "game/ads/mediation/ImpressionData.h"

#include <nlohmann/json.hpp>

namespace Kestrova {

std::string ImpressionData::JsonRepresentation() const {
  nlohmann::ordered_json json{
      {"adunit_id", AdUnitId},       {"adunit_name", AdUnitName}, {"adunit_format", AdUnitFormat},
      {"network_name", NetworkName}, {"currency", Currency},      {"precision", Precision},
  };
  json["publisher_revenue"] = PublisherRevenue ? nlohmann::ordered_json(*PublisherRevenue) : nlohmann::ordered_json();
  // Texts here may come from outside (ad unit ids, network names): replace invalid UTF-8 rather than throw.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Kestrova
