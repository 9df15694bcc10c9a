/*
 * Follows placement prices from raw text to a lookup: first the parsing and merging of
 * `unit|network|price` entries, then the MopubReceiver component that uses them. The receiver
 * merges the cached text into its editor entries, requests a newer one, and on a sound answer
 * updates both the table and the cache. Its tests talk to a local HTTP server, so settings, cache
 * and answer must be in place before Create(), which sets off the request; Loaded() then steps the
 * world until that request has ended. Native messages arrive last and pick their price from the
 * resulting table.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/Application.h"
#include "engine/device/Culture.h"
#include "engine/native/NativeBridge.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/prices/MopubReceiver.h"
#include "game/ads/prices/PlacementPriceText.h"
#include "game/foundation/settings/Settings.h"
#include "game/sdk/settings/SettingsSDK.h"
#include "tests/support/TestHttpServer.h"

namespace {

using Kestrova::MopubReceiver;
using Kestrova::PlacementPrice;
namespace PriceText = Kestrova::PlacementPriceText;
using Utilities::Settings;

constexpr const char* kTwoEntries = "u1|net|0.35;u2|net|1.2";

// Turns rows into pairs that can be compared as whole lists, so the order of the table is checked
// along with its contents.
std::vector<std::pair<std::string, float>> Rows(const std::vector<PlacementPrice>& table) {
  std::vector<std::pair<std::string, float>> rows;
  for (const auto& row : table) rows.emplace_back(row.Placement, row.Price);
  return rows;
}

// --- The price text ---------------------------------------------------------------------------

struct TextCase {
  const char* name;
  std::string text;
  std::vector<std::pair<std::string, float>> entries;  // empty: rejected
};
// GoogleTest prints the case by name, which keeps control characters and the oversized text out of
// the test output.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PriceTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(PriceTextCases, ParsesWhatIsSoundAndRejectsTheRest) {
  const TextCase& c = GetParam();
  PriceText::Parsed parsed = PriceText::Parse(c.text);
  EXPECT_EQ(Rows(parsed.entries), c.entries);
  // A reason must be given exactly when no entry came out, so callers can test either one.
  EXPECT_EQ(parsed.rejection.empty(), !c.entries.empty());
}

// An entry needs three fields: the first two joined by "|" form the key, the third is the price,
// and further fields are ignored. A malformed piece is skipped on its own, but an escape character
// rejects the whole text, even though its first entry, u1|net|0.5, would parse. 1e99 is refused
// because it does not fit a float. The TooLong case puts its excess in leading spaces, which shows
// that the length limit applies before trimming.
INSTANTIATE_TEST_SUITE_P(
    Texts, PriceTextCases,
    ::testing::Values(
        TextCase{"TwoEntries", kTwoEntries, {{"u1|net", 0.35f}, {"u2|net", 1.2f}}},
        TextCase{"SpacesAndExtraFields", "  u1|net| 0.5 |extra ; u2|net|3e-1\n", {{"u1|net", 0.5f}, {"u2|net", 0.3f}}},
        TextCase{"MalformedPiecesSkipped", "u1|net;u2|net|cheap;u3|net|2;;|", {{"u3|net", 2.0f}}},
        TextCase{"CommaDecimalIsNotANumber", "u1|net|0,35", {}},
        TextCase{"NotFiniteOrNegative", "u1|net|nan;u2|net|inf;u3|net|-1;u4|net|1e99", {}},
        TextCase{"Garbage", "<html><body>Service unavailable</body></html>", {}},
        TextCase{"ControlCharacters", std::string("u1|net|0.5;u2\x1b[2J|net|1", 22), {}},
        TextCase{"TooLong", std::string(PriceText::MaxTextLength + 1, ' ') + "u1|net|1", {}},
        TextCase{"OverlongKey", std::string(300, 'k') + "|net|1", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PriceText, TooManyEntriesRejectTheWholeText) {
  std::string text;
  // The `<=` gives one entry more than the limit. Each of them is valid, yet the text is refused
  // as a whole and not cut off at the limit.
  for (std::size_t i = 0; i <= PriceText::MaxEntries; ++i) text += "u" + std::to_string(i) + "|n|1;";
  EXPECT_FALSE(PriceText::Parse(text).rejection.empty());
  EXPECT_TRUE(PriceText::Parse(text).entries.empty());
}

// Parsed in the invariant format whatever the device's locale.
TEST(PriceText, PricesIgnoreTheDeviceLocale) {
  Engine::ScopedCulture german("de_DE.UTF-8");
  // Proves that the comma locale is really in effect; without it the checks below would pass for
  // any parser that follows the locale.
  ASSERT_EQ(Engine::Culture::DecimalSeparator(), ",");
  EXPECT_EQ(PriceText::ParsePrice("0.35"), 0.35f);
  EXPECT_EQ(PriceText::ParsePrice("0,35"), std::nullopt);
}

TEST(PriceText, MergeUpdatesKnownPlacementsAndAppendsNewOnes) {
  std::vector<PlacementPrice> table{{"editor|net", 9}};
  PriceText::Merge(table, PriceText::Parse(kTwoEntries).entries);
  // The second merge changes u1|net from 0.35 to 0.5 in its place, so the order stays as the first
  // merge left it and the editor's own row is untouched.
  PriceText::Merge(table, PriceText::Parse("u1|net|0.5").entries);
  EXPECT_EQ(Rows(table),
            (std::vector<std::pair<std::string, float>>{{"editor|net", 9}, {"u1|net", 0.5f}, {"u2|net", 1.2f}}));
}

// --- The receiver -----------------------------------------------------------------------------

class MopubReceiverTest : public ::testing::Test {
 protected:
  MopubReceiverTest() {
    Engine::Application::SetDataPath(data.path().string());
    server.Routes().Get(R"(/api/getPlacementsPrice/.*)",
                        [this](const httplib::Request& request, httplib::Response& response) {
                          // The handler runs on a server thread while the test thread may be
                          // changing the answer through Answer(), so both take the same lock.
                          std::lock_guard guard(lock);
                          targets.push_back(request.target);
                          response.status = status;
                          response.set_content(body, "text/plain");
                        });
    server.HangOn("/slow/api/getPlacementsPrice/com.kestrova.lawnslide/google_play");
    server.Start();
    // Must be set before Create(), since the receiver reads the address for its start-up request.
    Settings::SetOverride(MopubReceiver::PricesUrlSetting, server.Url(""));
  }
  void Answer(int code, std::string text) {
    std::lock_guard guard(lock);
    status = code;
    body = std::move(text);
  }
  MopubReceiver* Create(std::vector<PlacementPrice> editorEntries = {}) {
    // The entries are assigned while the scope is open, so the receiver starts up with them in
    // place. If it merged the cache as early as AddComponent(), this assignment would wipe out the
    // cached rows.
    Engine::BuildScope scope;
    auto* receiver = Engine::GameObject::Create("Receiver")->AddComponent<MopubReceiver>();
    receiver->Prices = std::move(editorEntries);
    return receiver;
  }
  // Until the start-up request has ended.
  bool Loaded(MopubReceiver* receiver) {
    return Testing::StepNetworkUntil(t, [receiver] { return !receiver->IsLoadingPrices(); });
  }
  // The default differs from an empty string, so a missing cache can be told from one that was
  // overwritten with nothing.
  std::string Cache() { return Engine::PlayerPrefs::GetString(MopubReceiver::PrefsKey, "<none>"); }

  // Declared first and therefore destroyed last, so the directory outlives the log, the world and
  // the server.
  Testing::TempDir data;
  Engine::LogCapture log;
  Testing::TestWorld t;
  Testing::TestHttpServer server;
  std::mutex lock;
  int status = 200;
  std::string body = kTwoEntries;
  std::vector<std::string> targets;
};

TEST_F(MopubReceiverTest, FetchesMergesAndCachesTheServerTable) {
  MopubReceiver* receiver = Create({{"u2|net", 7}});
  // The object was created as "Receiver"; the component renames it, because native messages find
  // their target by this name.
  EXPECT_EQ(receiver->gameObject().GetName(), MopubReceiver::ObjectName);
  ASSERT_TRUE(Loaded(receiver));
  // The server's 1.2 replaces the editor's 7 in the first row, and the unknown u1|net is appended
  // after it.
  EXPECT_EQ(Rows(receiver->Prices), (std::vector<std::pair<std::string, float>>{{"u2|net", 1.2f}, {"u1|net", 0.35f}}));
  // The cache keeps the server's text as received, not the merged table, so editor entries never
  // end up in it.
  EXPECT_EQ(Cache(), kTwoEntries);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0], "/api/getPlacementsPrice/com.kestrova.lawnslide/google_play");
}

TEST_F(MopubReceiverTest, PathSegmentsArePercentEncoded) {
  Settings::SetOverride(Kestrova::SettingsSDK::ApplicationIdentifierSetting, "com.x/../admin?y=1 z");
  ASSERT_TRUE(Loaded(Create()));
  ASSERT_EQ(targets.size(), 1u);
  // The whole identifier has to stay one path segment: "/" becomes %2F, "?" becomes %3F and the
  // space %20, so it can neither climb to another path nor start a query.
  EXPECT_EQ(targets[0], "/api/getPlacementsPrice/com.x%2F..%2Fadmin%3Fy%3D1%20z/google_play");
}

TEST_F(MopubReceiverTest, TheAddressMayBeHttpsAndFallsBackToTheServerUrl) {
  // The trailing slash must not lead to a double slash in the address, while the second address
  // below has none and still needs one.
  Settings::SetOverride(MopubReceiver::PricesUrlSetting, "https://prices.example.org/");
  EXPECT_EQ(MopubReceiver::PricesAddress(),
            "https://prices.example.org/api/getPlacementsPrice/com.kestrova.lawnslide/google_play");
  Settings::SetOverride(MopubReceiver::PricesUrlSetting, "");
  Settings::SetOverride("server_url", "https://api.example.org");
  EXPECT_EQ(MopubReceiver::PricesAddress(),
            "https://api.example.org/api/getPlacementsPrice/com.kestrova.lawnslide/google_play");
}

TEST_F(MopubReceiverTest, AnAddressThatIsNotHttpIsNotRequested) {
  Settings::SetOverride(MopubReceiver::PricesUrlSetting, "file:///etc/passwd");
  MopubReceiver* receiver = Create();
  t.Step(3);
  EXPECT_FALSE(receiver->IsLoadingPrices());
  EXPECT_TRUE(targets.empty());
  EXPECT_TRUE(log.Contains("is not an http(s) address"));
}

struct BadAnswer {
  const char* name;
  int status;
  std::string body;
  // Sends the request to the path that HangOn() holds open, so status and body play no part.
  bool hang;
};
void PrintTo(const BadAnswer& c, std::ostream* os) { *os << c.name; }

class MopubReceiverBadAnswers : public MopubReceiverTest, public ::testing::WithParamInterface<BadAnswer> {};

// Whatever goes wrong, the table merged from the cache and the cache itself stay as they were.
TEST_P(MopubReceiverBadAnswers, KeepTheCache) {
  const BadAnswer& c = GetParam();
  // Has to be stored before Create(), because the cache is merged during start-up; the table is
  // checked right after it, before any answer.
  Engine::PlayerPrefs::SetString(MopubReceiver::PrefsKey, "u1|net|0.5");
  Answer(c.status, c.body);
  if (c.hang) {
    Settings::SetOverride(MopubReceiver::PricesUrlSetting, server.Url("/slow"));
    Settings::SetOverride(MopubReceiver::PricesTimeoutSetting, 5);
  }
  MopubReceiver* receiver = Create();
  EXPECT_EQ(Rows(receiver->Prices), (std::vector<std::pair<std::string, float>>{{"u1|net", 0.5f}}));
  if (c.hang) {
    t.Step(3);
    // The limit of 5 has not been reached after a few ordinary steps, so the request must still be
    // open; the long step that follows uses it up.
    EXPECT_TRUE(receiver->IsLoadingPrices());
    t.Step(1, 5.0);  // the time limit runs on the world's clock
    t.Step();
  }
  ASSERT_TRUE(Loaded(receiver));
  EXPECT_EQ(Rows(receiver->Prices), (std::vector<std::pair<std::string, float>>{{"u1|net", 0.5f}}));
  EXPECT_EQ(Cache(), "u1|net|0.5");
}

// NotFound carries a well-formed price, so the status alone must refuse it. Hostile begins with a
// valid entry, and the control characters after it must still reject everything.
INSTANTIATE_TEST_SUITE_P(Answers, MopubReceiverBadAnswers,
                         ::testing::Values(BadAnswer{"NotFound", 404, "u9|net|9", false},
                                           BadAnswer{"Empty", 200, "", false},
                                           BadAnswer{"Garbage", 200, "<html>oops</html>", false},
                                           BadAnswer{"Hostile", 200, "u9|net|9;\x1b]0;pwned\x07", false},
                                           BadAnswer{"TimeOut", 200, "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MopubReceiverTest, RejectedAnswerIsLoggedWithoutItsText) {
  Answer(200, "<script>steal()</script>");
  ASSERT_TRUE(Loaded(Create()));
  EXPECT_TRUE(log.Contains("Server placement prices rejected: no price entry"));
  // The log names the reason only, so text chosen by the server does not reach it.
  EXPECT_FALSE(log.Contains("steal"));
}

TEST_F(MopubReceiverTest, NativeRepliesResolveTheLoadedPlacementsPrice) {
  MopubReceiver* receiver = Create();
  ASSERT_TRUE(Loaded(receiver));
  auto& bridge = t.world().Service<Engine::NativeRegistry>();
  bridge.SendMessage(MopubReceiver::ObjectName, MopubReceiver::OnInterstitialLoadedMethod, "u2|net");
  bridge.SendMessage(MopubReceiver::ObjectName, MopubReceiver::OnRewardedLoadedMethod, "u7|other");
  // Step the world before checking, so that the messages have been delivered.
  t.Step();
  EXPECT_EQ(receiver->InterstitialString, "u2|net");
  EXPECT_FLOAT_EQ(receiver->InterstitialPrice, 1.2f);
  EXPECT_EQ(receiver->RewardedString, "u7|other");
  // An unknown placement keeps its name but gets the price 0, while u2|net above is found in the
  // fetched table.
  EXPECT_EQ(receiver->RewardedPrice, 0);
  EXPECT_TRUE(log.Contains("OnInterstitialLoaded: u2|net"));
}

TEST_F(MopubReceiverTest, ASecondReceiverDestroysItsOwnObject) {
  MopubReceiver* first = Create();
  // A Ref reads as null once its object is destroyed, which a raw pointer could not show.
  Engine::Ref<Engine::GameObject> second(&Create()->gameObject());
  t.Step();
  EXPECT_EQ(second.Get(), nullptr);
  EXPECT_EQ(MopubReceiver::instance(), first);
  // After a single step the first receiver's request may not have reached the server yet, so 0 and
  // 1 are both fine; 2 would mean that the duplicate fetched as well.
  EXPECT_EQ(targets.size() <= 1, true);
}

}  // namespace
