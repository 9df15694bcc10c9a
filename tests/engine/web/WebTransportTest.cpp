// The bookkeeping both transports share: the answer cap and the first ending deciding the outcome.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/web/WebTransport.h"

using Engine::Web::Failure;
using Engine::Web::TransferEnding;

namespace {

TEST(TransferEndingTest, BodyIsHeldToItsCapAcrossChunks) {
  struct Case {
    std::size_t cap;
    std::vector<std::size_t> chunks;
    bool fits;
  };
  // With a cap of 10, chunks of 4 and 6 fit exactly, while 4 + 7 = 11 is one too many. A cap of 0
  // allows only an empty body; it does not mean unlimited.
  const Case cases[] = {
      {10, {10}, true}, {10, {4, 6}, true}, {10, {4, 7}, false}, {10, {11}, false},
      {0, {0}, true},   {0, {1}, false},    {5, {}, true},       {3, {1, 1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    TransferEnding ending(c.cap);
    bool fits = true;
    std::string sent;
    for (std::size_t bytes : c.chunks) {
      std::string chunk(bytes, 'x');
      fits = fits && ending.Append(chunk.data(), chunk.size());
      sent += chunk;
    }
    // Called even when a chunk was refused: going past the cap has already ended the transfer, so
    // a status of 200 must not turn it into a success.
    ending.Answer(200);
    auto outcome = ending.Take();
    EXPECT_EQ(outcome.answered, c.fits) << "cap " << c.cap;
    EXPECT_EQ(outcome.body, c.fits ? sent : "") << "cap " << c.cap;
    EXPECT_EQ(outcome.error, c.fits ? "" : "Answer larger than " + std::to_string(c.cap) + " bytes") << "cap " << c.cap;
  }
}

TEST(TransferEndingTest, AnAnnouncedLengthPastTheCapEndsItBeforeAnyByte) {
  TransferEnding fits(100);
  EXPECT_TRUE(fits.Announce(100));
  EXPECT_FALSE(fits.Ended());
  TransferEnding past(100);
  // The status is recorded before the length is refused, which is why the outcome can still report
  // 200.
  past.Began(200);
  EXPECT_FALSE(past.Announce(101));
  EXPECT_TRUE(past.Ended());
  EXPECT_EQ(past.Room(1), nullptr);
  auto refused = past.Take();
  EXPECT_EQ(refused.error, "Answer larger than 100 bytes");
  EXPECT_EQ(refused.status, 200);  // the answer's status, as the desktop reports it
  TransferEnding huge(100);
  // With one byte held, adding SIZE_MAX wraps round to 0, which a plain comparison of the sum with
  // 100 would let through.
  huge.Append("x", 1);
  EXPECT_EQ(huge.Room(SIZE_MAX), nullptr);  // a length that would wrap round the cap is refused
}

TEST(TransferEndingTest, TheFirstEndingDecidesAndLaterOnesChangeNothing) {
  // A time-out that fires as the answer lands, and the rejection an abort causes afterwards.
  TransferEnding answered(100);
  answered.Append("ok", 2);
  // The return value says whether this call was the one that ended the transfer: true for the
  // first, false for the later ones.
  EXPECT_TRUE(answered.Answer(200));
  EXPECT_FALSE(answered.Fail(Failure::TimedOut));
  EXPECT_FALSE(answered.Fail(Failure::Other, "AbortError"));
  auto a = answered.Take();
  EXPECT_TRUE(a.answered);
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body, "ok");

  TransferEnding timedOut(100);
  timedOut.Append("par", 3);
  // The third argument is the status known when time ran out. It is kept in the outcome although
  // the three bytes received are dropped.
  EXPECT_TRUE(timedOut.Fail(Failure::TimedOut, {}, 200));
  EXPECT_FALSE(timedOut.Answer(200));
  EXPECT_FALSE(timedOut.Append("tial", 4));
  auto t = timedOut.Take();
  EXPECT_FALSE(t.answered);
  EXPECT_EQ(t.status, 200);
  EXPECT_EQ(t.body, "");  // a partial answer is never handed on
  EXPECT_EQ(t.error, "Request timeout");
}

TEST(TransferEndingTest, FailuresReadTheSameInEveryBuild) {
  struct Case {
    Failure failure;
    const char* detail;
    const char* text;
  };
  // The detail is used only for Failure::Other, and an empty one falls back to "Request failed".
  // The cap of 64 shows up only in the TooLarge text.
  const Case cases[] = {
      {Failure::TooLarge, "ignored", "Answer larger than 64 bytes"},
      {Failure::TimedOut, "", "Request timeout"},
      {Failure::Stopped, "", "Request aborted"},
      {Failure::Other, "Failed to fetch", "Failed to fetch"},
      {Failure::Other, "", "Request failed"},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::Web::FailureText(c.failure, 64, c.detail), c.text) << c.text;
}

}  // namespace
