// Placement prices in the running game: the SDK scene makes the persistent price receiver, which
// asks the price server once; the mediation stand-in's loaded placements get their prices, an
// interstitial's impression carries the revenue, and the SDK test screen shows the prices.
#include <gtest/gtest.h>

#include <atomic>

#include "content/ads/AdsContent.h"
#include "content/sdk/SdkContent.h"
#include "content/sdk/SdkScene.h"
#include "engine/core/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/UI.h"
#include "game/ads/prices/MopubReceiver.h"
#include "game/foundation/settings/Settings.h"
#include "game/publisher/Example/KestrovaAdsController.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "platform/mediation/HouseAdView.h"
#include "platform/mediation/MediationSettings.h"
#include "platform/mediation/MediationStandIn.h"
#include "platform/native/NativeStandIns.h"
#include "platform/server/PlacementPriceEndpoint.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestWorld.h"

namespace {

using Kestrova::KestrovaPlugin;
using Kestrova::MopubReceiver;
using Platform::Mediation::MediationStandIn;
using Utilities::Settings;

// These names must match rows of the endpoint's default price table, which gives 2.4 for the first
// and 8.5 for the second.
constexpr const char* kInterstitialPlacement = "lawnslide-desktop-interstitial|house";
constexpr const char* kRewardedPlacement = "lawnslide-desktop-rewarded|house";

// Follows one price from the local server to the receiver, to the loaded interstitial, to the
// revenue of its impression and to the text of the test screen. The steps build on each other, so
// those that later ones need are asserted and end the test on failure.
TEST(PricesInTheRunningGameTest, TheSdkSceneAsksOnceAndAnImpressionCarriesThePrice) {
  Testing::TempDir data;
  Engine::LogCapture log;
  Testing::TestWorld t;
  Engine::Application::SetDataPath(data.path().string());
  Kestrova::KestrovaLocator::userPrivacyData().SetUserAge(30);  // answered on an earlier run
  Testing::TestHttpServer server;
  // Atomic because the handler runs on a thread of the HTTP server while the test reads the count
  // on its own.
  std::atomic<int> priceRequests = 0;
  // The two path segments may hold anything, even nothing; the handler ignores them and answers
  // with the same table.
  server.Routes().Get(R"(/api/getPlacementsPrice/([^/]*)/([^/]*))",
                      [&](const httplib::Request&, httplib::Response& response) {
                        ++priceRequests;
                        response.set_content(LocalServices::PlacementPriceEndpoint::DefaultTable, "text/plain");
                      });
  server.Start();
  // Only the base address is set here; the receiver adds the path that the route above matches. It
  // has to be in place before the scene load below, which makes the receiver.
  Settings::SetOverride(MopubReceiver::PricesUrlSetting, server.Url(""));
  Settings::SetOverride(Platform::Mediation::InitMsSetting, 100);
  Settings::SetOverride(Platform::Mediation::LoadMsSetting, 100);
  t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
  Platform::InstallNativeStandIns(t.world());
  Content::Sdk::InstallSdkContent(t.world().Assets());
  Content::Ads::InstallAdsContent(t.world().Assets());
  t.world().Scenes().AddToBuild("Sdk", &Content::Sdk::BuildSdkScene);
  // An empty scene for the SDK scene to move on to, which lets the test check that the receiver
  // outlives a scene change.
  t.world().Scenes().AddToBuild("Next", [] {});
  t.world().Scenes().Load(0);
  t.Step();

  MopubReceiver* receiver = MopubReceiver::instance();
  ASSERT_NE(receiver, nullptr) << "the SDK scene makes the price receiver";
  EXPECT_EQ(receiver->gameObject().GetName(), MopubReceiver::ObjectName);
  // The reply comes over a real socket, so the wait uses the network stepping helper instead of a
  // fixed number of frames.
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return receiver->PriceOf(kInterstitialPlacement).has_value(); }));
  EXPECT_FLOAT_EQ(*receiver->PriceOf(kRewardedPlacement), 8.5f);

  auto& mediation = t.world().Service<MediationStandIn>();
  // The mediation side names the placement it loaded (the publisher's own interstitial is ready
  // from the start, so the facade's readiness says nothing here).
  ASSERT_TRUE(t.StepUntil([&] { return !receiver->InterstitialString.empty(); }, 300));
  t.Step(2);
  EXPECT_EQ(MopubReceiver::instance(), receiver) << "it survives the scene load";
  EXPECT_EQ(receiver->InterstitialString, kInterstitialPlacement);
  EXPECT_FLOAT_EQ(receiver->InterstitialPrice, 2.4f);

  std::vector<double> revenues;
  // The handler is added before the ad is shown, so the impression cannot be missed.
  KestrovaPlugin::Instance()->OnImpressionTrackedEvent().Add([&](const std::string&, const std::string&, double revenue,
                                                                 const std::string&, const std::string&,
                                                                 const std::string&) { revenues.push_back(revenue); });
  KestrovaPlugin::Instance()->ShowInterstitial();
  ASSERT_TRUE(t.StepUntil([&] { return !revenues.empty(); }, 100));
  // The price is for a thousand impressions, so one carries 2.4 / 1000 = 0.0024. The comparison is
  // at double precision: a revenue worked out from the float 2.4f would be off by about 1e-10 and
  // fail.
  EXPECT_DOUBLE_EQ(revenues[0], 0.0024);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Impression: Interstitial on house, revenue 0.0024 USD"));

  // The SDK test screen's ShowUnits reads the same receiver.
  auto* screen = Engine::GameObject::Create("Screen");
  auto* controller = screen->AddComponent<Kestrova::Example::KestrovaAdsController>();
  // The screen is built by hand here, so its receiver and text field are linked by hand before
  // ShowUnits uses them.
  controller->Receiver = Engine::Ref<MopubReceiver>(receiver);
  auto* text = Engine::GameObject::Create("Text")->AddComponent<Engine::UI::Text>();
  controller->textField = Engine::Ref<Engine::UI::Text>(text);
  controller->ShowUnits();
  // A position of 0 means that the text begins with the interstitial's line; what follows it is
  // left open.
  EXPECT_EQ(text->text.find(std::string(kInterstitialPlacement) + "=$2.4"), 0u) << text->text;

  if (mediation.Showing()) mediation.Showing()->Close();
  t.Step(3);
  // Counted last, so the scene change, the loaded ad, the impression and the test screen are all
  // covered by the single request.
  EXPECT_EQ(priceRequests, 1);
}

}  // namespace
