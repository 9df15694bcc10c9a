#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "game/flow/CurrencyConverter.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/CurrencySettings.h"
#include "game/foundation/web/PublisherServer.h"
#include "game/time/TimeController.h"
#include "tests/support/TestHttpServer.h"

namespace Game::Scripts::Tools {
namespace {

constexpr const char* January2nd2022 = "1641081600";  // 2022-01-02 00:00 UTC

// The publisher's server with a working clock and a currency endpoint that answers with the
// status the test sets; it remembers what each currency request asked for.
class CurrencyConverterTest : public ::testing::Test {
 protected:
  CurrencyConverterTest() {
    server.Routes().Get("/timestamp.php", [this](const httplib::Request&, httplib::Response& r) {
      std::lock_guard guard(lock);
      r.set_content(serverTime, "text/plain");
    });
    server.Routes().Get(R"(/currency/.*)", [this](const httplib::Request& request, httplib::Response& r) {
      std::lock_guard guard(lock);
      asked.push_back(request.path + "?access_key=" + request.get_param_value("access_key") +
                      "&base=" + request.get_param_value("base"));
      r.status = status;
      r.set_content(R"({"success":true,"base":"EUR","rates":{"EUR":1.0,"USD":1.08}})", "application/json");
    });
    server.Start();
    Utilities::Settings::SetOverride(ServerUrlSetting, server.Url(""));
  }
  ~CurrencyConverterTest() override { TimeManagement::Core::TimeController::Destroy(); }

  void StartTime() {
    TimeManagement::Core::TimeController::Init(
        std::make_shared<TimeManagement::Core::Saves::TimersDataWrapper>(timers));
  }
  Engine::WebService& Web() { return world.world().Service<Engine::WebService>(); }
  // Frames with the clock standing still until every running request has been answered.
  void AnswerAll() {
    for (int i = 0; i < 500 && (Web().RunningCount() > 0 || i == 0); ++i) {
      Web().WaitForNetwork(std::chrono::milliseconds(20));
      world.Step(1, 0.0);
    }
  }
  // Frames of dt over seconds of clock time, each request answered before the clock moves on (a
  // request's time limit runs on this clock).
  void StepAnswering(double seconds, double dt) {
    for (double end = Engine::Time::realtimeSinceStartup() + seconds; Engine::Time::realtimeSinceStartup() < end;) {
      AnswerAll();
      world.Step(1, dt);
    }
  }
  std::size_t Asked() {
    std::lock_guard guard(lock);
    return asked.size();
  }

  Testing::TestWorld world;
  Testing::TestHttpServer server;
  std::mutex lock;
  int status = 200;
  std::string serverTime = January2nd2022;
  std::vector<std::string> asked;
  TimeManagement::Core::Saves::TimersData timers;
};

TEST_F(CurrencyConverterTest, AsksOnceForTheDayBeforeTheServerTimeWithKeyAndEuroBase) {
  Engine::LogCapture log;
  CurrencyConverter::Init();  // before the time is known: waits for it
  StartTime();
  AnswerAll();
  AnswerAll();
  ASSERT_EQ(Asked(), 1u);
  EXPECT_EQ(asked[0], std::string("/currency/2022-01-01/?access_key=") + DefaultCurrencyAccessKey + "&base=EUR");
  EXPECT_TRUE(log.Contains("LOADING: CurrencyConverter"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(DefaultCurrencyAccessKey), std::string::npos);
  EXPECT_FALSE(CurrencyConverter::CurrencyValues().has_value());  // the game reads no rates

  world.StepSeconds(600, 1.0);
  AnswerAll();
  EXPECT_EQ(Asked(), 1u);  // a success is not repeated
}

TEST_F(CurrencyConverterTest, AFailingServerIsRetriedAfterAGrowingPauseOfRealTime) {
  status = 500;
  StartTime();
  AnswerAll();                    // the clock is synchronised
  Engine::Time::SetTimeScale(0);  // the pause is real time: a stopped game still retries
  CurrencyConverter::Init();      // the time is known: asks at once

  std::vector<double> sentAt;
  const double step = 0.25;
  while (Engine::Time::realtimeSinceStartup() < 1500) {
    if (Web().RunningCount() > 0) {
      sentAt.push_back(Engine::Time::realtimeSinceStartup());
      AnswerAll();
    }
    world.Step(1, step);
  }
  ASSERT_GE(sentAt.size(), 12u);
  std::vector<double> expected{1, 2, 4, 8, 16, 32, 64, 128, 256, 300, 300};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(sentAt[i + 1] - sentAt[i], expected[i], step + 1e-6) << "pause " << i;
  // 1 + 9 growing pauses (511 s) + 300 s each: bounded, nothing like a tight loop.
  EXPECT_LE(Asked(), 14u);
  EXPECT_EQ(Asked(), sentAt.size());

  status = 200;  // the server comes back: one more request, then quiet
  StepAnswering(301, 1.0);
  std::size_t afterRecovery = Asked();
  StepAnswering(1200, 1.0);
  EXPECT_EQ(Asked(), afterRecovery);
}

TEST_F(CurrencyConverterTest, AnImplausibleServerTimeAsksForNothing) {
  serverTime = "9000000000000000000";  // outside the calendar too; the clock does not take it
  CurrencyConverter::Init();
  StartTime();
  AnswerAll();
  EXPECT_FALSE(TimeManagement::Core::TimeController::IsTimeSynced());
  EXPECT_EQ(Asked(), 0u);
}

TEST(CurrencyConversion, ThroughEuroIntoDollarsAndZeroWithoutARate) {
  Testing::TestWorld world;
  EXPECT_EQ(CurrencyConverter::ConvertToUSD("EUR", 10), 0.0);  // no table
  CurrencyConverter::CurrencyValues() = std::map<std::string, double>{{"USD", 1.2}, {"EUR", 1.0}, {"GBP", 0.8}};
  EXPECT_DOUBLE_EQ(CurrencyConverter::ConvertToUSD("EUR", 10), 12.0);
  EXPECT_DOUBLE_EQ(CurrencyConverter::ConvertToUSD("GBP", 8), 12.0);
  EXPECT_EQ(CurrencyConverter::ConvertToUSD("JPY", 10), 0.0);
  CurrencyConverter::CurrencyValues() = std::map<std::string, double>{{"EUR", 1.0}};
  EXPECT_EQ(CurrencyConverter::ConvertToUSD("EUR", 10), 0.0);  // no dollar rate: 0, not a crash
}

}  // namespace
}  // namespace Game::Scripts::Tools
