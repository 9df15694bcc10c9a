#pragma once
// The price text the publisher's server sends: entries separated by ';', each "key1|key2|price"
// (fields after the third ignored), the price a decimal number in the invariant format ("0.35",
// whatever the device's locale). The text comes from outside, so it is checked before anything
// in it is used:
//   - a text that is too long, holds control characters (other than tab and line breaks) or has
//     too many entries is rejected whole;
//   - an entry with fewer than three fields, a price that is not a finite number ≥ 0, or an
//     over-long key is skipped;
//   - a text in which no entry survives is rejected.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/prices/PlacementPrice.h"

namespace Kestrova::PlacementPriceText {

inline constexpr std::size_t MaxTextLength = 64 * 1024;
inline constexpr std::size_t MaxEntries = 1000;  // per text, and in the whole table
inline constexpr std::size_t MaxKeyLength = 256;

struct Parsed {
  std::vector<PlacementPrice> entries;  // in text order
  std::string rejection;                // why the text was rejected; empty when it was accepted
};

Parsed Parse(std::string_view text);
// A price field in the invariant format; nullopt unless the whole (trimmed) field is a finite
// number ≥ 0 that fits a float.
std::optional<float> ParsePrice(std::string_view field);
// Sets the price of rows with the same placement, appends the others (while the table has room).
// Returns how many new rows did not fit.
std::size_t Merge(std::vector<PlacementPrice>& table, const std::vector<PlacementPrice>& entries);

}  // namespace Kestrova::PlacementPriceText
