/*
 * Pins the text formats of the JSON helpers: dates, floats and three-part vectors as plain
 * strings, and lists of objects wrapped in one outer object. Bad input falls into two groups: some
 * of it gives a default value, in several cases with a log line, and some of it throws. A
 * LogCapture is made before the calls whose messages are checked, so it has to stand above them in
 * the test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "game/foundation/json/JsonArrayUtility.h"
#include "game/foundation/json/JsonParseHelper.h"

namespace {

using Utilities::JSON::DateTime;
using Utilities::JSON::JsonArrayUtility;
using Utilities::JSON::JsonParseHelper;

TEST(JsonParseHelper, DatesRoundTripWithOrWithoutQuotes) {
  DateTime date(2021, 3, 5, 7, 8, 9);
  EXPECT_EQ(JsonParseHelper::DateTimeToJson(date), "2021-03-05 07:08:09");
  EXPECT_EQ(JsonParseHelper::JsonToDateTime("2021-03-05 07:08:09"), date);
  EXPECT_EQ(JsonParseHelper::JsonToDateTime("\"2021-03-05 07:08:09\""), date);
  EXPECT_EQ(JsonParseHelper::DateTimeToJson(DateTime{}), "0001-01-01 00:00:00");
  // Fractions of the time parts are added; a date part that is no integer adds nothing.
  EXPECT_EQ(JsonParseHelper::JsonToDateTime("2021-xx-05 1.5:0:30"), DateTime(2021, 1, 5, 1, 30, 30));
  // Text after a second space is ignored. A day that the target month lacks is cut to its last
  // day, so 31 January plus one month is 28 February.
  EXPECT_EQ(JsonParseHelper::JsonToDateTime("2021-01-31 00:00:00 extra").AddMonths(1), DateTime(2021, 2, 28));
}

TEST(JsonParseHelper, UnreadableDatesGiveTheDefaultWithTheReason) {
  struct Case {
    const char* text;
    const char* reason;  // null: no message at all
  };
  for (Case c :
       {Case{"-1", nullptr}, Case{"", nullptr}, Case{"2021-03-05", "Unknown DateTime format"},
        Case{"2021-03 07:08:09", "Unknown YY-MM-DD format"}, Case{"2021-03-05 07:08", "Unknown HH:MM:SS format"}}) {
    // A new capture for each case keeps an error of one case out of the check that the silent
    // cases log nothing.
    Engine::LogCapture log;
    EXPECT_EQ(JsonParseHelper::JsonToDateTime(c.text), DateTime{}) << c.text;
    if (c.reason)
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("JsonToDateTime can't parse value: ") + c.reason));
    else
      EXPECT_TRUE(log.Lines().empty()) << c.text;
  }
  EXPECT_EQ(JsonParseHelper::JsonToDateTime(std::nullopt), DateTime{});
}

TEST(DateTime, YearAndMonthArithmeticOutsideTheRangeThrowsInsteadOfWrapping) {
  DateTime date(2021, 3, 5, 7, 8, 9);
  EXPECT_EQ(date.AddYears(-2020), DateTime(1, 3, 5, 7, 8, 9));
  // 2021 + 7978 is year 9999, and nine months after March is December, the last month in range.
  EXPECT_EQ(date.AddMonths(7978 * 12 + 9), DateTime(9999, 12, 5, 7, 8, 9));
  // 357913942 * 12 wraps a 32-bit int to 8, and 786432 months move chrono's 16-bit year a full turn.
  for (int years : {357913942, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 7979, -2021})
    EXPECT_THROW(date.AddYears(years), std::out_of_range) << years;
  // -24243 months from March 2021 is December of year 0, one month below the lowest allowed date.
  for (int months : {786432, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -24243})
    EXPECT_THROW(date.AddMonths(months), std::out_of_range) << months;
}

TEST(JsonParseHelper, RemoveContainersStripsOneLayerOfEachKindInOrder) {
  EXPECT_EQ(JsonParseHelper::RemoveContainers("([1,2,3])"), "1,2,3");
  // Round brackets are tried before square ones and not again afterwards, so here the square pair
  // goes and the round pair stays.
  EXPECT_EQ(JsonParseHelper::RemoveContainers("[(1,2,3)]"), "(1,2,3)");
  EXPECT_EQ(JsonParseHelper::RemoveContainers("\\/\"x\"/\\"), "x");
  // A lone quote can't be both ends of a pair, so it stays.
  EXPECT_EQ(JsonParseHelper::RemoveContainers("\""), "\"");
}

TEST(JsonParseHelper, FloatsAndVectorsUseTheInvariantFormat) {
  EXPECT_EQ(JsonParseHelper::Vector3ToJson({0.5f, 1, 0}), "0.5,1,0");
  EXPECT_EQ(JsonParseHelper::FloatToJson(1e20f), "1E+20");
  EXPECT_EQ(JsonParseHelper::FloatToJson(0.1f), "0.1");
  Engine::Vector3 v = JsonParseHelper::JsonToVector3("1.5,2,-3");
  EXPECT_EQ(v, Engine::Vector3(1.5f, 2, -3));
  EXPECT_EQ(JsonParseHelper::JsonToVector3("(1,2,3,4)"), Engine::Vector3(1, 2, 3));
  Engine::LogCapture log;
  EXPECT_EQ(JsonParseHelper::JsonToVector3("[1,2]"), Engine::Vector3::Zero());
  // The message shows the text after its brackets were taken off.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Can't Parse string \"1,2\" to Vector3"));

  EXPECT_EQ(JsonParseHelper::JsonToFloat(" 1,234.5 "), 1234.5f);
  EXPECT_EQ(JsonParseHelper::JsonToFloat("-2.5e-1"), -0.25f);
  // A number too large for a float gives 0 and doesn't throw, unlike text that is no number.
  EXPECT_EQ(JsonParseHelper::JsonToFloat("1e60"), 0.0f);
  EXPECT_THROW((void)JsonParseHelper::JsonToFloat("abc"), Utilities::JSON::FormatError);
  EXPECT_THROW((void)JsonParseHelper::JsonToFloat("0,5.1,2"), Utilities::JSON::FormatError);
  try {
    (void)JsonParseHelper::JsonToFloat(std::nullopt);
    FAIL();
  } catch (const Utilities::JSON::ArgumentNullError& e) {
    EXPECT_STREQ(e.what(), "JsonToFloat has null parameter");
  }
  EXPECT_THROW((void)JsonParseHelper::JsonToVector3(std::nullopt), Utilities::JSON::ArgumentNullError);
}

struct Item {
  int id = 0;
  std::string name;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Item, id, name)
  bool operator==(const Item&) const = default;
};

TEST(JsonArrayUtility, WrapsTheArrayInItems) {
  std::vector<Item> items{{1, "a"}, {2, "b"}};
  std::string text = JsonArrayUtility::ToJson(items);
  EXPECT_EQ(text, R"({"Items":[{"id":1,"name":"a"},{"id":2,"name":"b"}]})");
  EXPECT_EQ(JsonArrayUtility::FromJson<Item>(text), items);
  EXPECT_NE(JsonArrayUtility::ToJson(items, true).find("\n    \"Items\""), std::string::npos);
  EXPECT_TRUE(JsonArrayUtility::FromJson<Item>(R"({"Other":[]})").empty());
  EXPECT_TRUE(JsonArrayUtility::FromJson<Item>("").empty());

  Engine::LogCapture log;
  // A missing field is logged and gives an empty list, while text that isn't JSON at all throws
  // parse_error out of FromJson.
  EXPECT_TRUE(JsonArrayUtility::FromJson<Item>(R"({"Items":[{"id":1}]})").empty());  // "name" missing
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Velmor: JsonArrayUtility can't parse next message:"));
  EXPECT_THROW((void)JsonArrayUtility::FromJson<Item>("{oops"), nlohmann::json::parse_error);
}

}  // namespace
