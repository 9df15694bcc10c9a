/*
 * Turns a price text into rows in two stages: Parse checks and splits the text without touching a
 * table, and Merge applies the rows to one. A rejected result carries no entries.
 */
#include "game/ads/prices/PlacementPriceText.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "game/foundation/text/TextPieces.h"

namespace Kestrova::PlacementPriceText {

namespace {

using Utilities::Text::Split;
using Utilities::Text::Trim;

// Bytes are compared as unsigned, so UTF-8 bytes from 0x80 up pass instead of counting as negative
// values below 0x20.
bool HasControlCharacters(std::string_view text) {
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) return true;
  return false;
}

// For example "a|b|0.35|x" gives the key "a|b" and the price 0.35.
std::optional<PlacementPrice> ParseEntry(std::string_view piece) {
  std::vector<std::string_view> fields = Split(Trim(piece), '|');
  if (fields.size() < 3) return std::nullopt;
  std::optional<float> price = ParsePrice(fields[2]);
  if (!price) return std::nullopt;
  std::string key = std::string(fields[0]) + "|" + std::string(fields[1]);
  if (key.size() > MaxKeyLength) return std::nullopt;
  return PlacementPrice{std::move(key), *price};
}

}  // namespace

std::optional<float> ParsePrice(std::string_view field) {
  field = Trim(field);
  // from_chars accepts no leading plus sign, so one is removed here; "++1" still fails.
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  if (field.empty()) return std::nullopt;
  float value = 0;
  auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::general);
  // from_chars stops at the first character it cannot use: "0,35" yields 0 with ",35" left over,
  // and the end check refuses it.
  if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
  if (!std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

Parsed Parse(std::string_view text) {
  Parsed parsed;
  if (text.size() > MaxTextLength) {
    parsed.rejection = "longer than " + std::to_string(MaxTextLength) + " bytes";
    return parsed;
  }
  if (HasControlCharacters(text)) {
    parsed.rejection = "holds control characters";
    return parsed;
  }
  text = Trim(text);
  if (text.empty()) {
    parsed.rejection = "empty";
    return parsed;
  }
  for (std::string_view piece : Split(text, ';')) {
    std::optional<PlacementPrice> entry = ParseEntry(piece);
    if (!entry) continue;
    // Only valid entries count towards the limit; the 1001st discards the whole text.
    if (parsed.entries.size() == MaxEntries) {
      parsed.entries.clear();
      parsed.rejection = "more than " + std::to_string(MaxEntries) + " entries";
      return parsed;
    }
    parsed.entries.push_back(std::move(*entry));
  }
  if (parsed.entries.empty()) parsed.rejection = "no price entry";
  return parsed;
}

std::size_t Merge(std::vector<PlacementPrice>& table, const std::vector<PlacementPrice>& entries) {
  // The first row of each placement, so a merge stays linear however large both sides are.
  std::unordered_map<std::string, std::size_t> rows;
  // emplace keeps an existing key, so with duplicate rows the first is updated, the same one
  // PriceOf finds.
  for (std::size_t i = 0; i < table.size(); ++i) rows.emplace(table[i].Placement, i);
  std::size_t left = 0;
  for (const PlacementPrice& entry : entries) {
    if (auto same = rows.find(entry.Placement); same != rows.end()) {
      table[same->second].Price = entry.Price;
    } else if (table.size() < MaxEntries) {
      // Recording the new row lets a repeat in the same text update it: "a|b|1;a|b|2" ends as one
      // row priced 2.
      rows.emplace(entry.Placement, table.size());
      table.push_back(entry);
    } else {
      ++left;
    }
  }
  return left;
}

}  // namespace Kestrova::PlacementPriceText
