#pragma once
// The stored text form of the save records: compact JSON where every object begins with "$type"
// (the record's namespace-qualified name, a comma, a blank and the module name) and every list or
// array is an object of "$type" and "$values". Doubles are written in their shortest round-trip
// form with a decimal point or exponent (-1.0, 2.5, 1e+20), whatever the locale.
//
// Reading is strict about shape and lenient about content: a tag outside the fixed table of save
// records, a tag of another record than the one expected at that place, or "$type" not first fails
// the whole read; a missing member keeps its default, an unknown one is ignored, and a null
// section is read as a default section. A member whose value is of the wrong kind or out of range
// (a negative count, text where a number belongs) fails the read too, unless the caller takes
// field problems: then that member alone keeps its default and the problem is listed.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/models/SaveData.h"

namespace CoreScripts::Saves {

// A stored text that is not the expected record; the message says where and what was wrong.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The writer refuses what it could not read back (a NaN or infinite number).
class SaveWriteError : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

using Json = nlohmann::ordered_json;

// "$.ResourcesData.Diamonds: number out of range": members read as their defaults.
using FieldProblems = std::vector<std::string>;

// One specialisation per save record, defined with the writer and reader.
template <class T>
struct TaggedJson;

// Type names a type, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define LAWNSLIDE_TAGGED_RECORD(Type)                                                             \
  template <>                                                                                     \
  struct TaggedJson<Type> {                                                                       \
    static const std::string& Tag();                                                              \
    static Json Write(const Type& record);                                                        \
    static void Read(const Json& node, Type& record, std::string where, FieldProblems& problems); \
  }
// NOLINTEND(bugprone-macro-parentheses)

LAWNSLIDE_TAGGED_RECORD(PlayerData::SaveModels::SaveData);
LAWNSLIDE_TAGGED_RECORD(PlayerData::SaveModels::MoneyBoxData);
LAWNSLIDE_TAGGED_RECORD(PlayerData::SaveModels::PlayerDatas::PlayerResourcesData);
LAWNSLIDE_TAGGED_RECORD(PlayerData::SaveModels::PlayerDatas::PlayerProgressData);
LAWNSLIDE_TAGGED_RECORD(PlayerData::SaveModels::PlayerDatas::PlayerStatisticData);
LAWNSLIDE_TAGGED_RECORD(TimeManagement::Core::Saves::TimersData);
LAWNSLIDE_TAGGED_RECORD(TimeManagement::Core::Saves::TimerObject);
#undef LAWNSLIDE_TAGGED_RECORD

// The fixed tag texts of the two collection types.
const std::string& TimerListTag();
const std::string& IntArrayTag();

template <class T>
std::string WriteTaggedJson(const T& record) {
  return TaggedJson<T>::Write(record).dump();
}

// Throws SaveFormatError.
Json ParseSaveText(std::string_view text);

// Throws SaveFormatError for a text of the wrong shape; for a member of the wrong kind or range
// too, unless `problems` is given (it then lists them, and each member keeps its default).
template <class T>
T ReadTaggedJson(std::string_view text, FieldProblems* problems = nullptr) {
  T record{};
  FieldProblems found;
  TaggedJson<T>::Read(ParseSaveText(text), record, "$", found);
  if (!found.empty() && !problems) throw SaveFormatError(found.front());
  if (problems) *problems = std::move(found);
  return record;
}

}  // namespace CoreScripts::Saves
