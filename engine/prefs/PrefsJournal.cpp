/*
 * Turns preference values into the text of the store's file and journal, and back. SetLine,
 * DeleteLine and DeleteAllLine write changes that Apply parses and replays into a map; Dump writes
 * such a map as a whole file, and Fold chains these steps to merge journal lines into file text.
 * StoredForm and ReadEntry are a matched pair, so a new form in one needs its counterpart in the
 * other.
 */
#include "engine/prefs/PrefsJournal.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/json/LimitedJson.h"

namespace Engine::PrefsJournal {
namespace {

using nlohmann::json;

json StoredForm(const Value& value) {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (auto* i = std::get_if<int>(&value)) return *i;
  return {{"float", std::get<float>(value)}};  // keeps 1.0f a float across a reload
}

// 16 MiB, applied to each journal line by itself and to the whole file text in Fold.
constexpr JsonLimits kLimits{.maxBytes = std::size_t{16} << 20};

}  // namespace

std::optional<Value> ReadEntry(const json& entry) {
  if (entry.is_string()) return entry.get<std::string>();
  // The parser holds non-negative integers as unsigned, so each kind is compared in its own 64-bit
  // type: 3000000000 is above 2147483647 and gives nothing.
  if (entry.is_number_integer()) {
    // An integer past int's range would come back as another number.
    if (entry.is_number_unsigned() ? entry.get<std::uint64_t>() > INT32_MAX
                                   : (entry.get<std::int64_t>() < INT32_MIN || entry.get<std::int64_t>() > INT32_MAX))
      return std::nullopt;
    return entry.get<int>();
  }
  // Points at the number inside {"float": x}, or else at the entry itself, where only a bare float
  // such as 1.5 passes.
  const json* number = &entry;
  if (entry.is_object() && entry.size() == 1 && entry.contains("float")) number = &entry["float"];
  if (!number->is_number() || (number == &entry && !entry.is_number_float())) return std::nullopt;
  // A number past float's range would come back as infinity, which the file cannot hold.
  double value = number->get<double>();
  if (!std::isfinite(static_cast<float>(value))) return std::nullopt;
  return static_cast<float>(value);
}

std::string SetLine(const std::string& key, const Value& value) {
  return json{{"k", key}, {"v", StoredForm(value)}}.dump() + "\n";
}
std::string DeleteLine(const std::string& key) { return json{{"d", key}}.dump() + "\n"; }
std::string DeleteAllLine() { return "{\"all\":true}\n"; }

bool Apply(const std::string& line, Values& values) {
  json change = ParseLimitedJsonOrDiscarded(line, kLimits);
  if (!change.is_object()) return false;
  if (change.size() == 2 && change.contains("k") && change["k"].is_string() && change.contains("v")) {
    auto value = ReadEntry(change["v"]);
    if (!value) return false;
    values[change["k"].get<std::string>()] = std::move(*value);
    return true;
  }
  if (change.size() == 1 && change.contains("d") && change["d"].is_string()) {
    values.erase(change["d"].get<std::string>());
    return true;
  }
  if (change.size() == 1 && change.value("all", false)) {
    values.clear();
    return true;
  }
  return false;
}

std::string Dump(const Values& values) {
  json doc = json::object();
  for (auto& [key, value] : values) doc[key] = StoredForm(value);
  return doc.dump(1);
}

std::string Fold(const std::optional<std::string>& file, const std::vector<std::string>& lines) {
  Values values;
  if (file) {
    json doc = ParseLimitedJsonOrDiscarded(*file, kLimits);
    if (doc.is_object())
      for (auto& [key, entry] : doc.items())
        if (auto value = ReadEntry(entry)) values[key] = std::move(*value);
  }
  // Order matters, as later lines override earlier ones: set a to 1, delete a, set a to 2 leaves
  // 2.
  for (const std::string& line : lines) Apply(line, values);
  return Dump(values);
}

}  // namespace Engine::PrefsJournal
