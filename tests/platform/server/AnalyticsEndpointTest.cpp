/*
 * Checks an HTTP endpoint that takes batches of JSON events, refuses bad ones with a status and a
 * JSON explanation, and keeps accepted ones in a file with one event per line. Most tests call
 * Upload directly on an endpoint from the fixture, while two send requests through a LocalServer
 * on the loopback address. The events file in the fixture's directory is the state that endpoints
 * opened within one test share, so opening a second endpoint stands for a restart.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

#include "platform/server/AnalyticsEndpoint.h"
#include "platform/server/LocalServer.h"
#include "tests/support/TestWorld.h"

namespace {

using LocalServices::AnalyticsEndpoint;
using LocalServices::AnalyticsEndpointDef;
using Json = nlohmann::json;

constexpr const char* kKey = "endpoint-key";

std::string Body(const Json& events, const std::string& key = kKey) {
  return Json{{"api_key", key}, {"events", events}}.dump();
}

// The default event passes validation, so a case changes just the field it is about. "device-1"
// has 8 characters, above the 5 needed when a batch sets no minimum.
Json Event(const std::string& id, const std::string& type = "level_pass") {
  return {{"event_type", type}, {"device_id", "device-1"}, {"time", 1700000000000}, {"insert_id", id}};
}

class AnalyticsEndpointTest : public ::testing::Test {
 protected:
  // The 4096-byte limit is low enough for a 5000-character field to exceed it, yet leaves room for
  // the ordinary batches here.
  AnalyticsEndpointDef Def(double failRate = 0) const {
    AnalyticsEndpointDef def;
    def.eventsFile = dir.path() / "events.jsonl";
    def.failRate = failRate;
    def.maxBodyBytes = 4096;
    def.seed = 7;
    return def;
  }
  // The key is set by hand because these endpoints are not run by a LocalServer; the tests over
  // HTTP put it in ServerConfig instead.
  std::unique_ptr<AnalyticsEndpoint> Open(double failRate = 0) {
    auto endpoint = std::make_unique<AnalyticsEndpoint>(Def(failRate));
    endpoint->SetApiKey(kKey);
    return endpoint;
  }
  // GoogleTest builds a new fixture for each test, so tests do not see each other's events, but
  // endpoints opened within one test do.
  Testing::TempDir dir;
};

struct RefusalCase {
  const char* name;
  std::string body;
  int status;
  const char* answer;  // the body's JSON, exactly
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase. Without it a failure would print the raw case, not its name.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class Refusals : public AnalyticsEndpointTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, AnswerLikeTheServiceAndStoreNothing) {
  auto endpoint = Open();
  auto answer = endpoint->Upload(GetParam().body);
  EXPECT_EQ(answer.status, GetParam().status);
  // Both sides are parsed so that key order and white space do not matter, while an extra or
  // absent field still fails.
  EXPECT_EQ(Json::parse(answer.body), Json::parse(GetParam().answer));
  // A batch is refused as a whole: in FieldProblemsNameTheirEvents the event a1 is valid and still
  // must not be stored.
  EXPECT_TRUE(endpoint->Events().Read().empty());
}

// A null value removes the field, so this cannot produce a field holding JSON null. The event is
// taken by value and returned, which lets calls be nested to change several fields.
Json WithField(Json event, const std::string& field, Json value) {
  if (value.is_null())
    event.erase(field);
  else
    event[field] = std::move(value);
  return event;
}

// The numbers in the field lists are zero-based positions in the batch. In
// FieldProblemsNameTheirEvents a1 at 0 is fine, a2 at 1 has text for its time, a3 at 2 has no
// event_type, a4 at 3 has a 3-character device_id, and a5 at 4 has neither id and a price given as
// text, so 4 appears in two lists. The case names become test names and must be unique, with
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    AnalyticsEndpoint, Refusals,
    ::testing::Values(
        RefusalCase{"NotJson", "{\"api_key\":", 400, R"({"code":400,"error":"Invalid JSON request body"})"},
        RefusalCase{"NoKey", R"({"events":[]})", 400,
                    R"({"code":400,"error":"Request missing required field","missing_field":"api_key"})"},
        RefusalCase{"WrongKey", Body(Json::array({Event("a1")}), "endpoint-kex"), 400,
                    R"({"code":400,"error":"Invalid API key: endpoint-kex"})"},
        RefusalCase{
            "MinIdLengthNotAPositiveNumber",
            Json{{"api_key", kKey}, {"events", Json::array({Event("a1")})}, {"options", {{"min_id_length", 0}}}}.dump(),
            400, R"({"code":400,"error":"Invalid options: min_id_length must be a positive integer"})"},
        RefusalCase{"NoEvents", Body(Json::array()), 400,
                    R"({"code":400,"error":"Request missing required field","missing_field":"events"})"},
        RefusalCase{
            "FieldProblemsNameTheirEvents",
            Body(Json::array({Event("a1"), WithField(Event("a2"), "time", "noon"),
                              WithField(Event("a3"), "event_type", nullptr), WithField(Event("a4"), "device_id", "abc"),
                              WithField(WithField(Event("a5"), "device_id", nullptr), "price", "1")})),
            400,
            R"({"code":400,"error":"Invalid field values on some events",
                        "events_with_invalid_fields":{"price":[4],"time":[1]},
                        "events_with_missing_fields":{"event_type":[2],"user_id or device_id":[4]},
                        "events_with_invalid_id_lengths":{"device_id":[3]}})"},
        RefusalCase{"TooLarge",
                    Body(Json::array({WithField(Event("a1"), "event_properties", {{"blob", std::string(5000, 'x')}})})),
                    413, R"({"code":413,"error":"Payload too large"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsEndpointTest, ABodyNestedTooDeepIsRefusedAndTheServerServesOn) {
  LocalServices::ServerConfig config;
  config.port = 0;
  config.analyticsApiKey = kKey;
  AnalyticsEndpointDef def = Def();
  // The fixture's 4096 bytes would turn the 200 KB body away as too large, and the nesting check
  // would not be reached.
  def.maxBodyBytes = AnalyticsEndpointDef{}.maxBodyBytes;
  std::vector<std::unique_ptr<LocalServices::ServerModule>> modules;
  modules.push_back(std::make_unique<AnalyticsEndpoint>(def));
  LocalServices::LocalServer server(config, std::move(modules));
  ASSERT_TRUE(server.Start());
  httplib::Client client("127.0.0.1", server.Port());
  // 200 KB nested 100,000 deep: writing such an event to the events file would overflow the stack.
  std::string deep = R"({"api_key":"endpoint-key","events":[{"event_type":"a","device_id":"device-1",)"
                     R"("event_properties":)" +
                     std::string(100000, '[') + std::string(100000, ']') + "}]}";
  auto refused = client.Post("/2/httpapi", deep, "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  EXPECT_EQ(Json::parse(refused->body)["error"], "Invalid JSON request body");
  // An ordinary batch on the same server shows that it outlived the deep one.
  auto taken = client.Post("/2/httpapi", Body(Json::array({Event("e1")})), "application/json");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->status, 200);
}

// Without the option, or with it null, the minimum is 5: "abcd" is refused and "abcde" taken. The
// option can lower it, so that "a" passes with 1, or raise it, so that the 8 characters of
// "device-1" fail with 12.
TEST_F(AnalyticsEndpointTest, TheBatchsMinIdLengthDecidesWhichIdsAreTooShort) {
  struct Case {
    Json options;  // null: none sent
    const char* deviceId;
    int status;
  };
  for (const Case& c : {Case{nullptr, "abcd", 400}, Case{nullptr, "abcde", 200}, Case{{{"min_id_length", 1}}, "a", 200},
                        Case{{{"min_id_length", 3}}, "ab", 400}, Case{{{"min_id_length", 12}}, "device-1", 400},
                        Case{{{"min_id_length", nullptr}}, "abcde", 200}}) {
    // The device id doubles as the insert_id, and the cases share one events file. The last case
    // therefore resends "abcde", stored by the second, and still gets 200.
    Json body = {{"api_key", kKey}, {"events", Json::array({WithField(Event(c.deviceId), "device_id", c.deviceId)})}};
    if (!c.options.is_null()) body["options"] = c.options;
    auto answer = Open()->Upload(body.dump());
    EXPECT_EQ(answer.status, c.status) << body.dump();
    if (c.status == 400) {
      EXPECT_EQ(Json::parse(answer.body)["events_with_invalid_id_lengths"]["device_id"], Json({0}));
    }
  }
}

TEST_F(AnalyticsEndpointTest, AcceptedEventsAreStoredOnceAcrossRestarts) {
  auto endpoint = Open();
  auto answer = endpoint->Upload(Body(Json::array({Event("a1"), Event("a2", "Session_Start")})));
  EXPECT_EQ(answer.status, 200);
  Json body = Json::parse(answer.body);
  EXPECT_EQ(body["code"], 200);
  EXPECT_EQ(body["events_ingested"], 2);
  // The first endpoint is gone before the next opens the file, so a2 can be recognised as a repeat
  // only from what was stored.
  endpoint.reset();

  auto restarted = Open();
  EXPECT_EQ(restarted->Upload(Body(Json::array({Event("a2", "Session_Start"), Event("a3")}))).status, 200);
  std::vector<std::string> ids;
  for (const auto& event : restarted->Events().Read()) ids.push_back(event["insert_id"]);
  // The repeated a2 is dropped without failing its batch, and the new a3 beside it is still added.
  EXPECT_EQ(ids, (std::vector<std::string>{"a1", "a2", "a3"}));
  EXPECT_EQ(restarted->Events().Read("Session_Start").size(), 1u);
}

// A crash or a full disk can leave the file's last line without its end; the next run's first
// event must not be glued to it.
TEST_F(AnalyticsEndpointTest, AnEventAfterATornLastLineIsKept) {
  std::string whole = Event("t1").dump() + "\n";
  // The first tail is a fragment that does not parse, the second a complete event lacking only its
  // newline. Just the first and last ids are checked, so the test leaves open whether t2 is kept.
  for (const std::string& tail : {std::string("{\"event_type\":\"torn"), Event("t2").dump()}) {
    {
      // Truncating removes the t3 of the previous round, which would otherwise make this round's
      // t3 a repeat.
      std::ofstream out(Def().eventsFile, std::ios::binary | std::ios::trunc);
      out << whole << tail;
    }
    auto endpoint = Open();
    EXPECT_EQ(endpoint->Upload(Body(Json::array({Event("t3")}))).status, 200);
    std::vector<std::string> ids;
    // A second endpoint reads the file while the first is still open, so the event must be on file
    // by the time Upload returns.
    for (const auto& event : Open()->Events().Read()) ids.push_back(event["insert_id"]);
    EXPECT_EQ(ids.back(), "t3") << tail;
    EXPECT_EQ(ids.front(), "t1") << tail;
  }
}

// One line whose type is not text made every read by type throw (a 500 for GET /events).
TEST_F(AnalyticsEndpointTest, ReadByTypeSkipsLinesWhoseTypeIsNotText) {
  // The temporary stream closes at the end of the statement, so both lines are written before the
  // endpoint opens the file.
  std::ofstream(Def().eventsFile) << R"({"event_type": 5, "insert_id": "n1"})"
                                  << "\n"
                                  << Event("n2").dump() << "\n";
  auto endpoint = Open();
  ASSERT_EQ(endpoint->Events().Read("level_pass").size(), 1u);
  // Without a type filter the line with the numeric type is still returned.
  EXPECT_EQ(endpoint->Events().Read().size(), 2u);
}

TEST_F(AnalyticsEndpointTest, InjectedFailuresAnswer503AndStoreNothing) {
  auto always = Open(1.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(always->Upload(Body(Json::array({Event("b1")}))).status, 503);
  EXPECT_TRUE(always->Events().Read().empty());

  auto half = Open(0.5);
  int failed = 0;
  for (int i = 0; i < 100; ++i)
    failed += half->Upload(Body(Json::array({Event("c" + std::to_string(i))}))).status == 503;
  // The bounds are wide around the expected 50, so the test does not depend on the exact random
  // sequence.
  EXPECT_GT(failed, 25);
  EXPECT_LT(failed, 75);
  // Each upload has its own insert_id, so none is dropped as a repeat: 48 failures would have to
  // leave 52 events. The count also relies on the earlier endpoint having added nothing to the
  // shared file.
  EXPECT_EQ(half->Events().Read().size(), static_cast<std::size_t>(100 - failed));
}

TEST_F(AnalyticsEndpointTest, EventsCanBeReadBackOverHttpWithTheKey) {
  LocalServices::ServerConfig config;
  config.port = 0;
  config.analyticsApiKey = kKey;
  std::vector<std::unique_ptr<LocalServices::ServerModule>> modules;
  modules.push_back(std::make_unique<AnalyticsEndpoint>(Def()));
  LocalServices::LocalServer server(config, std::move(modules));
  ASSERT_TRUE(server.Start());
  httplib::Client client("127.0.0.1", server.Port());

  auto posted = client.Post("/2/httpapi", Body(Json::array({Event("d1"), Event("d2", "other")})), "application/json");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->status, 200);
  auto all = client.Get(std::string("/events?api_key=") + kKey);
  ASSERT_TRUE(all);
  EXPECT_EQ(Json::parse(all->body)["events"].size(), 2u);
  auto filtered = client.Get(std::string("/events?event_type=other&api_key=") + kKey);
  EXPECT_EQ(Json::parse(filtered->body)["events"][0]["insert_id"], "d2");
  // Reading without a key gives 401, whereas an upload with a missing or wrong key gives 400.
  EXPECT_EQ(client.Get("/events")->status, 401);
}

}  // namespace
