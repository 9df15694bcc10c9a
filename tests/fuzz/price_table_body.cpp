// The placement-price body (also what is kept in the preferences and read at the next start).
// An accepted text gives only entries within the limits; a rejected one gives none; merging
// keeps the table within its size, and merging the same entries again changes nothing.
#include <cmath>

#include "game/ads/prices/PlacementPriceText.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace Prices = Kestrova::PlacementPriceText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Prices::Parsed parsed = Prices::Parse(Fuzz::Text(data, size));
  if (!parsed.rejection.empty()) {
    FUZZ_CHECK(parsed.entries.empty());
    return 0;
  }
  FUZZ_CHECK(!parsed.entries.empty() && parsed.entries.size() <= Prices::MaxEntries);
  for (const Kestrova::PlacementPrice& entry : parsed.entries) {
    FUZZ_CHECK(std::isfinite(entry.Price) && entry.Price >= 0);
    FUZZ_CHECK(entry.Placement.size() <= Prices::MaxKeyLength);
    FUZZ_CHECK(entry.Placement.find('|') != std::string::npos);
  }
  // Merging is quadratic in the entries; large texts would slow the fuzzer down to a crawl.
  if (parsed.entries.size() > 100) return 0;
  std::vector<Kestrova::PlacementPrice> table;
  Prices::Merge(table, parsed.entries);
  FUZZ_CHECK(table.size() <= Prices::MaxEntries);
  std::vector<Kestrova::PlacementPrice> before = table;
  FUZZ_CHECK(Prices::Merge(table, parsed.entries) == 0);
  FUZZ_CHECK(table.size() == before.size());
  for (std::size_t i = 0; i < table.size(); ++i) FUZZ_CHECK(table[i].Placement == before[i].Placement);
  return 0;
}
