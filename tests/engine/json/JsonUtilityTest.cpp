/*
 * Checks how plain structs are written as JSON text and read back, and which error bad text
 * raises. The ENGINE_JSON_RECORD lines list each struct's fields, and that list is what both
 * JsonUtility and plain nlohmann json work from. Reading fills an object that already has values
 * and changes only the members found in the text, so the defaults in the structs below are part of
 * the checks. Text that is not JSON and JSON that does not fit the struct are reported as two
 * different error types.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonUtility.h"

using Engine::JsonParseError;
using Engine::JsonUtility;
using Engine::JsonValueError;

namespace JsonTests {

struct Settings {
  std::string currentVersion;
  bool soundsAreEnabled = true;
};
// Kept in the struct's own namespace, since nlohmann json finds conversions by argument-dependent
// lookup.
ENGINE_JSON_RECORD(Settings, currentVersion, soundsAreEnabled)

enum class Kind { None = 0, Coin = 1, Diamond = 2 };

struct Price {
  double Value = 0;
  Kind TypeMoney = Kind::None;
  bool operator==(const Price&) const = default;
};
ENGINE_JSON_RECORD(Price, Value, TypeMoney)

struct Everything {
  // Defaults such as 7, 0.5 and "x" let a member that was left alone be told apart from one that
  // was set to zero or emptied.
  int count = 7;
  std::uint32_t counter = 0;
  std::int64_t big = 0;
  float ratio = 0.5f;
  std::string name = "x";
  std::vector<int> numbers;
  std::vector<Price> prices;
  Engine::Vector3 position;
  Engine::Color tint = Engine::Color::White();
  bool operator==(const Everything&) const = default;
};
ENGINE_JSON_RECORD(Everything, count, counter, big, ratio, name, numbers, prices, position, tint)

}  // namespace JsonTests

namespace {

using JsonTests::Everything;
using JsonTests::Settings;

TEST(JsonUtilityTest, WritesFieldsInDeclarationOrder) {
  EXPECT_EQ(JsonUtility::ToJson(Settings{}), R"({"currentVersion":"","soundsAreEnabled":true})");
  EXPECT_EQ(JsonUtility::ToJson(Settings{"1.2", false}, true),
            "{\n    \"currentVersion\": \"1.2\",\n    \"soundsAreEnabled\": false\n}");
}

TEST(JsonUtilityTest, NestedRecordsListsEnumsAndMathValuesRoundTrip) {
  Everything e;
  e.count = -3;
  // Above the signed 32-bit limit of 2147483647, so it survives only if it is handled as unsigned.
  e.counter = 4000000000u;
  // This is 2^53 + 1, which a double cannot hold. A round trip through floating point would change
  // it.
  e.big = 9007199254740993LL;
  e.ratio = 0.1f;
  e.name = "Ёлка \"quoted\"";
  e.numbers = {1, 2, 3};
  e.prices = {{0.35, JsonTests::Kind::Coin}, {1.2, JsonTests::Kind::Diamond}};
  e.position = {1.5f, -2.0f, 0.25f};
  e.tint = {1, 0, 0, 0.5f};
  std::string text = JsonUtility::ToJson(e);
  // Widened to double, 0.1f would print as 0.10000000149011612. The writer uses the short form
  // that still reads back as the same float.
  EXPECT_NE(text.find(R"("ratio":0.1,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("prices":[{"Value":0.35,"TypeMoney":1},)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("position":{"x":1.5,"y":-2.0,"z":0.25})"), std::string::npos) << text;
  EXPECT_EQ(JsonUtility::FromJson<Everything>(text), e);
}

TEST(JsonUtilityTest, MissingMembersKeepTheirValuesAndNullReadsEmpty) {
  // Three rules in one text: null empties the string instead of keeping "x", the unknown "extra"
  // is skipped, and 5.0 is accepted for an int because it has no fraction.
  Everything e = JsonUtility::FromJson<Everything>(R"({"name":null,"extra":{"deep":[1]},"count":5.0})");
  EXPECT_EQ(e.name, "");
  EXPECT_EQ(e.count, 5);
  EXPECT_FLOAT_EQ(e.ratio, 0.5f);
  EXPECT_EQ(e.tint, Engine::Color::White());
  // Blank text gives a default object and is not a parse error.
  EXPECT_EQ(JsonUtility::FromJson<Everything>("  \n"), Everything{});

  Settings kept{"9", false};
  JsonUtility::FromJsonOverwrite(R"({"currentVersion":"10"})", kept);
  EXPECT_EQ(kept.currentVersion, "10");
  EXPECT_FALSE(kept.soundsAreEnabled);
}

struct BadText {
  const char* name;
  const char* text;
  bool parseError;  // else a value error
  const char* mentions;
};

class JsonUtilityErrorTest : public ::testing::TestWithParam<BadText> {};

TEST_P(JsonUtilityErrorTest, IsReportedWithItsKindAndPlace) {
  const BadText& c = GetParam();
  try {
    JsonUtility::FromJson<Everything>(c.text);
    ADD_FAILURE() << "no error for " << c.text;
  } catch (const JsonParseError& e) {
    // Each handler also checks the kind, so an error of the wrong type fails the case even if its
    // text matches.
    EXPECT_TRUE(c.parseError) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
  } catch (const JsonValueError& e) {
    EXPECT_FALSE(c.parseError) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
  }
}

// Places count from 1: the truncated text is 9 characters long, so its end is column 10.
// 3000000000 is past the int limit and 1e300 past the float limit of about 3.4e38. For a bad list
// element the message names the inner member, "Value".
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonUtilityErrorTest,
    ::testing::Values(BadText{"Truncated", R"({"count":)", true, "line 1, column 10"},
                      BadText{"TrailingComma", "{\"count\":1,\n}", true, "line 2, column 1"},
                      BadText{"NotAnObject", "[1,2]", false, "array"},
                      BadText{"TextForNumber", R"({"count":"5"})", false, "\"count\""},
                      BadText{"Fraction", R"({"count":2.5})", false, "\"count\""},
                      BadText{"PastInt", R"({"count":3000000000})", false, "\"count\""},
                      BadText{"NegativeUnsigned", R"({"counter":-1})", false, "\"counter\""},
                      BadText{"PastFloat", R"({"ratio":1e300})", false, "\"ratio\""},
                      BadText{"NumberForBool", R"({"soundsAreEnabled":1,"name":5})", false, "\"name\""},
                      BadText{"ObjectForList", R"({"numbers":{}})", false, "\"numbers\""},
                      BadText{"WrongElement", R"({"prices":[{"Value":"a"}]})", false, "\"Value\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonUtilityTest, InvalidUtf8IsReplacedInsteadOfFailing) {
  Settings s{std::string("bad\xff"), true};
  // The byte FF cannot occur in UTF-8, so it is written as EF BF BD, the replacement character
  // U+FFFD.
  EXPECT_EQ(JsonUtility::ToJson(s), "{\"currentVersion\":\"bad\xEF\xBF\xBD\",\"soundsAreEnabled\":true}");
}

TEST(JsonUtilityTest, RecordsAlsoWorkWithPlainNlohmannJson) {
  auto parsed = nlohmann::json::parse(R"({"Items":[{"Value":2.5,"TypeMoney":2}]})");
  auto prices = parsed["Items"].get<std::vector<JsonTests::Price>>();
  ASSERT_EQ(prices.size(), 1u);
  EXPECT_EQ(prices[0], (JsonTests::Price{2.5, JsonTests::Kind::Diamond}));
  nlohmann::json back = prices;
  // Plain nlohmann json sorts members by name, so TypeMoney comes before Value here, unlike in
  // ToJson.
  EXPECT_EQ(back.dump(), R"([{"TypeMoney":2,"Value":2.5}])");
}

}  // namespace
