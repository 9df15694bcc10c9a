// The player's privacy answer as every network hears it: the age group and button of the first
// start, a change made later through the facade's privacy operation (the settings popup's
// Privacy button), and a restart over the same data. What was told is read from the desktop
// stand-ins (mediation, the publisher's SDK, the analytics vendor's client), never from the
// facade's own fields.
#include <gtest/gtest.h>

#include <optional>

#include "content/ads/AdsContent.h"
#include "content/sdk/SdkContent.h"
#include "content/sdk/SdkScene.h"
#include "engine/core/Application.h"
#include "engine/native/NativeBridge.h"
#include "game/ads/prices/MopubReceiver.h"
#include "game/analytics/AmplitudeService.h"
#include "game/foundation/settings/Settings.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "platform/mediation/MediationSettings.h"
#include "platform/mediation/MediationStandIn.h"
#include "platform/native/ConsentDialogStandIn.h"
#include "platform/native/NativeStandIns.h"
#include "platform/native/PublisherSdkStandIn.h"
#include "tests/support/RecordingAmplitude.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestWorld.h"

namespace {

using Kestrova::KestrovaLocator;
using Kestrova::KestrovaPlugin;
using Platform::Mediation::MediationStandIn;
using Platform::Native::ConsentDialogStandIn;
using Platform::Native::PublisherSdkStandIn;
using Utilities::Settings;
namespace Contract = Kestrova::NativeContract;

enum class Age { Under16, Over16, NotGiven };
enum class Later { Nothing, Accept, Decline };

// What each network was told, as its stand-in saw it.
struct Told {
  bool mediationConsent;
  bool nextRequestPersonalised;
  bool publisherPersonalised;
  bool vendorCollects;      // the analytics vendor's client is not opted out
  bool publisherAnalytics;  // an event reaches the publisher's own analytics
  bool operator==(const Told&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Told& t) {
  return os << "{mediation " << t.mediationConsent << ", next request " << t.nextRequestPersonalised
            << ", publisher SDK " << t.publisherPersonalised << ", vendor " << t.vendorCollects
            << ", publisher analytics " << t.publisherAnalytics << "}";
}
constexpr Told kAllPersonalised{true, true, true, true, true};
constexpr Told kNothingPersonalised{false, false, false, false, false};

// One start of the game's SDK scene over a data folder kept between runs, on the real stand-ins.
class GameStart {
 public:
  // ageless: the consent dialog is a phone's that asks no age and answers Accept at once; the
  // desktop one cannot be accepted without an age. It stays the desktop one for later changes.
  explicit GameStart(const std::filesystem::path& data, bool ageless = false) {
    Engine::Application::SetDataPath(data.string());
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    Settings::SetOverride(Platform::Mediation::InitMsSetting, 100);
    Settings::SetOverride(Platform::Mediation::LoadMsSetting, 100);
    Settings::SetOverride(Platform::Mediation::ExpirySetting, 2);  // a fresh request every few seconds
    Settings::SetOverride(Kestrova::MopubReceiver::PricesUrlSetting,
                          "http://127.0.0.1:" + std::to_string(Testing::UnusedPort()));
    Platform::InstallNativeStandIns(t.world());
    Content::Sdk::InstallSdkContent(t.world().Assets());
    Content::Ads::InstallAdsContent(t.world().Assets());
    Kestrova::Analytics::AmplitudeService::Install(t.world(), &vendor);
    t.world().Service<PublisherSdkStandIn>().SetEventSink(
        [this](const std::vector<std::string>& p) { publisherEvents.push_back(p.front()); });
    if (ageless) AnswerAcceptWithoutAge();
    t.world().Scenes().AddToBuild("Sdk", &Content::Sdk::BuildSdkScene);
    t.world().Scenes().AddToBuild("Next", [] {});
    t.world().Scenes().Load(0);
    t.Step(3);
  }
  ~GameStart() { Kestrova::Analytics::AmplitudeService::Uninstall(t.world(), &vendor); }

  ConsentDialogStandIn& Dialog() { return t.world().Service<ConsentDialogStandIn>(); }
  MediationStandIn& Mediation() { return t.world().Service<MediationStandIn>(); }
  KestrovaPlugin& Plugin() { return *KestrovaPlugin::Instance(); }

  void Answer(Age age, bool accept) {
    if (age != Age::NotGiven) Dialog().PickAge(age == Age::Under16 ? 15 : 16);
    Dialog().Answer(accept);
    Settle();
  }
  void AnswerAcceptWithoutAge() {
    Engine::NativeBridge::RegisterClass(Contract::ConsentDialog::Class)
        .AddStaticVoid(Contract::ConsentDialog::ShowDialog, [this](const Engine::NativeArgs& args) {
          Engine::NativeBridge::SendMessage(args[5], args[6], R"({"showPersonalized": "1", "isEuUser": "1"})");
          Dialog().Register(t.world().Service<Engine::NativeRegistry>());
        });
  }
  void AskAgain(bool accept) {
    Plugin().ShowPrivacyChoices();
    t.Step(1);
    Dialog().Answer(accept);
    Settle();
  }
  // Long enough for the mediation service to start, load, and for a loaded ad to expire and be
  // asked for again.
  void Settle() { t.StepSeconds(3); }

  Told WhatWasTold() {
    std::size_t before = Mediation().Requests().size();
    t.StepUntil([&] { return Mediation().Requests().size() > before; }, 200);
    Plugin().SendEvent("probe");
    bool reachedPublisher = std::find(publisherEvents.begin(), publisherEvents.end(), "probe") != publisherEvents.end();
    return {Mediation().HasConsent(),
            Mediation().Requests().size() > before && Mediation().Requests().back().personalized,
            t.world().Service<PublisherSdkStandIn>().IsPersonalized(), !vendor.optedOut, reachedPublisher};
  }

  Engine::LogCapture log;
  Testing::TestWorld t;
  Testing::RecordingAmplitude vendor;
  std::vector<std::string> publisherEvents;
};

struct ConsentCase {
  const char* name;
  Age age;
  bool accept;
  Later later;
  Told told;
};
void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }

class ConsentReachesEveryNetwork : public ::testing::TestWithParam<ConsentCase> {
 protected:
  Testing::TempDir data;
};

TEST_P(ConsentReachesEveryNetwork, AtOnceAndAgainAfterARestart) {
  const ConsentCase& c = GetParam();
  {
    bool ageless = c.age == Age::NotGiven && c.accept;
    GameStart first(data.path(), ageless);
    if (ageless) {
      first.Settle();
    } else {
      ASSERT_TRUE(first.Dialog().IsOpen());
      first.Answer(c.age, c.accept);
    }
    ASSERT_TRUE(first.Plugin().Inited());
    if (c.later != Later::Nothing) first.AskAgain(c.later == Later::Accept);
    EXPECT_EQ(first.WhatWasTold(), c.told) << "while running";
    if (c.age == Age::NotGiven) {
      EXPECT_EQ(KestrovaLocator::userPrivacyData().userAge, 14);
    }
  }
  GameStart second(data.path());
  EXPECT_FALSE(second.Dialog().IsOpen());
  second.Settle();
  EXPECT_EQ(second.WhatWasTold(), c.told) << "after a restart";
}

INSTANTIATE_TEST_SUITE_P(
    AgeAnswerAndChange, ConsentReachesEveryNetwork,
    ::testing::Values(ConsentCase{"Over16Accept", Age::Over16, true, Later::Nothing, kAllPersonalised},
                      ConsentCase{"Over16Decline", Age::Over16, false, Later::Nothing, kNothingPersonalised},
                      ConsentCase{"Over16AcceptThenDecline", Age::Over16, true, Later::Decline, kNothingPersonalised},
                      ConsentCase{"Over16DeclineThenAccept", Age::Over16, false, Later::Accept, kAllPersonalised},
                      ConsentCase{"Under16Accept", Age::Under16, true, Later::Nothing, kNothingPersonalised},
                      ConsentCase{"Under16DeclineThenAccept", Age::Under16, false, Later::Accept, kNothingPersonalised},
                      ConsentCase{"NoAgeAccept", Age::NotGiven, true, Later::Nothing, kNothingPersonalised},
                      ConsentCase{"NoAgeDeclineThenAccept", Age::NotGiven, false, Later::Accept, kNothingPersonalised}),
    [](const ::testing::TestParamInfo<ConsentCase>& info) { return std::string(info.param.name); });

}  // namespace
