// How far a request has come, judged from its bytes before any worker takes it.
#include <gtest/gtest.h>

#include "platform/server/RequestHead.h"

namespace LocalServices {
namespace {

using State = RequestProgress::State;

// One request as far as it has arrived, and how it must be judged.
struct Arrival {
  const char* name;
  std::string bytes;
  State state;
};
// GoogleTest finds this by overload and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const Arrival& a, std::ostream* os) { *os << a.name; }

class RequestArrival : public ::testing::TestWithParam<Arrival> {};

TEST_P(RequestArrival, IsJudgedFromItsHead) {
  // The body limit is 100 bytes, so a declared length of 101 is the first one over it.
  EXPECT_EQ(InspectRequest(GetParam().bytes, 100).state, GetParam().state);
}

// BodyShort has 3 of its 5 bytes, with odd capitals and spaces around the number: a stricter
// reader would miss the length and call it complete. When Expect is present, the size is judged
// first, so 101 bytes are refused and not invited. HeadWithoutEnd has more than kMaxRequestHead
// bytes and no blank line.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestArrival,
    ::testing::Values(
        Arrival{"HeadUnfinished", "GET / HTTP/1.1\r\nHost: x\r\n", State::Incomplete},
        Arrival{"GetWhole", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", State::Complete},
        Arrival{"BodyShort", "POST / HTTP/1.1\r\ncontent-LENGTH:  5 \r\n\r\nabc", State::Incomplete},
        Arrival{"BodyWhole", "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcde", State::Complete},
        Arrival{"DeclaredTooLarge", "POST / HTTP/1.1\r\nContent-Length: 101\r\n\r\n", State::TooLarge},
        Arrival{"ExpectTooLarge", "POST / HTTP/1.1\r\nContent-Length: 101\r\nExpect: 100-continue\r\n\r\n",
                State::TooLarge},
        Arrival{"ExpectWithin", "POST / HTTP/1.1\r\nContent-Length: 5\r\nexpect: 100-Continue\r\n\r\n",
                State::Continue},
        // The worker reads and limits a chunked body; httplib answers a malformed length.
        Arrival{"Chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", State::Complete},
        Arrival{"MalformedLength", "POST / HTTP/1.1\r\nContent-Length: 5x\r\n\r\n", State::Complete},
        Arrival{"HeadWithoutEnd", "GET / HTTP/1.1\r\nX: " + std::string(kMaxRequestHead, 'a'), State::HeadTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

// The header's line break must go with it: an empty line left in its place would end the head
// there and make Content-Length part of the body.
TEST(RequestHeadTest, DroppingExpectLeavesTheRestOfTheRequest) {
  std::string bytes = "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n{}";
  DropExpectHeader(bytes);
  EXPECT_EQ(bytes, "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
}

}  // namespace
}  // namespace LocalServices
