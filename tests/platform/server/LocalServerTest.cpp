/*
 * Runs a LocalServer on a free loopback port and questions it over real HTTP. The fixture pins the
 * clock and the currency key, so answers can be compared with exact values, and the table of
 * refused currency requests runs on the same fixture. The remaining tests do without a client: the
 * date check is called directly, two servers compete for one port, and argument lists are parsed
 * into a config.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/server/CurrencyEndpoint.h"
#include "platform/server/LocalServer.h"
#include "platform/server/ServerCommandLine.h"
#include "platform/server/ServerModules.h"

namespace LocalServices {
namespace {

// 32 characters long; the refusal cases cut and extend it to make wrong keys.
constexpr const char* Key = "0123456789abcdef0123456789abcdef";

class LocalServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServerConfig config;
    // Port 0 lets the system choose a free port, which Port() reports once the server has started;
    // the client can be built only after that.
    config.port = 0;
    config.now = [] { return std::int64_t{4102444800}; };  // 2100-01-01: past the 32-bit range
    config.currencyAccessKey = Key;
    server = std::make_unique<LocalServer>(config);
    ASSERT_TRUE(server->Start());
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    client->set_read_timeout(5, 0);
  }

  std::unique_ptr<LocalServer> server;
  // Declared after the server, so it is destroyed first and its connection closes while the server
  // still exists.
  std::unique_ptr<httplib::Client> client;
};

TEST_F(LocalServerTest, TimestampIsDecimalSecondsOfTheServersClock) {
  auto response = client->Get("/timestamp.php");
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 200);
  // The value lies above 2147483647, the largest signed 32-bit number, so a clock narrowed on its
  // way to the body would show here.
  EXPECT_EQ(response->body, "4102444800");
}

// The log shows a request's path as the bytes that came, never as lines or terminal escapes.
TEST_F(LocalServerTest, ARequestPathCannotWriteLinesOrEscapesIntoTheLog) {
  Engine::LogCapture log;
  // In the path, %0d%0a is a line break, %1b the escape character and %5c a backslash. Logged raw,
  // the first two would forge a second line that looks genuine and clear a terminal. The status
  // does not matter here, only that an answer came.
  ASSERT_TRUE(client->Get("/x%0d%0a12:00:00.000 [info] GET /admin -> 200%1b[2J%5c"));
  server.reset();  // the line is logged once the answer has gone: wait for the worker
  // Exactly one line must be there before the checks below mean anything: an empty log would also
  // contain no line break and no escape.
  ASSERT_EQ(log.Count("/x"), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, R"(/x\x0d\x0a12:00:00.000 [info] GET /admin -> 200\x1b[2J\\)"));
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "\n"));
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "\x1b"));
}

TEST_F(LocalServerTest, CurrencyWithKeyAndEuroBaseAnswersTheDaysRates) {
  auto response = client->Get(std::string("/currency/2022-01-01/?access_key=") + Key + "&base=EUR");
  ASSERT_TRUE(response);
  ASSERT_EQ(response->status, 200);
  auto body = nlohmann::json::parse(response->body);
  EXPECT_EQ(body["date"], "2022-01-01");
  EXPECT_EQ(body["base"], "EUR");
  // The base against itself is exactly 1; the dollar's rate is checked only for being positive, so
  // the test does not depend on the day's figure.
  EXPECT_DOUBLE_EQ(body["rates"]["EUR"].get<double>(), 1.0);
  EXPECT_GT(body["rates"]["USD"].get<double>(), 0.0);
}

struct RefusedCase {
  // Becomes the last part of the test's name, so it must be letters and digits and differ from
  // case to case.
  const char* name;
  std::string path;
  int status;
};

// Joins the running server of the fixture with one case as parameter, so each case gets a fresh
// server and client.
class CurrencyRefusalTest : public LocalServerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(CurrencyRefusalTest, IsRefused) {
  auto response = client->Get(GetParam().path);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, GetParam().status);
  // The body must not echo the key, which matters most where the request carried the right one, as
  // in NotADate.
  EXPECT_EQ(response->body.find(Key), std::string::npos);
}

// A std::string, because the cases join it to literals with +, which two C strings cannot do.
const std::string K = Key;
// WrongKey drops the first character and appends 0, giving 123...cdef0: the right length but the
// wrong text. A missing key, a wrong key and a base other than EUR all give 401. The two date
// cases carry a good key and base, so their 400 can come only from the date.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyRefusalTest,
    ::testing::Values(RefusedCase{"NoKey", "/currency/2022-01-01/?base=EUR", 401},
                      RefusedCase{"WrongKey", "/currency/2022-01-01/?access_key=" + K.substr(1) + "0&base=EUR", 401},
                      RefusedCase{"ShortKey", "/currency/2022-01-01/?access_key=0123&base=EUR", 401},
                      RefusedCase{"NoBase", "/currency/2022-01-01/?access_key=" + K, 401},
                      RefusedCase{"DollarBase", "/currency/2022-01-01/?access_key=" + K + "&base=USD", 401},
                      RefusedCase{"NotADate", "/currency/yesterday/?access_key=" + K + "&base=EUR", 400},
                      RefusedCase{"NoSuchDay", "/currency/2022-02-30/?access_key=" + K + "&base=EUR", 400},
                      RefusedCase{"NoTrailingSlash", "/currency/2022-01-01?access_key=" + K + "&base=EUR", 404},
                      RefusedCase{"UnknownPath", "/nothing-here", 404}),
    [](const auto& info) { return std::string(info.param.name); });

// 2024 is a leap year and 2023 is not. "+023-01-01" has the right length and dashes, and a lenient
// number parser would take its sign; the last case has a character too many after a valid date.
TEST(CurrencyEndpointDates, OnlyRealCalendarDaysInIsoForm) {
  EXPECT_TRUE(CurrencyEndpoint::IsCalendarDate("2024-02-29"));
  EXPECT_FALSE(CurrencyEndpoint::IsCalendarDate("2023-02-29"));
  EXPECT_FALSE(CurrencyEndpoint::IsCalendarDate("2023-13-01"));
  EXPECT_FALSE(CurrencyEndpoint::IsCalendarDate("2023-1-01"));
  EXPECT_FALSE(CurrencyEndpoint::IsCalendarDate("+023-01-01"));
  EXPECT_FALSE(CurrencyEndpoint::IsCalendarDate("2023-01-01x"));
}

TEST(LocalServerBinding, ATakenPortIsReportedNotServed) {
  ServerConfig config;
  config.port = 0;
  LocalServer first(config);
  ASSERT_TRUE(first.Start());
  // The second server asks for the very port the first one holds; the first stays alive to the end
  // of the test, so the port remains taken.
  config.port = first.Port();
  LocalServer second(config);
  EXPECT_FALSE(second.Bind());
}

TEST(ServerCommandLine, PortDefaultsTo8765AndIsRangeChecked) {
  auto parse = [](std::vector<std::string> args, ServerConfig& config) {
    CLI::App app;
    auto modules = MakeServerModules();
    AddServerOptions(app, config, modules);
    // CLI11 takes a vector of arguments last to first, so {"--port", "9100"} must be handed over
    // as {"9100", "--port"}.
    std::reverse(args.begin(), args.end());
    try {
      app.parse(args);
      return true;
    } catch (const CLI::ParseError&) {
      return false;
    }
  };
  ServerConfig config;
  EXPECT_TRUE(parse({}, config));
  EXPECT_EQ(config.port, 8765);
  EXPECT_TRUE(parse({"--port", "9100"}, config));
  EXPECT_EQ(config.port, 9100);
  // The highest TCP port is 65535. Range and conversion errors both derive from CLI::ParseError,
  // so the lambda turns either into false.
  EXPECT_FALSE(parse({"--port", "70000"}, config));
  EXPECT_FALSE(parse({"--port", "http"}, config));
}

}  // namespace
}  // namespace LocalServices
