/*
 * Loads an experiment's config text over HTTP from a local test server and checks the outcome as
 * the world is stepped. A load ends in a completion callback whether it succeeds, fails or runs
 * out of time, and the result is left empty on failure. The exception is a load replaced by a
 * newer one, whose callback is dropped.
 */
#include <gtest/gtest.h>

#include "game/foundation/settings/Settings.h"
#include "game/sdk/diagnostics/ExperimentNetworkManager.h"
#include "tests/support/TestHttpServer.h"

using Kestrova::ExperimentNetworkManager;

namespace {

class ExperimentNetworkManagerTest : public ::testing::Test {
 protected:
  ExperimentNetworkManager* Make(const std::string& address) {
    // The address is overridden before the component is created, so the new manager can take it
    // from the settings.
    Utilities::Settings::SetOverride(ExperimentNetworkManager::AddressSetting, address);
    return Engine::GameObject::Create("Experiments")->AddComponent<ExperimentNetworkManager>();
  }
  Testing::TestWorld t;
  Testing::TestHttpServer server;
  Engine::LogCapture log;
};

TEST_F(ExperimentNetworkManagerTest, BodyOfTheConfigFileFromTheConfiguredAddress) {
  server.Routes().Get("/exp/config.txt", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("variant=b", "text/plain");
  });
  server.Start();
  auto* manager = Make(server.Url("/exp"));
  EXPECT_EQ(manager->FullAddress(), server.Url("/exp") + "/config.txt");
  int completions = 0;
  manager->BeginLoading([&] { ++completions; });
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return completions > 0; }));
  EXPECT_EQ(manager->RequstResult, "variant=b");
  EXPECT_EQ(completions, 1);
}

TEST_F(ExperimentNetworkManagerTest, FailuresLeaveTheResultEmptyAndStillComplete) {
  server.Routes().Get("/exp/config.txt", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("oops", "text/plain");
  });
  server.Start();
  // Three kinds of failure run in turn: an error status with a body, an empty address and a port
  // nobody listens on. The "oops" body must not be stored as a result.
  for (std::string address :
       {server.Url("/exp"), std::string(), "http://127.0.0.1:" + std::to_string(Testing::UnusedPort())}) {
    auto* manager = Make(address);
    // The old value is planted so that a failed load has to clear it.
    manager->RequstResult = "stale";
    bool done = false;
    manager->BeginLoading([&] { done = true; });
    ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return done; })) << address;
    EXPECT_EQ(manager->RequstResult, "") << address;
  }
}

TEST_F(ExperimentNetworkManagerTest, AServerThatNeverAnswersStillCompletesAfterTheTimeLimit) {
  server.HangOn("/exp/config.txt");
  server.Start();
  Utilities::Settings::SetOverride(ExperimentNetworkManager::TimeoutSetting, 2);
  auto* manager = Make(server.Url("/exp"));
  bool done = false;
  manager->BeginLoading([&] { done = true; });
  // With a limit of 2, the load is still pending after 1.5 seconds of stepped time and finished by
  // 2.5.
  t.StepSeconds(1.5);
  EXPECT_FALSE(done);
  t.StepSeconds(1.0);
  EXPECT_TRUE(done);
  EXPECT_EQ(manager->RequstResult, "");
}

TEST_F(ExperimentNetworkManagerTest, ASecondBeginStopsTheFirstWithoutItsCallback) {
  server.HangOn("/slow/config.txt");
  server.Routes().Get("/fast/config.txt",
                      [](const httplib::Request&, httplib::Response& res) { res.set_content("fast", "text/plain"); });
  server.Start();
  auto* manager = Make(server.Url("/slow"));
  int first = 0, second = 0;
  manager->BeginLoading([&] { ++first; });
  // One step lets the first request get under way before it is replaced.
  t.Step();
  manager->webAddress = server.Url("/fast");
  manager->BeginLoading([&] { ++second; });
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return second > 0; }));
  // A few further frames give a late callback from the first load the chance to show up in the
  // counter.
  t.Step(3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(manager->RequstResult, "fast");
}

}  // namespace
