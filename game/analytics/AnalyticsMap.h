#pragma once
// The property maps of analytics calls: string keys to values of any type, kept in the order they
// were added. A plain map type rather than a JSON value, so a string argument can never be taken
// for a map.
#include <nlohmann/json.hpp>

namespace Kestrova::Analytics {

using AnalyticsMap = nlohmann::ordered_json::object_t;

inline AnalyticsMap NewAnalyticsMap() { return AnalyticsMap{}; }

}  // namespace Kestrova::Analytics
