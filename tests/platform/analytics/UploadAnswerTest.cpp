/*
 * Pins down how the outcome of one upload, given as plain values without a network, becomes a
 * decision about its batch: accepted, some events rejected, split or retried. A table covers the
 * decisions for a batch of five, and a separate test covers the reason text that comes with them.
 */
#include <gtest/gtest.h>

#include "platform/analytics/UploadAnswer.h"

namespace {

using Platform::Analytics::UploadAnswer;
using Kind = UploadAnswer::Kind;
using Engine::WebRequestResult;

struct JudgeCase {
  const char* name;
  WebRequestResult result;
  long status;
  const char* body;
  Kind kind;
  // Zero-based places in the batch, ascending and without repeats: "time":[3,1] and "price":[3]
  // together give 1 and 3 once each.
  std::vector<std::size_t> rejected;
};
void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }

class Judge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judge, TellsWhatToDoWithABatchOfFive) {
  const JudgeCase& c = GetParam();
  UploadAnswer answer = UploadAnswer::Judge(c.result, c.status, c.body, "Request timeout", 5);
  EXPECT_EQ(answer.kind, c.kind);
  EXPECT_EQ(answer.rejected, c.rejected);
}

constexpr auto Ok = WebRequestResult::Success;
constexpr auto Refused = WebRequestResult::ProtocolError;

// A 400 rejects events only when the body names at least one inside the batch; otherwise the whole
// batch is retried. For five events the valid places are 0 to 4, so 5, -1, 1.5, "2" and 99 are
// passed over and only the silenced 1 counts. A 429 stays a retry even though it names event 1.
INSTANTIATE_TEST_SUITE_P(
    UploadAnswer, Judge,
    ::testing::Values(
        JudgeCase{"Ok", Ok, 200, R"({"code":200})", Kind::Accepted, {}},
        JudgeCase{"AnyTwoHundred", Ok, 204, "", Kind::Accepted, {}},
        JudgeCase{"NamedEventsFromEveryList",
                  Refused,
                  400,
                  R"({"code":400,"events_with_invalid_fields":{"time":[3,1],"price":[3]},
                      "events_with_missing_fields":{"event_type":[0]},
                      "events_with_invalid_id_lengths":{"device_id":[4]},"silenced_events":[2]})",
                  Kind::Rejected,
                  {0, 1, 2, 3, 4}},
        JudgeCase{"IndicesOutsideTheBatchAreIgnored",
                  Refused,
                  400,
                  R"({"events_with_invalid_fields":{"time":[5,-1,1.5,"2",99]},"silenced_events":[1]})",
                  Kind::Rejected,
                  {1}},
        JudgeCase{"NothingNamedIsARetry", Refused, 400, R"({"code":400,"error":"Invalid API key"})", Kind::Retry, {}},
        JudgeCase{"NotJsonIsARetry", Refused, 400, "<html>bad gateway</html>", Kind::Retry, {}},
        JudgeCase{"TooLarge", Refused, 413, "", Kind::Split, {}},
        JudgeCase{"Throttled", Refused, 429, R"({"code":429,"throttled_events":[1]})", Kind::Retry, {}},
        JudgeCase{"ServerError", Refused, 503, "", Kind::Retry, {}},
        JudgeCase{"Unauthorised", Refused, 401, "", Kind::Retry, {}},
        JudgeCase{"NoAnswer", WebRequestResult::ConnectionError, 0, "", Kind::Retry, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UploadAnswer, ReasonIsOnePrintableShortLine) {
  // The doubled backslashes reach the JSON as escapes, so the line breaks become real only once
  // the body is parsed. The 500 letters force the reason to be shortened.
  UploadAnswer answer = UploadAnswer::Judge(
      WebRequestResult::ProtocolError, 400,
      R"({"error":")" + std::string("line one\\nforged [error] line\\r\\t") + std::string(500, 'x') + "\"}", "", 5);
  EXPECT_EQ(answer.reason.find('\n'), std::string::npos);
  EXPECT_EQ(answer.reason.find('\r'), std::string::npos);
  EXPECT_LT(answer.reason.size(), 220u);
  // With no answer from the server the transport's own error text is the reason; with neither text
  // nor body, the status number is.
  EXPECT_EQ(UploadAnswer::Judge(WebRequestResult::ConnectionError, 0, "", "Request timeout", 5).reason,
            "Request timeout");
  EXPECT_EQ(UploadAnswer::Judge(WebRequestResult::ProtocolError, 502, "", "", 5).reason, "HTTP status 502");
}

}  // namespace
