/*
 * Runs the analytics client against a scripted local server and checks which events arrive, in
 * which batches and after which pauses. ClientFixture holds the server, the world and the client;
 * tests log events, step the world until the client is idle, and compare the insert ids the client
 * queued with those the server received and stored. Script() makes the server give a set answer to
 * a coming request, and once the scripts are used up the real endpoint answers. The queue file
 * lies in the fixture's folder, so a second client made from the same Def() stands for a later run
 * of the game.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/foundation/settings/Settings.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AnalyticsClientSettings.h"
#include "tests/platform/analytics/ScriptedAnalyticsServer.h"
#include "tests/support/TestHttpServer.h"

namespace AnalyticsTesting {
namespace {

using Platform::Analytics::AnalyticsClient;
using Platform::Analytics::AnalyticsClientDef;
using Strings = std::vector<std::string>;

// A client on a hand-driven world, posting to the scripted local server.
class ClientFixture {
 public:
  ClientFixture() : server(data.path() / "server" / "events.jsonl") { Connect(server.Url()); }

  // The address is a setting, so a test can change it under a running client; the refused case
  // does so between the first try and the retry.
  void Connect(const std::string& url) {
    t.world().Service<Utilities::SettingsStore>().SetOverride(Kestrova::Analytics::AnalyticsUrlSetting, url);
  }
  // Retry pauses start at 1 second and are capped at 4, and the tests' waits and expected pauses
  // rest on these numbers. The same queue file is named on each call, which is how a later client
  // finds the events of an earlier one.
  AnalyticsClientDef Def() const {
    AnalyticsClientDef def;
    def.queueFile = data.path() / "analytics-queue.json";
    def.timeoutSeconds = timeoutSeconds;
    def.retryFirst = 1;
    def.retryLongest = 4;
    def.deviceId = "device-under-test";
    def.appVersion = "test";
    return def;
  }
  // Def() is read here, so timeoutSeconds has to be set before this call. Passing false leaves the
  // consent step open, and events then only queue up.
  AnalyticsClient& Start(bool consentStepOver = true) {
    client = std::make_unique<AnalyticsClient>(t.world(), Def());
    client->Initialize(kApiKey);
    client->SetConsentStepOver(consentStepOver);
    return *client;
  }
  // Returns the ids of the whole queue, not just of the new events, so the result equals what was
  // logged only if the queue was empty before. No frame is stepped in between, so nothing has been
  // sent yet when the ids are read.
  Strings Log(int count) {
    for (int i = 0; i < count; ++i) client->LogEvent("event_" + std::to_string(i), {{"index", i}});
    Strings ids;
    for (const auto& event : client->Queue().Events()) ids.push_back(event["insert_id"].get<std::string>());
    return ids;
  }
  bool StepUntil(const std::function<bool()>& done, int frames = 600) {
    return Testing::StepNetworkUntil(t, done, frames);
  }
  // An empty queue alone does not end a test's wait: the waits ask for this too, so that no
  // transfer is still under way when results are read.
  bool Idle() const { return !client->Uploading(); }

  // Short, so the cases about time-outs end soon; the limit runs on real seconds while a
  // transfer is under way (StepNetworkUntil).
  double timeoutSeconds = 1;
  Testing::TempDir data;
  Engine::LogCapture log;
  ScriptedAnalyticsServer server;
  Testing::TestWorld t;
  // Declared last and so destroyed first, while the world and the server it works with still
  // exist.
  std::unique_ptr<AnalyticsClient> client;
};

// What the request after the first answer must hold, compared with the first batch.
enum class Resend { Nothing, AllButTheNamedOne, FirstHalf, TheSameBatch };

struct AnswerCase {
  const char* name;
  ScriptedAnswer first;  // status 0: nothing listens (connection refused); 200: the real endpoint
  Resend resend;
  bool pausesFirst;  // the retry waits out a pause
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class ServerAnswers : public ::testing::TestWithParam<AnswerCase> {
 protected:
  ClientFixture f;
};

// Logs ten events, lets the first try meet the row's answer, then checks the pause, the content of
// the retry and what the server has stored in the end.
TEST_P(ServerAnswers, ResendWhatIsLeftAndLoseOrDuplicateNothing) {
  const AnswerCase& c = GetParam();
  bool refused = c.first.status == 0;
  if (refused) {
    f.Connect("http://127.0.0.1:" + std::to_string(Testing::UnusedPort()) + "/2/httpapi");
  } else if (c.first.status != 200 || c.first.takeThenHang) {
    f.server.Script(c.first);
  }
  // Only the hanging case is about the time limit: the others get one that a loaded machine
  // under a sanitizer never reaches, or a slow answer would read as a time-out.
  if (!c.first.takeThenHang) f.timeoutSeconds = 10;
  f.Start();
  Strings logged = f.Log(10);

  std::size_t before = f.server.RequestCount();
  // A refused connection never shows up in the server's count, so the start of a pause is the
  // other sign that the first try took place.
  ASSERT_TRUE(f.StepUntil([&] { return f.client->PausedUntil() > 0 || f.server.RequestCount() > before; }));
  // The server counts a request before the client has dealt with the answer; in the hanging case
  // the client is busy until its time limit runs out.
  ASSERT_TRUE(f.StepUntil([&] { return f.Idle(); }));
  if (!refused) {
    EXPECT_EQ(f.server.Request(0), logged);  // one batch of all ten
  }
  if (c.pausesFirst) {
    // Half of the first pause of 1 second: no retry may have come yet, and all ten events must
    // still be queued.
    f.t.StepSeconds(0.5);
    EXPECT_EQ(f.server.RequestCount(), refused ? 0u : 1u) << "retried before the pause was over";
    EXPECT_EQ(f.client->PendingCount(), 10u);
  }
  if (refused) f.Connect(f.server.Url());

  ASSERT_TRUE(f.StepUntil([&] { return f.client->PendingCount() == 0 && f.Idle(); }));
  // The server's first request is the failed try, so the retry is number 1. After a refusal the
  // server saw nothing, and the retry is its number 0.
  Strings retry = f.server.Request(refused ? 0 : 1);
  Strings expectedStored = logged;
  switch (c.resend) {
    case Resend::Nothing:
      EXPECT_EQ(f.server.RequestCount(), 1u);
      break;
    case Resend::AllButTheNamedOne:
      // The answer names index 3, counted from zero, so event_3 is given up and the other nine are
      // sent again.
      expectedStored.erase(expectedStored.begin() + 3);
      EXPECT_EQ(retry, expectedStored);
      break;
    case Resend::FirstHalf:
      // After "too large" only events 0 to 4 go in the next request. The other five follow later,
      // which is why all ten are still expected in the store.
      EXPECT_EQ(retry, Strings(logged.begin(), logged.begin() + 5));
      break;
    case Resend::TheSameBatch:
      EXPECT_EQ(retry, logged);
      break;
  }
  // Compared in order. In the time-out case the same ten events reach the server twice, and their
  // unchanged insert ids let it keep one of each.
  Strings stored = f.server.StoredIds();
  EXPECT_EQ(stored, expectedStored);
  EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()).size(), stored.size()) << "an event arrived twice";
}

const char* kNamesEventThree =
    R"({"code":400,"error":"Invalid field values on some events","events_with_invalid_fields":{"time":[3]}})";

// The 400 and 413 rows send a changed batch and expect no pause; the rows that send the same batch
// again expect one first.
INSTANTIATE_TEST_SUITE_P(
    AnalyticsClient, ServerAnswers,
    ::testing::Values(
        AnswerCase{"Accepted", {}, Resend::Nothing, false},
        AnswerCase{"BadRequestNamingOneEvent", {400, kNamesEventThree}, Resend::AllButTheNamedOne, false},
        AnswerCase{"PayloadTooLarge", {413, R"({"code":413,"error":"Payload too large"})"}, Resend::FirstHalf, false},
        AnswerCase{"TooManyRequests",
                   {429, R"({"code":429,"error":"Too many requests for some devices"})"},
                   Resend::TheSameBatch,
                   true},
        AnswerCase{"ServerError", {500, "oops"}, Resend::TheSameBatch, true},
        AnswerCase{"TimeOutAfterTheServerTookTheBatch", {200, "", true}, Resend::TheSameBatch, true},
        AnswerCase{"ConnectionRefused", {0, ""}, Resend::TheSameBatch, true}),
    [](const auto& info) { return std::string(info.param.name); });

class AnalyticsClientTest : public ::testing::Test, public ClientFixture {};

TEST_F(AnalyticsClientTest, PausesGrowAfterEachFailureUpToTheCap) {
  for (int i = 0; i < 5; ++i) server.Script({503, R"({"code":503,"error":"Service unavailable"})"});
  Start();
  Log(1);
  std::vector<double> pauses;
  for (int failure = 0; failure < 5; ++failure) {
    // Taken before each wait, so that the loop sees one new request per round and measures each
    // pause once.
    std::size_t seen = server.RequestCount();
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() > seen && Idle(); }));
    // PausedUntil() is a point on the real-time clock, so the difference is what is left of the
    // pause. It is read just after the failure, and the 0.1 tolerance below covers the frames in
    // between.
    pauses.push_back(client->PausedUntil() - Engine::Time::realtimeSinceStartup());
  }
  ASSERT_EQ(pauses.size(), 5u);
  // Doubling from 1 gives 1, 2, 4, 8, 16, and the cap of 4 holds the last two down.
  double expected[] = {1, 2, 4, 4, 4};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(pauses[i], expected[i], 0.1) << "failure " << i;
  ASSERT_TRUE(StepUntil([&] { return client->PendingCount() == 0 && Idle(); }));
  EXPECT_EQ(server.StoredIds().size(), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Service unavailable"));
  // Offline is one warning when the uploads start failing and one when they work again; the
  // retries in between are debug lines.
  auto warnings = std::ranges::count_if(log.Lines(), [](const Engine::LogLine& line) {
    return line.level == Engine::LogLevel::Warning && line.message.find("Analytics") != std::string::npos;
  });
  EXPECT_EQ(warnings, 2);
  // Counted over all log levels, so the failures logged as debug lines are included.
  EXPECT_EQ(log.Count("Analytics upload failed"), 5);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Analytics uploads work again"));
}

// The shipped address is under ".invalid": no server is set. It is never asked (no failure to
// warn of on every run), the events wait, and the log says so once.
TEST_F(AnalyticsClientTest, AHostUnderInvalidIsNeverAskedAndTheLogSaysSoOnce) {
  // The second address hides the host behind a user name, capitals, a trailing dot and a port, so
  // a plain search for the ending in the text would miss it.
  for (const char* url : {"https://analytics.kestrova.invalid/2/httpapi", "http://user@Server.INVALID.:8080/x"}) {
    log.Clear();
    Connect(url);
    Start();
    Log(3);
    t.StepSeconds(5);
    // The flush on quitting is a second way to send, and it must leave such an address alone too.
    client->FlushBeforeQuit(std::chrono::milliseconds(200));
    EXPECT_EQ(client->PendingCount(), 3u) << url;
    EXPECT_FALSE(client->Uploading());
    EXPECT_EQ(log.Count("Analytics upload failed"), 0) << url;
    EXPECT_EQ(log.Count("no analytics server is set"), 1) << url;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "no analytics server is set"));
    // The old client has to be gone before its queue file is removed, or the next round could
    // start with these three events.
    client.reset();
    std::filesystem::remove(Def().queueFile);
  }
  // A real address is asked as before.
  Connect(server.Url());
  Start();
  Log(1);
  ASSERT_TRUE(StepUntil([&] { return client->PendingCount() == 0 && Idle(); }));
}

TEST_F(AnalyticsClientTest, NothingIsSentBeforeTheConsentStepIsOver) {
  Start(false);
  Strings logged = Log(3);
  t.StepSeconds(5);
  EXPECT_EQ(server.RequestCount(), 0u);
  client->SetConsentStepOver(true);
  ASSERT_TRUE(StepUntil([&] { return client->PendingCount() == 0 && Idle(); }));
  EXPECT_EQ(server.StoredIds(), logged);
}

TEST_F(AnalyticsClientTest, NothingAtAllIsSentAfterOptOut) {
  Start(false);
  Log(3);
  // Opting out empties the queue at once, and events logged afterwards are not kept. Ending the
  // consent step later does not bring sending back.
  client->SetOptOut(true);
  EXPECT_EQ(client->PendingCount(), 0u);
  Log(2);
  client->SetConsentStepOver(true);
  t.StepSeconds(5);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(client->PendingCount(), 0u);
  // Nor is anything left on disk for a later run to send.
  AnalyticsClient later(t.world(), Def());
  // A new client on the same queue file finds nothing, so the events are gone from disk as well as
  // from memory.
  EXPECT_EQ(later.PendingCount(), 0u);
}

TEST_F(AnalyticsClientTest, NothingIsSentWithoutAKey) {
  // Built by hand because Start() would call Initialize and hand over a key. The event is held in
  // the queue, not dropped.
  client = std::make_unique<AnalyticsClient>(t.world(), Def());
  client->SetConsentStepOver(true);
  client->LogEvent("no key yet");
  t.StepSeconds(3);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(client->PendingCount(), 1u);
}

TEST_F(AnalyticsClientTest, KeySettingWinsOverTheGivenKey) {
  t.world().Service<Utilities::SettingsStore>().SetOverride(Kestrova::Analytics::AnalyticsApiKeySetting, "other-key");
  Start();
  Log(1);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1 && Idle(); }));
  EXPECT_EQ(server.StoredIds().size(), 0u);  // the server knows only kApiKey
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Invalid API key"));
  // The refusal is logged, but the key itself must not appear in the log.
  EXPECT_FALSE(log.Contains("other-key"));
}

TEST_F(AnalyticsClientTest, QueueSurvivesARestartOfTheClient) {
  Strings logged;
  {
    // The first run has a world of its own; at the end of the block the client goes first and then
    // the world, and only the queue file is left for Start() below.
    Testing::TestWorld first;
    first.world().Service<Utilities::SettingsStore>().SetOverride(Kestrova::Analytics::AnalyticsUrlSetting,
                                                                  server.Url());
    AnalyticsClient quitting(first.world(), Def());
    quitting.Initialize(kApiKey);  // consent step not over when the game quits
    quitting.LogEvent("a");
    quitting.SetUserProperties({{"Referrer_Type", "organic"}});
    quitting.LogRevenue("af_revenue", 1, 0.25);
    for (const auto& event : quitting.Queue().Events()) logged.push_back(event["insert_id"].get<std::string>());
  }
  Start();
  EXPECT_EQ(client->PendingCount(), 3u);
  ASSERT_TRUE(StepUntil([&] { return client->PendingCount() == 0 && Idle(); }));
  EXPECT_EQ(server.StoredIds(), logged);  // the same insert ids: nothing new, nothing lost
  auto events = server.Endpoint().Events().Read();
  ASSERT_EQ(events.size(), 3u);
  // A change of user properties travels as an event of its own, so it keeps its place between "a"
  // and the revenue.
  EXPECT_EQ(events[1]["event_type"], "$identify");
  EXPECT_EQ(events[1]["user_properties"]["$set"]["Referrer_Type"], "organic");
  EXPECT_EQ(events[2]["productId"], "af_revenue");
  EXPECT_EQ(events[2]["revenue"], 0.25);
}

TEST_F(AnalyticsClientTest, EventsWaitBrieflyToShareARequest) {
  Start();
  client->LogEvent("first");
  // Three frames are still within the client's wait for more events, so both must end up in one
  // request.
  t.Step(3);
  client->LogEvent("second");
  EXPECT_EQ(server.RequestCount(), 0u);
  ASSERT_TRUE(StepUntil([&] { return client->PendingCount() == 0 && Idle(); }));
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Request(0).size(), 2u);
}

TEST_F(AnalyticsClientTest, FullBatchesGoAtOnceAndNeverHoldMoreThanTen) {
  Start();
  // Twenty-five events make two full batches and a rest: 10 + 10 + 5.
  Log(25);
  ASSERT_TRUE(StepUntil([&] { return client->PendingCount() == 0 && Idle(); }));
  ASSERT_EQ(server.RequestCount(), 3u);
  EXPECT_EQ(server.Request(0).size(), 10u);
  EXPECT_EQ(server.Request(1).size(), 10u);
  EXPECT_EQ(server.Request(2).size(), 5u);
}

TEST_F(AnalyticsClientTest, QuitSendsWhatIsLeftWithoutWaitingForTheFlushTime) {
  Start();
  Strings logged = Log(3);
  // The world is not stepped in this test, so the call itself has to do the sending and wait for
  // the answer, for 5 seconds at most.
  client->FlushBeforeQuit(std::chrono::seconds(5));
  EXPECT_EQ(server.StoredIds(), logged);
  EXPECT_EQ(client->PendingCount(), 0u);
}

TEST_F(AnalyticsClientTest, QuitGivesUpAfterAFailureAndKeepsTheEvents) {
  server.Script({500, ""});
  Start();
  Log(2);
  client->FlushBeforeQuit(std::chrono::seconds(5));
  // The 5 seconds would leave room for a retry after the 1 second pause, but one failure ends the
  // flush.
  EXPECT_EQ(server.RequestCount(), 1u);
  // Read through a new client, so the two events are known to be on disk and not only in the old
  // client's memory.
  EXPECT_EQ(AnalyticsClient(t.world(), Def()).PendingCount(), 2u);
}

}  // namespace
}  // namespace AnalyticsTesting
