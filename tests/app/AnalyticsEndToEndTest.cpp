// The game's reports reaching the local analytics server: a fresh start answered through the
// consent dialog, levels won by autoplay, and what the server's event file holds afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/GameBinary.h"
#include "tests/app/ServerProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using nlohmann::json;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class AnalyticsEndToEndTest : public ::testing::Test {
 protected:
  AnalyticsEndToEndTest() : server({"--analytics-events", (dir.path() / "events.jsonl").string()}) {
    setenv("LAWNSLIDE_SERVER_URL", server.Url("").c_str(), 1);
    setenv("LAWNSLIDE_ANALYTICS_URL", server.Url("/2/httpapi").c_str(), 1);
  }
  ~AnalyticsEndToEndTest() override {
    unsetenv("LAWNSLIDE_SERVER_URL");
    unsetenv("LAWNSLIDE_ANALYTICS_URL");
  }

  Testing::RunResult Play(const std::string& arguments) {
    return Testing::RunGame("--headless --log-level debug --data-dir " + (dir.path() / "data").string() + " " +
                            arguments);
  }
  // The events the server took, in the order it took them.
  std::vector<json> Events() {
    std::vector<json> events;
    std::ifstream in(dir.path() / "events.jsonl");
    for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
    return events;
  }
  std::vector<json> OfType(const std::string& type) {
    std::vector<json> found;
    for (json& e : Events())
      if (e.value("event_type", "") == type) found.push_back(e);
    return found;
  }

  Testing::TempDir dir;
  Testing::ServerProcess server;
};

TEST_F(AnalyticsEndToEndTest, AcceptedConsentThreeWinsReportTheSessionEachLevelAndTheInstallSource) {
  ASSERT_GT(server.Port(), 0);
  Testing::RunResult run = Play("--autoplay 3");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  auto sessions = OfType("Session_Start");
  ASSERT_EQ(sessions.size(), 1u) << run.output;
  EXPECT_EQ(sessions[0]["event_properties"]["count"], 0) << "the first start has no earlier session";
  EXPECT_EQ(OfType("level_pass").size(), 3u);
  auto identify = OfType("$identify");
  ASSERT_EQ(identify.size(), 1u);
  EXPECT_EQ(identify[0]["user_properties"]["$set"]["Referrer_Type"], "organic");
  // One request per win, once its popup is open; the 5-second gap may turn some away.
  EXPECT_EQ(Count(run.output, "Interstitial requested"), 3) << run.output;
  int shows = Count(run.output, "Show Mopub interstitial");
  EXPECT_GE(shows, 1);
  EXPECT_LE(shows, 3);

  Testing::RunResult second = Play("--autoplay 1");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  sessions = OfType("Session_Start");
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_EQ(sessions[1]["event_properties"]["count"], 1);
  EXPECT_EQ(OfType("level_pass").size(), 4u);
}

// Declining personalised use in the dialog keeps everything on the machine, the install source
// that was set before the networks knew the answer included.
TEST_F(AnalyticsEndToEndTest, DeclinedConsentSendsNothing) {
  Testing::RunResult run = Play("--autoplay 2 --consent decline");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Events().empty()) << Events().front().dump();
  EXPECT_EQ(Count(run.output, "Interstitial requested"), 2);
}

}  // namespace
