// The whole analytics road inside one process: the manager with the shipped token configuration,
// the vendor wrapper, the desktop client and lawnslide-server's analytics endpoint on 127.0.0.1,
// with the publisher's SDK stand-in behind its wrapper.
#include <gtest/gtest.h>
#include <httplib.h>

#include "content/sdk/SdkContent.h"
#include "engine/core/Application.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/foundation/settings/Settings.h"
#include "game/publisher/analytics/Analytics.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/settings/SettingsSDK.h"
#include "platform/analytics/AnalyticsApiKey.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AnalyticsClientSettings.h"
#include "platform/native/NativeStandIns.h"
#include "platform/server/AnalyticsEndpoint.h"
#include "platform/server/LocalServer.h"
#include "tests/support/TestHttpServer.h"

namespace {

using Kestrova::Analytics::AnalyticsManager;
using Kestrova::Analytics::AnalyticsNetwork;

class ManagerToServerTest : public ::testing::Test {
 protected:
  ManagerToServerTest() {
    std::filesystem::path assets = Testing::SourceDir() / "assets";
    t.world().Assets().SetRoot(assets);
    Engine::Application::SetDataPath((data.path() / "game").string());
    Content::Sdk::InstallSdkContent(t.world().Assets());
    Platform::InstallNativeStandIns(t.world());

    // The server finds the key the way lawnslide-server does.
    Utilities::SettingsStore serverSettings;
    LocalServices::ServerConfig config;
    config.port = 0;
    config.analyticsApiKey =
        Platform::Analytics::ConfiguredAnalyticsApiKey(serverSettings, assets / Content::Sdk::DefaultTokenFile);
    LocalServices::AnalyticsEndpointDef def;
    def.eventsFile = data.path() / "server" / "analytics-events.jsonl";
    std::vector<std::unique_ptr<LocalServices::ServerModule>> modules;
    modules.push_back(std::make_unique<LocalServices::AnalyticsEndpoint>(def));
    server = std::make_unique<LocalServices::LocalServer>(config, std::move(modules));
    EXPECT_TRUE(server->Start());
    Utilities::Settings::SetOverride(Kestrova::Analytics::AnalyticsUrlSetting,
                                     "http://127.0.0.1:" + std::to_string(server->Port()) + "/2/httpapi");
    client = &Platform::Analytics::InstallAnalyticsClient(t.world());

    Engine::BuildScope scope;
    Engine::GameObject* sdk = Engine::GameObject::Create(Kestrova::KestrovaAds::GAME_OBJECT_NAME);
    ads = sdk->AddComponent<Kestrova::KestrovaAds>();
    manager = sdk->AddComponent<AnalyticsManager>();
  }

  // What the SDK facade does once the consent step is over.
  void StartUp(bool allowPersonalized) {
    ads->Init("lawnslide-desktop-sdk", allowPersonalized);  // the ads layer starts the native SDK first
    Kestrova::SettingsSDK::AddToAnalyticsNetworkQueue(AnalyticsNetwork::Amplitude);
    Kestrova::SettingsSDK::AddToAnalyticsNetworkQueue(AnalyticsNetwork::Kestrova);
    manager->SetValues(allowPersonalized);
    manager->SetConsentStepOver(true);
  }
  void PlayThreeLevels() {
    manager->SessionStart({{"count", 0}});
    for (int level = 1; level <= 3; ++level) manager->LevelReached(level);
  }
  std::vector<std::string> StoredTypes() {
    httplib::Client http("127.0.0.1", server->Port());
    auto answer = http.Get("/events?api_key=lawnslide-desktop-analytics");
    std::vector<std::string> types;
    if (!answer || answer->status != 200) return types;
    nlohmann::json stored = nlohmann::json::parse(answer->body);
    for (const auto& event : stored["events"]) types.push_back(event["event_type"]);
    return types;
  }

  Testing::TempDir data;
  Engine::LogCapture log;
  std::unique_ptr<LocalServices::LocalServer> server;
  Testing::TestWorld t;
  Platform::Analytics::AnalyticsClient* client = nullptr;
  Kestrova::KestrovaAds* ads = nullptr;
  AnalyticsManager* manager = nullptr;
};

TEST_F(ManagerToServerTest, ManagerEventsReachTheServersFile) {
  StartUp(true);
  PlayThreeLevels();
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return client->PendingCount() == 0 && !client->Uploading(); }));
  EXPECT_EQ(StoredTypes(), (std::vector<std::string>{"Session_Start", "ReachLevel_1", "ReachLevel_2", "ReachLevel_3"}));
  // The publisher's SDK heard the same events.
  EXPECT_TRUE(log.Contains("Kestrova event: ReachLevel_3"));
  EXPECT_FALSE(log.Contains("lawnslide-desktop-analytics"));  // the key is never logged
}

TEST_F(ManagerToServerTest, WithoutPersonalisedUseNothingLeaves) {
  PlayThreeLevels();  // before start-up: reaches nobody
  StartUp(false);     // the vendor starts opted out
  PlayThreeLevels();
  t.StepSeconds(3);
  EXPECT_EQ(client->PendingCount(), 0u);
  EXPECT_TRUE(StoredTypes().empty());
}

// The install source is set as the game scene starts, which can be before the networks know the
// player's answer: it waits for that answer, then goes (accepted) or is dropped (declined).
class InstallSourceBeforeTheAnswer : public ManagerToServerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InstallSourceBeforeTheAnswer, WaitsThenGoesOrIsDropped) {
  bool accepted = GetParam();
  Game::Scripts::AnalyticsScripts::Analytics::SetTrafficParametr();
  t.StepSeconds(3);
  EXPECT_TRUE(StoredTypes().empty()) << "nothing before the answer";
  StartUp(accepted);
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return client->PendingCount() == 0 && !client->Uploading(); }));
  EXPECT_EQ(StoredTypes(), accepted ? std::vector<std::string>{"$identify"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Answers, InstallSourceBeforeTheAnswer, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Accepted" : "Declined"; });

}  // namespace
