/*
 * Checks the game clock against a local HTTP server whose status and body the tests choose. The
 * clock starts from -1 or the saved time, counts whole real seconds on its own, and jumps to the
 * server's time once a fetch succeeds. Network progress and clock progress are kept apart:
 * NetworkUntil runs frames of zero length, while StepSeconds moves time, so exact clock values can
 * be compared. A test sets the answer or the URL before the fetch that should meet it, and calls
 * StartClock or PlayerData::Init before it uses the clock pointer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>

#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/PublisherServer.h"
#include "game/save/facade/PlayerData.h"
#include "game/time/TimeController.h"
#include "game/time/TimeSynchronizer.h"
#include "tests/support/TestHttpServer.h"

namespace TimeManagement::Core {
namespace {

// A time server whose answer the test sets, and the clock service started against it.
class TimeSynchronizerTest : public ::testing::Test {
 protected:
  // The URL override is in place before a test starts the clock, so that the first fetch already
  // goes to the local server.
  TimeSynchronizerTest() {
    server.Routes().Get("/timestamp.php", [this](const httplib::Request&, httplib::Response& response) {
      // Counted on arrival, before the answer is sent. A test that sees the count rise knows that
      // the request came in, not that the clock has handled its answer, so tests wait for idle or
      // synchronised as well.
      ++requests;
      std::lock_guard guard(lock);
      response.status = status;
      response.set_content(body, "text/plain");
    });
    server.HangOn("/slow/timestamp.php");
    server.Start();
    Use(server.Url(""));
  }
  // The controller is static, so it is taken down here, while the fixture's world and server still
  // exist: members are destroyed after this body has run.
  ~TimeSynchronizerTest() override { TimeController::Destroy(); }

  void Use(const std::string& url) { Utilities::Settings::SetOverride(Game::Scripts::Tools::ServerUrlSetting, url); }
  // The handler runs on a server thread. Changing both values under one lock keeps a request from
  // seeing the new status with the old body.
  void Answer(int code, std::string text) {
    std::lock_guard guard(lock);
    status = code;
    body = std::move(text);
  }
  void StartClock() {
    TimeController::Init(std::make_shared<Saves::TimersDataWrapper>(timers));
    // The world owns the component. The pointer is null until this runs.
    clock = world.world().Find("TimeController")->GetComponent<TimeSynchronizer>();
  }
  // Frames with the clock standing still until a request is answered (the next fetch begins).
  bool NetworkUntil(const std::function<bool()>& done) {
    // The bound of 500 rounds turns a request that never ends into a failed assertion instead of a
    // hanging test.
    for (int i = 0; i < 500; ++i) {
      if (done()) return true;
      world.world().Service<Engine::WebService>().WaitForNetwork(std::chrono::milliseconds(20));
      // A frame of zero length lets the game take in a finished answer without the clock ticking,
      // so the time read afterwards is exactly the one the server gave.
      world.Step(1, 0.0);
    }
    // Asked once more because the last frame may have been the one that met the condition.
    return done();
  }
  bool UntilSynchronized() {
    return NetworkUntil([this] { return clock->IsTimeSyncronized(); });
  }
  // The current fetch has ended (failed) and its retry wait has begun.
  bool UntilIdle() {
    return NetworkUntil([this] { return world.world().Service<Engine::WebService>().RunningCount() == 0; });
  }

  Testing::TestWorld world;
  Testing::TestHttpServer server;
  std::mutex lock;
  int status = 200;
  std::string body = "1700000000\n";
  std::atomic<int> requests{0};
  Saves::TimersData timers;
  TimeSynchronizer* clock = nullptr;
};

TEST_F(TimeSynchronizerTest, SynchronisesToTheServerAndTicksOncePerRealSecond) {
  int raised = 0;
  TimeSynchronizer::AddHandlerOnSynchronizedTime([&] { ++raised; });
  StartClock();
  EXPECT_EQ(clock->CurrentTime(), -1.0);  // nothing recorded a time
  ASSERT_TRUE(UntilSynchronized());
  EXPECT_EQ(clock->CurrentTime(), 1700000000.0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(requests, 1);

  Engine::Time::SetTimeScale(0);  // real time, not game time
  // Two whole seconds are counted and the remaining half is carried over: 0.5 + 0.6 below makes
  // 1.1, which gives the third tick.
  world.StepSeconds(2.5, 0.1);
  EXPECT_EQ(clock->CurrentTime(), 1700000002.0);  // whole-second steps
  world.StepSeconds(0.6, 0.1);
  EXPECT_EQ(clock->CurrentTime(), 1700000003.0);
  EXPECT_EQ(requests, 1);  // a success ends the fetching
}

TEST_F(TimeSynchronizerTest, TimesPast2038AreUnderstood) {
  // Larger than 2147483647, the highest signed 32-bit value, so the answer has to be read into a
  // wider type.
  Answer(200, "4102444800");  // 2100-01-01
  StartClock();
  ASSERT_TRUE(UntilSynchronized());
  EXPECT_EQ(clock->CurrentTime(), 4102444800.0);
}

struct FailureCase {
  // Becomes the suffix of the test's name, so it may hold letters and digits but no spaces or
  // punctuation.
  const char* name;
  int status;
  // A bare pointer, not a copy. The text must outlive the cases, which holds for literals and for
  // the namespace-level flooded string.
  const char* body;
};

// A good time padded past the answer cap: a flooding server is not read to its end.
const std::string kFloodedTime = "1700000000" + std::string(1000, ' ');

class TimeSynchronizerFailure : public TimeSynchronizerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TimeSynchronizerFailure, RunsOnTheLocalClockAndRetriesAfterOneSecondOfGameTime) {
  Answer(GetParam().status, GetParam().body);
  StartClock();
  ASSERT_TRUE(UntilIdle());
  ASSERT_EQ(requests, 1);
  EXPECT_FALSE(clock->IsTimeSyncronized());

  world.StepSeconds(0.9, 0.1);
  EXPECT_EQ(requests, 1);
  // 0.9 + 0.2 = 1.1 seconds since the failure: past the one-second retry wait, and one tick of the
  // clock from -1 to 0.
  world.StepSeconds(0.2, 0.1);
  ASSERT_TRUE(NetworkUntil([this] { return requests == 2; }));
  EXPECT_EQ(clock->CurrentTime(), 0.0);  // -1 and one real second

  Answer(200, "1700000000");  // the server comes back
  ASSERT_TRUE(UntilIdle());
  world.StepSeconds(1.1, 0.1);
  ASSERT_TRUE(UntilSynchronized());
  EXPECT_EQ(clock->CurrentTime(), 1700000000.0);
}

// The two error statuses carry a good time in the body, which shows that the status alone is
// enough to reject an answer. The range cases sit one second outside the limits: 946684799 is the
// last second of 1999, and 32503680001 is one second into the year 3000.
INSTANTIATE_TEST_SUITE_P(
    Answers, TimeSynchronizerFailure,
    ::testing::Values(FailureCase{"ServerError", 500, "1700000000"}, FailureCase{"NotFound", 404, "1700000000"},
                      FailureCase{"Garbage", 200, "<html>oops</html>"}, FailureCase{"Empty", 200, ""},
                      FailureCase{"Zero", 200, "0"}, FailureCase{"Negative", 200, "-1700000000"},
                      FailureCase{"Fraction", 200, "1700000000.5"},
                      // Numbers, but no plausible time: 9e18 would stop the clock.
                      FailureCase{"FarFuture", 200, "9000000000000000000"},
                      FailureCase{"AfterTheYear3000", 200, "32503680001"}, FailureCase{"Before2000", 200, "946684799"},
                      FailureCase{"PastTheAnswerCap", 200, kFloodedTime.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeSynchronizerTest, AServerThatNeverAnswersTimesOutOnTheWorldsClockAndIsRetried) {
  Use(server.Url("/slow"));
  StartClock();
  // Half a second short of the limit, so the request must still be running. The next full second
  // goes half a second past it.
  world.StepSeconds(TimeSynchronizer::RequestTimeLimit - 0.5, 0.25);
  EXPECT_EQ(world.world().Service<Engine::WebService>().RunningCount(), 1u);  // still waiting
  world.StepSeconds(1.0, 0.25);
  EXPECT_EQ(world.world().Service<Engine::WebService>().RunningCount(), 0u);  // abandoned
  EXPECT_FALSE(clock->IsTimeSyncronized());

  // The clock is not restarted, so the new address takes effect with the retry.
  Use(server.Url(""));
  world.StepSeconds(1.1, 0.1);
  ASSERT_TRUE(UntilSynchronized());
  EXPECT_EQ(clock->CurrentTime(), 1700000000.0);
}

TEST_F(TimeSynchronizerTest, UnreachableServerLeavesTheGameOnItsLocalClock) {
  Use("http://127.0.0.1:" + std::to_string(Testing::UnusedPort()));
  StartClock();
  ASSERT_TRUE(UntilIdle());
  EXPECT_FALSE(TimeController::IsTimeSynced());
  world.StepSeconds(3.0, 0.1);
  // The clock starts at -1 and counts three seconds while its retries keep failing: -1 + 3 = 2.
  EXPECT_EQ(clock->CurrentTime(), 2.0);
}

class TimeSynchronizerFrameRate : public TimeSynchronizerTest, public ::testing::WithParamInterface<double> {};

TEST_P(TimeSynchronizerFrameRate, TheLocalClockKeepsUpWithRealTimeWhateverTheFrameLength) {
  Use("http://127.0.0.1:" + std::to_string(Testing::UnusedPort()));
  StartClock();
  ASSERT_TRUE(UntilIdle());
  // The elapsed time is measured, not assumed to be 100: with frames of 0.35 seconds, 286 frames
  // are needed and they add up to 100.1.
  double started = Engine::Time::realtimeSinceStartup();
  world.StepSeconds(100.0, GetParam());
  double elapsed = Engine::Time::realtimeSinceStartup() - started;
  // The small addition keeps rounding in the sum of many frames from turning a full second into
  // 0.9999999, which floor would cut to the second before.
  EXPECT_EQ(clock->CurrentTime(), -1.0 + std::floor(elapsed + 1e-6));
  EXPECT_EQ(clock->CurrentTime(), std::floor(clock->CurrentTime()));  // whole-second steps
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, TimeSynchronizerFrameRate, ::testing::Values(1.0 / 30, 1.0 / 60, 0.07, 0.35));

TEST_F(TimeSynchronizerTest, BackgroundFreezesTheClockAndReturningFetchesAgain) {
  Engine::LogCapture log;
  int raised = 0;
  TimeController::AddHandlerOnSynchronizedTime([&] { ++raised; });
  StartClock();
  ASSERT_TRUE(UntilSynchronized());

  world.world().SetPaused(true);  // a pause counts as focus lost; it starts out unfocused
  world.world().SetFocus(false);
  EXPECT_EQ(log.Count("FOCUSED"), 0);

  world.world().SetFocus(true);
  EXPECT_EQ(log.Count("FOCUSED True"), 1);
  EXPECT_FALSE(clock->IsTimeSyncronized());
  ASSERT_TRUE(UntilSynchronized());
  EXPECT_EQ(raised, 2);

  Answer(200, "1700000500");
  world.world().SetPaused(true);
  world.world().SetPaused(true);  // twice: logs and restarts nothing more
  EXPECT_EQ(log.Count("FOCUSED False"), 1);
  // Five seconds in the background bring neither a tick nor a fetch. The two requests are the one
  // at the start and the one after focus returned.
  world.StepSeconds(5.0, 0.1);
  EXPECT_EQ(clock->CurrentTime(), 1700000000.0);  // frozen
  EXPECT_EQ(requests, 2);

  world.world().SetPaused(false);
  EXPECT_EQ(clock->CurrentTime(), 1700000000.0);  // runs on from the frozen value until the answer
  ASSERT_TRUE(UntilSynchronized());
  EXPECT_EQ(clock->CurrentTime(), 1700000500.0);
  EXPECT_EQ(raised, 3);
}

TEST_F(TimeSynchronizerTest, HandlersAddedBeforeAndAfterSynchronisation) {
  int before = 0, onceAfter = 0, permanentAfter = 0;
  TimeController::AddHandlerOnSynchronizedTime([&] { ++before; });
  StartClock();
  ASSERT_TRUE(UntilSynchronized());
  EXPECT_EQ(before, 1);

  // The time is already known, so the handler runs at once. The result 0 goes with a one-time
  // handler, which is not called again after the next fetch.
  EXPECT_EQ(TimeController::AddHandlerOnSynchronizedTime([&] { ++onceAfter; }), 0u);
  // With true the handler runs at once and is also kept for later synchronisations, so it reaches
  // 2 below.
  TimeController::AddHandlerOnSynchronizedTime([&] { ++permanentAfter; }, true);
  EXPECT_EQ(onceAfter, 1);
  EXPECT_EQ(permanentAfter, 1);

  world.world().SetFocus(true);  // back from the background: a new fetch
  ASSERT_TRUE(UntilSynchronized());
  EXPECT_EQ(before, 2);
  EXPECT_EQ(onceAfter, 1);
  EXPECT_EQ(permanentAfter, 2);
}

TEST_F(TimeSynchronizerTest, AnImplausibleTimeIsWarnedAboutOnceWhileTheLocalClockRunsOn) {
  Engine::LogCapture log;
  Answer(200, "9000000000000000000");
  StartClock();
  for (int attempt = 1; attempt <= 3; ++attempt) {
    ASSERT_TRUE(NetworkUntil([&] { return requests == attempt; }));
    ASSERT_TRUE(UntilIdle());
    // Longer than the one-second retry wait, so the next round finds a new request.
    world.StepSeconds(1.1, 0.1);
  }
  EXPECT_FALSE(clock->IsTimeSyncronized());
  EXPECT_EQ(log.Count("The time server answered 9000000000000000000, outside 2000 to 3000"), 1);
  double before = clock->CurrentTime();
  world.StepSeconds(1.0, 0.1);
  EXPECT_EQ(clock->CurrentTime(), before + 1.0);  // still ticking
}

TEST_F(TimeSynchronizerTest, TheClockStartsFromTheTimeRecordedWithTheSave) {
  Testing::TempDir dir;
  Engine::Application::SetDataPath(dir.path().string());
  // The server fails on purpose. A good answer would replace the saved time this test looks at.
  Answer(500, "");
  using CoreScripts::PlayerData::PlayerData;
  PlayerData::LoadSaves();
  // Set between loading and Init, because Init is what starts the clock and hands it the recorded
  // time.
  PlayerData::SetSyncTimeOfLastSave(5000.0);
  PlayerData::Init();
  clock = world.world().Find("TimeController")->GetComponent<TimeSynchronizer>();
  EXPECT_EQ(clock->CurrentTime(), 5000.0);
  PlayerData::Destroy();
}

TEST_F(TimeSynchronizerTest, AStoredTimeTooLargeToTickIsNotTaken) {
  Testing::TempDir dir;
  Engine::Application::SetDataPath(dir.path().string());
  Answer(500, "");
  using CoreScripts::PlayerData::PlayerData;
  PlayerData::LoadSaves();
  // Near 9e18 neighbouring doubles are 1024 apart, so adding one second gives the same number
  // again and the clock would stand still.
  PlayerData::SetSyncTimeOfLastSave(9e18);
  Engine::LogCapture log;
  PlayerData::Init();
  clock = world.world().Find("TimeController")->GetComponent<TimeSynchronizer>();
  EXPECT_EQ(clock->CurrentTime(), -1.0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is not plausible; the clock starts from -1"));
  PlayerData::Destroy();
}

}  // namespace
}  // namespace TimeManagement::Core
