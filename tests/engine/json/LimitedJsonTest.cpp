/*
 * Checks that JSON text which is too long or too deeply nested is refused at the exact byte where
 * it passes the limit, and that other text parses as usual. The table cases go through the limit
 * check alone and then through the parser with the same limits, so the two must agree.
 */
#include <gtest/gtest.h>

#include "engine/json/LimitedJson.h"

namespace {

using Engine::JsonLimits;

// Nest(3) gives [[[1]]], so the depth is the number of opening brackets.
std::string Nest(std::size_t depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

struct LimitCase {
  const char* name;
  std::string text;
  JsonLimits limits;
  // Bytes count from 1, which leaves 0 free to mean no failure.
  std::size_t failsAtByte;  // 0: within the limits
  const char* reason;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class JsonLimitCases : public ::testing::TestWithParam<LimitCase> {};

TEST_P(JsonLimitCases, RefuseWhereTheLimitIsPassed) {
  const LimitCase& c = GetParam();
  auto error = Engine::JsonLimitError(c.text, c.limits);
  if (c.failsAtByte == 0) {
    EXPECT_FALSE(error) << error->what();
    EXPECT_NO_THROW(Engine::ParseLimitedJson(c.text, c.limits));
    return;
  }
  ASSERT_TRUE(error);
  EXPECT_EQ(error->byte, c.failsAtByte);
  EXPECT_EQ(Engine::JsonLimitReason(*error), c.reason);
  EXPECT_THROW(Engine::ParseLimitedJson<nlohmann::ordered_json>(c.text, c.limits), nlohmann::json::parse_error);
}

// With 64 levels allowed, the 65th bracket fails, at byte 65, even when 100000 follow. In the
// object case the fourth opening bracket is at byte 12.
INSTANTIATE_TEST_SUITE_P(
    LimitedJson, JsonLimitCases,
    ::testing::Values(
        LimitCase{"AtTheDepthLimit", Nest(64), {}, 0, ""},
        LimitCase{"OneLevelDeeper", Nest(65), {}, 65, "JSON nested deeper than 64 levels"},
        LimitCase{"ObjectsCountToo", R"({"a":{"b":[{}]}})", {.maxDepth = 3}, 12, "JSON nested deeper than 3 levels"},
        LimitCase{"BracketsInStringsAreText", R"(["[[[[\"{{{{", "\\"])", {.maxDepth = 1}, 0, ""},
        LimitCase{"AHundredThousandDeep", Nest(100000), {}, 65, "JSON nested deeper than 64 levels"},
        LimitCase{"AtTheSizeLimit", "[1,2]", {.maxBytes = 5}, 0, ""},
        LimitCase{"OneByteLarger", "[1,22]", {.maxBytes = 5}, 6, "JSON text larger than 5 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LimitedJson, TheDiscardingFormSaysWhyWithoutQuotingTheText) {
  std::string why;
  EXPECT_TRUE(Engine::ParseLimitedJsonOrDiscarded(Nest(100, "\"secret\""), {}, &why).is_discarded());
  EXPECT_EQ(why, "JSON nested deeper than 64 levels");
  EXPECT_TRUE(Engine::ParseLimitedJsonOrDiscarded("{\"secret\":", {}, &why).is_discarded());
  EXPECT_EQ(why, "not valid JSON");
  // ordered_json keeps the order of the text; plain json would sort "a" first.
  EXPECT_EQ(Engine::ParseLimitedJsonOrDiscarded<nlohmann::ordered_json>(R"({"b":1,"a":2})").begin().key(), "b");
}

TEST(LimitedJson, MalformedTextStillThrowsTheParsersOwnError) {
  try {
    Engine::ParseLimitedJson("[1,");
    FAIL();
  } catch (const nlohmann::json::parse_error& e) {
    // Limit errors have this same type, so only the wording tells the two apart.
    EXPECT_EQ(std::string(e.what()).find("input limit"), std::string::npos);
  }
}

}  // namespace
