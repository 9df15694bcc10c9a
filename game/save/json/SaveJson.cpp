/*
 * Turns the save records into tagged JSON and back. Each record type has a Tag, a Write that
 * builds a node starting with "$type", and a Read that checks the node through an ObjectReader and
 * then fills the record member by member. Damage is handled on two levels: a wrong structure or
 * tag throws SaveFormatError and ends the whole read, while a single bad value is listed in the
 * shared FieldProblems and its field keeps what it had. Writing has one level: a number that is
 * not finite throws SaveWriteError.
 */
#include "game/save/json/SaveJson.h"

#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "engine/json/LimitedJson.h"

namespace CoreScripts::Saves {

using namespace PlayerData::SaveModels;
using namespace PlayerData::SaveModels::PlayerDatas;
using TimeManagement::Core::Saves::TimerObject;
using TimeManagement::Core::Saves::TimersData;

// The reader restores the timer state that only the timer itself may change while running.
struct TimerStateAccess {
  static void Set(TimerObject& timer, double pauseTime, bool isDone, bool isPause) {
    timer.pauseTime = pauseTime;
    timer.isDone = isDone;
    timer.isPause = isPause;
  }
};

namespace {

constexpr const char* kTypeMember = "$type";
constexpr const char* kValuesMember = "$values";

// For example, "Int32[]" becomes "Int32[], lawnslide". The result is compared as a whole on
// reading, so changing the suffix or a name makes stored saves unreadable.
std::string RecordTag(std::string_view qualifiedName) { return std::string(qualifiedName) + ", lawnslide"; }

// Lets the reader tell a tag it has never heard of from a known one in the wrong place. A new
// record type must be added here, or its own objects are refused as unknown.
const std::set<std::string>& KnownTags() {
  static const std::set<std::string> tags = {
      TaggedJson<SaveData>::Tag(),
      TaggedJson<MoneyBoxData>::Tag(),
      TaggedJson<PlayerResourcesData>::Tag(),
      TaggedJson<PlayerProgressData>::Tag(),
      TaggedJson<PlayerStatisticData>::Tag(),
      TaggedJson<TimersData>::Tag(),
      TaggedJson<TimerObject>::Tag(),
      TimerListTag(),
      IntArrayTag(),
  };
  return tags;
}

// For damage that leaves no sensible value to keep. It abandons the whole read, unlike
// ObjectReader::Problem, which notes a bad value and lets reading go on.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw SaveFormatError(where + ": " + what);
}

Json Tagged(const std::string& tag) {
  Json node = Json::object();
  // The tag goes in before any other member, because ObjectReader accepts an object only when
  // "$type" comes first.
  node[kTypeMember] = tag;
  return node;
}

Json Finite(double value, const char* member) {
  // JSON has no notation for NaN or infinity, and the library would write null in their place. The
  // next read would then refuse that null and fall back to the default, so the write stops here
  // instead.
  if (!std::isfinite(value))
    throw SaveWriteError(std::string("Save member ") + member + " holds a number that is not finite");
  return value;
}

// One object of the stored text, checked against the record expected at its place.
class ObjectReader {
 public:
  ObjectReader(const Json& node, const std::string& expectedTag, std::string where, FieldProblems& problems)
      : node(node), where(std::move(where)), problems(problems) {
    // The where parameter has been moved from by now, so the messages use the member. The checks
    // build on each other: begin() may only be looked at once the node is known to be an object
    // that is not empty.
    if (!node.is_object()) Fail(this->where, "expected an object");
    if (node.empty() || node.begin().key() != kTypeMember) Fail(this->where, "\"$type\" must be the first member");
    const Json& tag = node.begin().value();
    if (!tag.is_string()) Fail(this->where, "\"$type\" is not a text");
    const auto& text = tag.get_ref<const std::string&>();
    // The unknown text is left out of the message. Past this check the tag equals an entry of
    // KnownTags(), so the next message can quote it.
    if (!KnownTags().contains(text)) Fail(this->where, "unknown type tag");
    if (text != expectedTag) Fail(this->where, "a " + text + " where a " + expectedTag + " belongs");
  }

  // The member's value, or null when it is absent.
  const Json* Member(const char* name) const {
    auto it = node.find(name);
    return it == node.end() ? nullptr : &*it;
  }
  // Paths grow by one name per level: if the root is "save", a bad coin count is reported at
  // "save.ResourcesData.MoneyBox.CoinsInMoneyBox".
  std::string Where(const char* name) const { return where + "." + name; }

  // A member of the wrong kind or range keeps its default; the problem is listed.
  void Problem(const std::string& at, const std::string& what) const { problems.push_back(at + ": " + what); }
  FieldProblems& Problems() const { return problems; }

  void Double(const char* name, double& field) const {
    // An absent member is not a problem: the field keeps its value and nothing is listed, so a
    // save that lacks a member still reads. Bool and Integer follow the same rule.
    if (const Json* value = Member(name)) {
      // Whole numbers pass too, so a stored 3 is read as 3.0.
      if (!value->is_number()) return Problem(Where(name), "expected a number");
      field = value->get<double>();
    }
  }
  void Bool(const char* name, bool& field) const {
    if (const Json* value = Member(name)) {
      if (!value->is_boolean()) return Problem(Where(name), "expected true or false");
      field = value->get<bool>();
    }
  }
  template <class Int>
  void Integer(const char* name, Int& field) const {
    if (const Json* value = Member(name)) {
      if (auto number = ReadInteger<Int>(*value, Where(name))) field = *number;
    }
  }
  // Reads a nested record in place. An absent section leaves the field alone; one with a wrong tag
  // or shape throws from the nested reader and ends the whole read, since only single values are
  // forgiven.
  template <class Record>
  void Section(const char* name, Record& field) const {
    const Json* value = Member(name);
    if (!value) return;
    // The game never writes a null section; one found is repaired to a default section so that
    // the rest of the save is kept.
    if (value->is_null()) {
      field = Record{};
      return;
    }
    TaggedJson<Record>::Read(*value, field, Where(name), problems);
  }

  // Nothing (and the problem listed) for a value that is not an Int.
  template <class Int>
  std::optional<Int> ReadInteger(const Json& value, const std::string& at) const {
    // Must be tested first, because is_number_integer() is also true for unsigned values. For a
    // 32-bit signed Int, 3000000000 comes this way, exceeds 2147483647 and falls through to the
    // range problem at the end.
    if (value.is_number_unsigned()) {
      auto number = value.get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return static_cast<Int>(number);
    } else if (value.is_number_integer()) {
      // Negative numbers arrive here. For an unsigned Int the lower bound is 0, so -1 is out of
      // range; for a 32-bit signed one it is accepted.
      auto number = value.get<std::int64_t>();
      // The upper bound is compared as unsigned so that it also holds for a 64-bit unsigned Int,
      // whose maximum does not fit in int64. Testing number <= 0 first keeps a negative value from
      // turning into a huge unsigned one in that cast.
      if (number >= static_cast<std::int64_t>(std::numeric_limits<Int>::min()) &&
          (number <= 0 ||
           static_cast<std::uint64_t>(number) <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())))
        return static_cast<Int>(number);
    } else {
      // Fractions, texts and null end here, and so does 5.0, which the parser keeps as a
      // floating-point number.
      Problem(at, "expected a whole number");
      return std::nullopt;
    }
    Problem(at, "number out of range");
    return std::nullopt;
  }

 private:
  const Json& node;
  std::string where;
  FieldProblems& problems;
};

// The elements of a "$type"/"$values" collection object.
const Json& CollectionValues(const Json& node, const std::string& tag, const std::string& where,
                             FieldProblems& problems) {
  // Constructing the reader checks the collection's own tag. The reader is local, but Member
  // points into node, so the returned reference lives as long as node does.
  ObjectReader reader(node, tag, where, problems);
  const Json* values = reader.Member(kValuesMember);
  if (!values || !values->is_array()) Fail(reader.Where(kValuesMember), "expected an array");
  return *values;
}

}  // namespace

const std::string& TimerListTag() {
  // Built on the first call, so KnownTags() can use it whatever the order in which static objects
  // are set up.
  static const std::string tag = RecordTag("List<TimeManagement.Core.Saves.TimerObject>");
  return tag;
}
const std::string& IntArrayTag() {
  static const std::string tag = RecordTag("Int32[]");
  return tag;
}

Json ParseSaveText(std::string_view text) {
  try {
    // The limit is 8 shifted left by 20 bits, that is 8 * 1048576 = 8388608 bytes.
    return Engine::ParseLimitedJson<Json>(text, {.maxBytes = std::size_t{8} << 20});
  } catch (const Json::parse_error& e) {
    // The parser's own message quotes the text it read; the reason and position are enough.
    throw SaveFormatError("malformed JSON at byte " + std::to_string(e.byte));
  } catch (const Json::out_of_range&) {
    // A number too large for a double (1e400) is not a parse_error but must fail the read too.
    throw SaveFormatError("malformed JSON: a number is out of range");
  }
}

// SaveData
const std::string& TaggedJson<SaveData>::Tag() {
  static const std::string tag = RecordTag("CoreScripts.PlayerData.SaveModels.SaveData");
  return tag;
}
// The member names are the stored format and must match those in Read. After a rename, the old
// member in existing saves would be ignored and the new one taken as absent, with no problem
// listed. If any part throws, the caller gets no node at all.
Json TaggedJson<SaveData>::Write(const SaveData& record) {
  Json node = Tagged(Tag());
  node["FirstSaveSynchronized"] = Finite(record.FirstSaveSynchronized, "FirstSaveSynchronized");
  node["LastSaveSynchronized"] = Finite(record.LastSaveSynchronized, "LastSaveSynchronized");
  node["SaveCount"] = record.SaveCount;
  node["ResourcesData"] = TaggedJson<PlayerResourcesData>::Write(record.ResourcesData);
  node["ProgressData"] = TaggedJson<PlayerProgressData>::Write(record.ProgressData);
  node["StatisticData"] = TaggedJson<PlayerStatisticData>::Write(record.StatisticData);
  node["TimersData"] = TaggedJson<TimersData>::Write(record.TimersData);
  return node;
}
// Fills the record as it goes, so an exception from a later section leaves the earlier members
// already replaced. A caller that catches SaveFormatError must not take the record for a complete
// save.
void TaggedJson<SaveData>::Read(const Json& node, SaveData& record, std::string where, FieldProblems& problems) {
  ObjectReader reader(node, Tag(), std::move(where), problems);
  reader.Double("FirstSaveSynchronized", record.FirstSaveSynchronized);
  reader.Double("LastSaveSynchronized", record.LastSaveSynchronized);
  // The accepted range comes from the type of the field, so changing that type also changes which
  // stored numbers are refused.
  reader.Integer("SaveCount", record.SaveCount);
  reader.Section("ResourcesData", record.ResourcesData);
  reader.Section("ProgressData", record.ProgressData);
  reader.Section("StatisticData", record.StatisticData);
  reader.Section("TimersData", record.TimersData);
}

// PlayerResourcesData
const std::string& TaggedJson<PlayerResourcesData>::Tag() {
  static const std::string tag = RecordTag("CoreScripts.PlayerData.SaveModels.PlayerDatas.PlayerResourcesData");
  return tag;
}
Json TaggedJson<PlayerResourcesData>::Write(const PlayerResourcesData& record) {
  Json node = Tagged(Tag());
  node["NoAds"] = record.NoAds;
  node["Diamonds"] = record.Diamonds;
  node["Money"] = Finite(record.Money, "Money");
  node["MoneyBox"] = TaggedJson<MoneyBoxData>::Write(record.MoneyBox);
  return node;
}
void TaggedJson<PlayerResourcesData>::Read(const Json& node, PlayerResourcesData& record, std::string where,
                                           FieldProblems& problems) {
  ObjectReader reader(node, Tag(), std::move(where), problems);
  reader.Bool("NoAds", record.NoAds);
  reader.Integer("Diamonds", record.Diamonds);
  reader.Double("Money", record.Money);
  // A money box with a wrong tag ends the read of the whole save, while a wrong value inside it
  // costs only that value.
  reader.Section("MoneyBox", record.MoneyBox);
}

// MoneyBoxData
const std::string& TaggedJson<MoneyBoxData>::Tag() {
  static const std::string tag = RecordTag("CoreScripts.PlayerData.SaveModels.MoneyBoxData");
  return tag;
}
Json TaggedJson<MoneyBoxData>::Write(const MoneyBoxData& record) {
  Json node = Tagged(Tag());
  node["Availability"] = record.Availability;
  node["TimeOfWorkingMoneyBox"] = Finite(record.TimeOfWorkingMoneyBox, "TimeOfWorkingMoneyBox");
  node["CoinsInMoneyBox"] = Finite(record.CoinsInMoneyBox, "CoinsInMoneyBox");
  node["X2IsUsed"] = record.X2IsUsed;
  return node;
}
void TaggedJson<MoneyBoxData>::Read(const Json& node, MoneyBoxData& record, std::string where,
                                    FieldProblems& problems) {
  ObjectReader reader(node, Tag(), std::move(where), problems);
  reader.Bool("Availability", record.Availability);
  reader.Double("TimeOfWorkingMoneyBox", record.TimeOfWorkingMoneyBox);
  reader.Double("CoinsInMoneyBox", record.CoinsInMoneyBox);
  reader.Bool("X2IsUsed", record.X2IsUsed);
}

// PlayerProgressData
const std::string& TaggedJson<PlayerProgressData>::Tag() {
  static const std::string tag = RecordTag("CoreScripts.PlayerData.SaveModels.PlayerDatas.PlayerProgressData");
  return tag;
}
Json TaggedJson<PlayerProgressData>::Write(const PlayerProgressData& record) {
  Json node = Tagged(Tag());
  node["currentLevel"] = record.currentLevel;
  return node;
}
void TaggedJson<PlayerProgressData>::Read(const Json& node, PlayerProgressData& record, std::string where,
                                          FieldProblems& problems) {
  ObjectReader reader(node, Tag(), std::move(where), problems);
  reader.Integer("currentLevel", record.currentLevel);
}

// PlayerStatisticData
const std::string& TaggedJson<PlayerStatisticData>::Tag() {
  static const std::string tag = RecordTag("CoreScripts.PlayerData.SaveModels.PlayerDatas.PlayerStatisticData");
  return tag;
}
Json TaggedJson<PlayerStatisticData>::Write(const PlayerStatisticData& record) {
  Json node = Tagged(Tag());
  node["IsFirstPlay"] = record.IsFirstPlay;
  node["Session"] = record.Session;
  return node;
}
void TaggedJson<PlayerStatisticData>::Read(const Json& node, PlayerStatisticData& record, std::string where,
                                           FieldProblems& problems) {
  ObjectReader reader(node, Tag(), std::move(where), problems);
  reader.Bool("IsFirstPlay", record.IsFirstPlay);
  reader.Integer("Session", record.Session);
}

// TimersData
const std::string& TaggedJson<TimersData>::Tag() {
  static const std::string tag = RecordTag("TimeManagement.Core.Saves.TimersData");
  return tag;
}
Json TaggedJson<TimersData>::Write(const TimersData& record) {
  Json node = Tagged(Tag());
  Json list = Tagged(TimerListTag());
  Json values = Json::array();
  // Empty pointers are skipped and the list closes up: A, null, B is stored as A, B. Positions in
  // the list can therefore change between a save and the next load.
  for (const auto& timer : record.Timers)
    if (timer) values.push_back(TaggedJson<TimerObject>::Write(*timer));
  list[kValuesMember] = std::move(values);
  node["Timers"] = std::move(list);
  node["SaveTime"] = Finite(record.SaveTime, "SaveTime");
  return node;
}
void TaggedJson<TimersData>::Read(const Json& node, TimersData& record, std::string where, FieldProblems& problems) {
  ObjectReader reader(node, Tag(), std::move(where), problems);
  if (const Json* list = reader.Member("Timers")) {
    // Stored timers replace those in the record and are not added to them. A null list leaves the
    // record without timers, while an absent member leaves its timers as they were.
    record.Timers.clear();
    if (!list->is_null()) {
      const Json& values = CollectionValues(*list, TimerListTag(), reader.Where("Timers"), problems);
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].is_null()) continue;  // never written; dropped rather than kept as a hole
        auto timer = std::make_shared<TimerObject>();
        // The index in the path counts the stored elements, nulls included: in [null, T] a problem
        // of T is reported at "Timers[1]", although T becomes the first timer of the record.
        TaggedJson<TimerObject>::Read(values[i], *timer, reader.Where("Timers") + "[" + std::to_string(i) + "]",
                                      problems);
        record.Timers.push_back(std::move(timer));
      }
    }
  }
  reader.Double("SaveTime", record.SaveTime);
}

// TimerObject
const std::string& TaggedJson<TimerObject>::Tag() {
  static const std::string tag = RecordTag("TimeManagement.Core.Saves.TimerObject");
  return tag;
}
Json TaggedJson<TimerObject>::Write(const TimerObject& record) {
  Json node = Tagged(Tag());
  // The enumerator is stored as its number, so renumbering the enum would change the meaning of
  // timers in existing saves.
  node["TypeTimer"] = static_cast<std::int32_t>(record.TypeTimer);
  node["TimeStart"] = Finite(record.TimeStart, "TimeStart");
  node["TimeEnd"] = Finite(record.TimeEnd, "TimeEnd");
  // Having no properties and having an empty list are kept apart: the first is stored as null, the
  // second as a tagged object with an empty "$values", and each is read back as it was.
  if (record.TimerProperties) {
    Json array = Tagged(IntArrayTag());
    array[kValuesMember] = *record.TimerProperties;
    node["TimerProperties"] = std::move(array);
  } else {
    node["TimerProperties"] = nullptr;
  }
  node["PauseTime"] = Finite(record.PauseTime(), "PauseTime");
  node["IsDone"] = record.IsDone();
  node["IsPause"] = record.IsPause();
  return node;
}
void TaggedJson<TimerObject>::Read(const Json& node, TimerObject& record, std::string where, FieldProblems& problems) {
  ObjectReader reader(node, Tag(), std::move(where), problems);
  // Starts from the record's present type, so an absent or refused number leaves the type
  // unchanged.
  std::int32_t type = static_cast<std::int32_t>(record.TypeTimer);
  reader.Integer("TypeTimer", type);
  record.TypeTimer = static_cast<TimeManagement::Core::TypeTimer>(type);
  reader.Double("TimeStart", record.TimeStart);
  reader.Double("TimeEnd", record.TimeEnd);
  if (const Json* array = reader.Member("TimerProperties")) {
    // From here the properties are either read completely or absent: null, or a list with a bad
    // element, leaves none. Only a missing member keeps the earlier ones.
    record.TimerProperties.reset();
    if (!array->is_null()) {
      std::string at = reader.Where("TimerProperties");
      const Json& values = CollectionValues(*array, IntArrayTag(), at, problems);
      auto args = std::make_shared<std::vector<std::int32_t>>();
      // The loop also ends once args has been dropped. For [1, "x", 3] the problem at "[1]" is
      // listed, the 3 is never looked at, and the timer gets no properties.
      for (std::size_t i = 0; i < values.size() && args; ++i) {
        auto arg = reader.ReadInteger<std::int32_t>(values[i], at + "[" + std::to_string(i) + "]");
        if (arg)
          args->push_back(*arg);
        else
          args.reset();  // the arguments are read together or not at all
      }
      record.TimerProperties = std::move(args);
    }
  }
  // Applied, not dropped: otherwise a paused timer runs on and a finished one finishes again at
  // every launch.
  double pauseTime = record.PauseTime();
  bool isDone = record.IsDone(), isPause = record.IsPause();
  // The three locals start from the timer's present state, so a member that is absent or of the
  // wrong kind keeps its value when all three are set together below.
  reader.Double("PauseTime", pauseTime);
  reader.Bool("IsDone", isDone);
  reader.Bool("IsPause", isPause);
  TimerStateAccess::Set(record, pauseTime, isDone, isPause);
}

}  // namespace CoreScripts::Saves
