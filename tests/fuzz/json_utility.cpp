// The engine's JSON utility on a record with every kind of field it supports. A text is refused
// with a JsonError or read; what was read writes to a text that reads back to the same record.
#include <cmath>

#include "engine/json/JsonUtility.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace FuzzRecords {

enum class Kind { A = 0, B = 1 };

struct Inner {
  int count = 0;
  std::string name;
  bool operator==(const Inner&) const = default;
};
ENGINE_JSON_RECORD(Inner, count, name)

struct Record {
  bool flag = false;
  int number = 0;
  unsigned int unsignedNumber = 0;
  std::int64_t wide = 0;
  std::uint8_t small = 0;
  float ratio = 0.0f;
  double precise = 0.0;
  std::string text;
  Kind kind = Kind::A;
  std::vector<int> numbers;
  std::vector<std::string> texts;
  std::vector<Inner> inners;
  Inner inner;
  Engine::Vector2 position;
  Engine::Color color;
  bool operator==(const Record&) const = default;
};
ENGINE_JSON_RECORD(Record, flag, number, unsignedNumber, wide, small, ratio, precise, text, kind, numbers, texts,
                   inners, inner, position, color)

bool HasNan(const Record& r) {
  return std::isnan(r.ratio) || std::isnan(r.precise) || std::isnan(r.position.x) || std::isnan(r.position.y) ||
         std::isnan(r.color.r) || std::isnan(r.color.g) || std::isnan(r.color.b) || std::isnan(r.color.a);
}

}  // namespace FuzzRecords

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Engine::JsonUtility;
  std::string_view text = Fuzz::Text(data, size);
  try {
    (void)JsonUtility::Parse(text);
  } catch (const Engine::JsonParseError&) {
  }
  FuzzRecords::Record record;
  try {
    record = JsonUtility::FromJson<FuzzRecords::Record>(text);
  } catch (const Engine::JsonError&) {
    return 0;
  }
  FUZZ_CHECK(!FuzzRecords::HasNan(record));  // JSON has no NaN to read
  std::string written = JsonUtility::ToJson(record);
  FuzzRecords::Record again = JsonUtility::FromJson<FuzzRecords::Record>(written);
  FUZZ_CHECK(again == record);
  FUZZ_CHECK(JsonUtility::ToJson(again, true) == JsonUtility::ToJson(record, true));
  return 0;
}
