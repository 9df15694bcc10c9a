/*
 * Runs the SDK start-up from end to end: consent dialog, stored answer, network queues built from
 * tokens, scene change and analytics gate. SdkStart builds one world in which the native dialog,
 * the native SDK and the analytics client are recorders; Start loads the SDK scene and Reply sends
 * the dialog's answer as a native message. The fixture keeps the data folder between runs, so a
 * second run sees what the first one stored. A test that wants a returning player sets the privacy
 * values after NewRun and before Start.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/native/NativeBridge.h"
#include "engine/prefs/PrefsStore.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/sdk/IDChecker/KestrovaIDSettings.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "game/sdk/settings/SettingsSDK.h"
#include "tests/support/RecordingAmplitude.h"
#include "tests/support/TestWorld.h"

using Kestrova::AdNetwork;
using Kestrova::KestrovaLocator;
using Kestrova::KestrovaPlugin;
using Kestrova::SettingsSDK;
using Kestrova::Analytics::AnalyticsNetwork;
namespace Contract = Kestrova::NativeContract;

namespace {

constexpr const char* kAllTokens = R"({"params": {"amplitude": "a", "kestrova_token": "k"},
  "platforms": [{"bundle": "com.kestrova.lawnslide", "platform": "google_play",
                 "params": {"mopub_interstitial": "i", "mopub_rewarded": "r", "mopub_banner": "b"}}]})";

// One run of the game over a data folder kept between runs: an SDK scene first (the facade with an
// analytics manager beside it), then two more, a recording consent dialog and publisher SDK on the
// native side, and a recording analytics client.
class SdkStart {
 public:
  explicit SdkStart(const std::filesystem::path& data, std::string tokens = kAllTokens) {
    // Set after the world is made but before any component exists, so that this run reads what
    // earlier runs left in the folder.
    Engine::Application::SetDataPath(data.string());
    // The tokens are captured by copy because the factory can run after this constructor has
    // returned and its parameter is gone.
    t.world().Assets().AddAsset(Kestrova::IDChecker::KestrovaIDSettings::AssetName, [tokens] {
      auto asset = std::make_unique<Kestrova::IDChecker::KestrovaIDSettings>();
      asset->JsonString = tokens;
      return asset;
    });
    // Records the arguments and answers nothing, so the consent step stays open until the test
    // calls Reply.
    Engine::NativeBridge::RegisterClass(Contract::ConsentDialog::Class)
        .AddStaticVoid(Contract::ConsentDialog::ShowDialog,
                       [this](const Engine::NativeArgs& args) { dialogs.push_back(args); });
    auto& sdk = Engine::NativeBridge::RegisterClass(Contract::Sdk::Class);
    // Each of the five methods leaves its name in sdkCalls and returns an empty string; an empty
    // list therefore proves that none of them was called.
    for (const char* method : {Contract::Sdk::Init, Contract::Sdk::LoadInterstitial, Contract::Sdk::ShowInterstitial,
                               Contract::Sdk::LogEvent, Contract::Sdk::GetUser})
      sdk.AddStatic(method, [this, method](const Engine::NativeArgs&) {
        sdkCalls.emplace_back(method);
        return std::string();
      });
    // Build indexes follow the order of registration: Sdk is 0, Boot is 1 and Game is 2.
    // ActiveIndex going from 0 to 1 is how the tests see that the facade has moved the game on.
    t.world().Scenes().AddToBuild("Sdk", [] {
      Engine::GameObject* sdk = Engine::GameObject::Create("SDK");
      sdk->AddComponent<Kestrova::KestrovaAds>();
      sdk->AddComponent<Kestrova::Analytics::AnalyticsManager>();
      sdk->AddComponent<KestrovaPlugin>();
    });
    Kestrova::Analytics::AmplitudeService::Install(t.world(), &amplitude);
    t.world().Scenes().AddToBuild("Boot", [] {});
    t.world().Scenes().AddToBuild("Game", [] {});
  }
  // amplitude is declared after t and so dies before it; the world must let go of its address
  // first.
  ~SdkStart() { Kestrova::Analytics::AmplitudeService::Uninstall(t.world(), &amplitude); }
  // The extra frames let the components start and a scene load that follows finish before anything
  // is checked.
  void Start() {
    t.world().Scenes().Load(0);
    t.Step(3);
  }
  // Goes through the bridge by object and method name rather than calling the facade directly, so
  // the route of a native answer is tested along with its handling.
  void Reply(const std::string& message) {
    Engine::NativeBridge::SendMessage(Kestrova::KestrovaAds::GAME_OBJECT_NAME,
                                      Contract::ConsentDialog::OnPolicyCheckerClosed, message);
    t.Step(3);
  }
  int ActiveIndex() { return Engine::SceneManager::GetActiveScene().buildIndex; }
  KestrovaPlugin* Plugin() { return KestrovaPlugin::Instance(); }

  Engine::LogCapture log;
  Testing::TestWorld t;
  Testing::RecordingAmplitude amplitude;
  std::vector<Engine::NativeArgs> dialogs;
  std::vector<std::string> sdkCalls;
};

class KestrovaPluginTest : public ::testing::Test {
 protected:
  // Declared before run, so the folder outlives the world that writes to it.
  Testing::TempDir data;
  std::optional<SdkStart> run;
  // Ends the previous run before the next one is built, so two worlds never live side by side. A
  // reference to the earlier SdkStart is dead after this call; the folder and the preferences in
  // it stay.
  SdkStart& NewRun(std::string tokens = kAllTokens) {
    run.reset();
    run.emplace(data.path(), std::move(tokens));
    return *run;
  }
};

TEST_F(KestrovaPluginTest, FirstStartWaitsForTheDialogThenMovesOnOnceAndASecondStartSkipsIt) {
  SdkStart& first = NewRun();
  first.Start();
  ASSERT_EQ(first.dialogs.size(), 1u);
  // The last two arguments tell the dialog which object and which method its answer has to be sent
  // to.
  EXPECT_EQ(first.dialogs[0],
            (Engine::NativeArgs{Contract::CurrentActivity, "false", "false", SettingsSDK::GetPolicyUrl(), "false",
                                "KestrovaPlugin", "OnPolicyCheckerClosed"}));
  EXPECT_EQ(first.ActiveIndex(), 0);
  EXPECT_FALSE(first.Plugin()->Inited());
  EXPECT_TRUE(first.sdkCalls.empty());  // nothing is sent or requested before the answer
  EXPECT_TRUE(SettingsSDK::GetAdsNetworksQueue(SettingsSDK::AdTypes::Interstitial)->empty());
  EXPECT_TRUE(SettingsSDK::GetAnalyticsNetworksQueue().empty());
  // The fallback of -5 differs from the expected 1, so a missing key cannot pass for a stored one.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(KestrovaPlugin::NeedGdprRequestKey, -5), 1);

  // The values travel as strings: "1" becomes true, "0" becomes false and "25" becomes the number
  // 25.
  first.Reply(R"({"showPersonalized": "1", "isEuUser": "0", "userAge": "25"})");
  auto& privacy = KestrovaLocator::userPrivacyData();
  EXPECT_TRUE(privacy.canShowPersonalizedAds);
  EXPECT_FALSE(privacy.isEuUser);
  EXPECT_EQ(privacy.userAge, 25);
  EXPECT_EQ(first.ActiveIndex(), 1);
  EXPECT_TRUE(first.Plugin()->Inited());
  // The queues are compared as sequences, so the order counts: Mopub stands before KestrovaAds.
  // With every token present, KestrovaAds is still queued for interstitials only and not for
  // rewarded videos.
  EXPECT_EQ(*SettingsSDK::GetAdsNetworksQueue(SettingsSDK::AdTypes::Interstitial),
            (std::vector<AdNetwork>{AdNetwork::Mopub, AdNetwork::KestrovaAds}));
  EXPECT_EQ(*SettingsSDK::GetAdsNetworksQueue(SettingsSDK::AdTypes::Rewarded),
            std::vector<AdNetwork>{AdNetwork::Mopub});
  EXPECT_EQ(SettingsSDK::GetAnalyticsNetworksQueue(),
            (std::vector<AnalyticsNetwork>{AnalyticsNetwork::Amplitude, AnalyticsNetwork::Kestrova}));

  // A repeated reply neither changes the age nor loads another scene.
  first.Reply(R"({"userAge": "40"})");
  first.Plugin()->CallOnAgeDialogClose();
  first.t.Step(3);
  EXPECT_EQ(privacy.userAge, 25);
  EXPECT_EQ(first.ActiveIndex(), 1);

  // The first run ends here, so first must not be used below. The stored answer is read back from
  // the folder: no dialog opens, and the scene changes without a reply.
  SdkStart& second = NewRun();
  second.Start();
  EXPECT_TRUE(second.dialogs.empty());
  EXPECT_EQ(second.ActiveIndex(), 1);
  EXPECT_TRUE(second.Plugin()->Inited());
  EXPECT_TRUE(KestrovaLocator::userPrivacyData().canShowPersonalizedAds);
  EXPECT_EQ(KestrovaLocator::userPrivacyData().userAge, 25);
}

// One reply with the state expected after it; personalised, euUser and age are results, not input.
// A value the reply leaves out shows up as personalised false, euUser true and age 14.
struct ReplyCase {
  const char* name;
  const char* reply;
  bool personalised;
  bool euUser;
  int age;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the bytes of the struct.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest builds a new fixture for each case, and with it a new folder, so an age stored by one
// case cannot skip the dialog of the next.
class ConsentReply : public KestrovaPluginTest, public ::testing::WithParamInterface<ReplyCase> {};

// Every reply ends the step; what it carries is stored, the rest keeps its default; no age → 14.
TEST_P(ConsentReply, StoresWhatItCarriesAndAlwaysEndsTheStep) {
  SdkStart& start = NewRun();
  start.Start();
  start.Reply(GetParam().reply);
  auto& privacy = KestrovaLocator::userPrivacyData();
  EXPECT_EQ(privacy.canShowPersonalizedAds, GetParam().personalised);
  EXPECT_EQ(privacy.isEuUser, GetParam().euUser);
  EXPECT_EQ(privacy.userAge, GetParam().age);
  EXPECT_EQ(start.ActiveIndex(), 1);
  EXPECT_TRUE(start.Plugin()->Inited());
}

// The last case shows that values are taken in order up to the first one that is not a string:
// showPersonalized "1" is stored, the number 0 for isEuUser ends the reading, and userAge "30" is
// not reached, so the age becomes 14. An empty or non-numeric age ends at 14 too.
INSTANTIATE_TEST_SUITE_P(
    Replies, ConsentReply,
    ::testing::Values(
        ReplyCase{"Declined", R"({"showPersonalized": "0", "isEuUser": "1", "userAge": "15"})", false, true, 15},
        ReplyCase{"NoAge", R"({"showPersonalized": "1"})", true, true, 14},
        ReplyCase{"EmptyValuesChangeNothing", R"({"showPersonalized": "", "userAge": ""})", false, true, 14},
        ReplyCase{"AgeNotANumber", R"({"userAge": "twelve"})", false, true, 14},
        ReplyCase{"NotJson", "closed", false, true, 14},
        ReplyCase{"StopsAtAValueThatIsNotAString", R"({"showPersonalized": "1", "isEuUser": 0, "userAge": "30"})", true,
                  true, 14}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KestrovaPluginTest, MissingTokensLeaveTheirNetworksOut) {
  SdkStart& start = NewRun(R"({"params": {"mopub_interstitial": "i"}})");
  // An age set before Start makes this a returning player, so the queues fill without a reply.
  KestrovaLocator::userPrivacyData().SetUserAge(20);
  start.Start();
  // The interstitial token is accepted from the shared params, with no platform entry.
  // KestrovaAds, which closes this queue when kestrova_token is given, is absent here.
  EXPECT_EQ(*SettingsSDK::GetAdsNetworksQueue(SettingsSDK::AdTypes::Interstitial),
            std::vector<AdNetwork>{AdNetwork::Mopub});
  EXPECT_TRUE(SettingsSDK::GetAdsNetworksQueue(SettingsSDK::AdTypes::Rewarded)->empty());
  // The Kestrova analytics network needs no token to be listed, unlike the ad network; Amplitude
  // is left out without its own.
  EXPECT_EQ(SettingsSDK::GetAnalyticsNetworksQueue(), std::vector<AnalyticsNetwork>{AnalyticsNetwork::Kestrova});
}

TEST_F(KestrovaPluginTest, OneFacadePerProcessAndTheLocatorFindsIt) {
  SdkStart& start = NewRun();
  KestrovaLocator::userPrivacyData().SetUserAge(20);
  start.Start();
  KestrovaPlugin* first = start.Plugin();
  ASSERT_NE(first, nullptr);
  // The duplicate is gone within two frames, and the locator goes on returning the first facade.
  Engine::GameObject* copy = Engine::GameObject::Create("Copy");
  copy->AddComponent<KestrovaPlugin>();
  start.t.Step(2);
  EXPECT_EQ(Engine::FindObjectsOfType<KestrovaPlugin>().size(), 1u);
  EXPECT_EQ(KestrovaLocator::getPlugin(), first);
  EXPECT_EQ(start.ActiveIndex(), 1);  // the copy did not move the game on
}

TEST_F(KestrovaPluginTest, LocatorMakesAFacadeWhenThereIsNone) {
  SdkStart& start = NewRun();
  // No scene has been loaded in this run, so there is no facade to find and the locator has to
  // build one, together with its KestrovaAds component.
  Kestrova::IKestrova* plugin = KestrovaLocator::getPlugin();
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->GetSdkObject()->GetName(), "KestrovaPlugin");
  EXPECT_NE(plugin->GetSdkObject()->GetComponent<Kestrova::KestrovaAds>(), nullptr);
  EXPECT_EQ(KestrovaLocator::getPlugin(), plugin);
  // No frame has been stepped yet: the dialog is requested while getPlugin is still making the
  // facade.
  EXPECT_EQ(start.dialogs.size(), 1u);
  // It carries no analytics manager: analytics calls reach nothing.
  EXPECT_EQ(plugin->AnalyticsManagerOrNull(), nullptr);
  plugin->SendEventForced("level_pass", AnalyticsNetwork::Amplitude);
  plugin->SendEventLevelReached(3);
  EXPECT_TRUE(start.amplitude.events.empty());
}

// Started past the SDK scene (--scene, or a test's), the game makes its facade when it first needs
// one: the consent step runs and ends, and the game stays in the scene it is in.
TEST_F(KestrovaPluginTest, AFacadeTheLocatorMakesLaterEndsTheStepWhereTheGameIs) {
  // The unanswered case has to come first. Both runs share the folder, so an age stored by the
  // answered case would leave the other one no dialog to count.
  for (bool answeredBefore : {false, true}) {
    SdkStart& start = NewRun();
    if (answeredBefore) KestrovaLocator::userPrivacyData().SetUserAge(30);
    // This scene gets index 3, so a facade that wrongly moved on from Game at 2 would have
    // somewhere to go and the index check would catch it.
    start.t.world().Scenes().AddToBuild("AfterGame", [] {});
    start.t.world().Scenes().Load(2);
    KestrovaLocator::getPlugin();
    start.t.Step(3);
    EXPECT_EQ(start.dialogs.size(), answeredBefore ? 0u : 1u);
    if (!answeredBefore) start.Reply(R"({"showPersonalized": "1", "userAge": "25"})");
    EXPECT_TRUE(start.Plugin()->Inited()) << answeredBefore;
    EXPECT_EQ(start.ActiveIndex(), 2) << answeredBefore;
  }
}

TEST_F(KestrovaPluginTest, DelayedActionsRunOnceInGameTimeAndNewUserIsRelayed) {
  SdkStart& start = NewRun();
  KestrovaLocator::userPrivacyData().SetUserAge(20);
  start.Start();
  int runs = 0;
  start.Plugin()->ExecuteWithDelay(1.0f, [&] { ++runs; });
  // An empty action is accepted, and its turn comes at the same moment as that of the counted one.
  start.Plugin()->ExecuteWithDelay(1.0f, {});
  // With a delay of 1 s, nothing has run at 0.5 s, the action has run by 1.5 s, and at 3.5 s the
  // count is still 1, so it does not repeat.
  start.t.StepSeconds(0.5f);
  EXPECT_EQ(runs, 0);
  start.t.StepSeconds(1.0f);
  EXPECT_EQ(runs, 1);
  start.t.StepSeconds(2.0f);
  EXPECT_EQ(runs, 1);

  std::vector<std::pair<bool, bool>> seen;
  start.Plugin()->OnSetNewUser().Add([&](bool isNew, bool personalised) { seen.emplace_back(isNew, personalised); });
  start.Plugin()->SetUserNew(true, false);
  EXPECT_TRUE(start.Plugin()->isNewAppsFlyerUser());
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}}));

  KestrovaLocator::userPrivacyData().SetCanShowPersonalizedAds(true);
  start.Plugin()->SetOptOut(true);  // withdraws personalised ads whatever it is given
  EXPECT_FALSE(KestrovaLocator::userPrivacyData().canShowPersonalizedAds);
}

// The analytics client's gate opens only once the networks have started with the player's answer:
// whatever was logged before (the install source, say) is then sent or dropped by that answer.
TEST_F(KestrovaPluginTest, TheAnalyticsGateOpensAfterTheNetworksStartWithTheAnswer) {
  SdkStart& start = NewRun();
  start.Start();
  EXPECT_TRUE(start.amplitude.calls.empty()) << "nothing before the dialog is answered";
  start.Reply(R"({"showPersonalized": "0", "userAge": "30"})");
  // The opt-out is the answer inverted: "0" gives SetOptOut true here, and allowed personalised
  // ads give false in the second run. Comparing the whole list also fixes the order, with
  // SetConsentStepOver last, after the opt-out is known.
  EXPECT_EQ(start.amplitude.calls, (std::vector<std::string>{"Initialize a", "SetOptOut true", "SetLogging false",
                                                             "SetOptOut true", "SetConsentStepOver true"}));

  // The first run stored the age of 30, so this one opens no dialog; only the personalisation flag
  // is changed before Start.
  SdkStart& second = NewRun();
  KestrovaLocator::userPrivacyData().SetCanShowPersonalizedAds(true);
  second.Start();
  EXPECT_EQ(second.amplitude.calls, (std::vector<std::string>{"Initialize a", "SetOptOut false", "SetLogging false",
                                                              "SetOptOut false", "SetConsentStepOver true"}));
}

TEST_F(KestrovaPluginTest, AnalyticsCallsReachTheManagerInEveryForm) {
  SdkStart& start = NewRun();
  KestrovaLocator::userPrivacyData().SetUserAge(20);
  start.Start();
  KestrovaPlugin& plugin = *start.Plugin();
  using Pairs = Kestrova::IKestrova::AnalyticsPairs;
  plugin.SendEventForced("level_pass", AnalyticsNetwork::Amplitude);
  plugin.SendEvent("with_pairs", AnalyticsNetwork::Amplitude, Pairs{{"k", 1}, {"s", "v"}});
  plugin.SendEvent("empty_pairs", AnalyticsNetwork::Amplitude, Pairs{});
  plugin.SendEvent("two", "strings");
  plugin.SendEventForced("targets",
                         std::vector<AnalyticsNetwork>{AnalyticsNetwork::Amplitude, AnalyticsNetwork::Amplitude});
  plugin.SendSessionStart({{"count", 2}});
  plugin.SendEventLevelReached(0);
  plugin.SendEventRewardReceived("TEST");
  plugin.SendEventNewCreatureWasOpened("TEST");
  // empty_pairs is absent because an event given an empty set of pairs is not sent. targets
  // appears twice because its list names Amplitude twice and duplicates are not merged. The
  // two-string form puts its second string under "parameter 1".
  EXPECT_EQ(start.amplitude.events,
            (std::vector<std::string>{"level_pass", R"(with_pairs {"k":1,"s":"v"})", R"(two {"parameter 1":"strings"})",
                                      "targets", "targets", R"(Session_Start {"count":2})", "ReachLevel_0",
                                      "ReceiveReward_TEST", "Open creature_TEST"}));
}

TEST_F(KestrovaPluginTest, OptOutStopsCollectionAndANewUserStartsTheDelayedNetworks) {
  SdkStart& start = NewRun();
  KestrovaLocator::userPrivacyData().SetUserAge(20);
  KestrovaLocator::userPrivacyData().SetCanShowPersonalizedAds(true);
  start.Start();
  auto* manager = dynamic_cast<Kestrova::Analytics::AnalyticsManager*>(start.Plugin()->AnalyticsManagerOrNull());
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(start.amplitude.optedOut);
  // Counted after start-up, since the networks started there are already in the list; the delayed
  // one then has to add exactly one wrapper.
  std::size_t listed = manager->analyticsNetworksWrappers().size();
  SettingsSDK::AddToDelayedAnalyticsNetworkQueue(AnalyticsNetwork::AppsFlyer);
  // A network in the delayed queue waits for this call, which starts it in the manager.
  start.Plugin()->SetUserNew(true, true);
  EXPECT_EQ(manager->analyticsNetworksWrappers().size(), listed + 1);
  // Passing false opts the player out as well: the client goes from collecting to opted out.
  start.Plugin()->SetOptOut(false);
  EXPECT_TRUE(start.amplitude.optedOut);
}

// Asked again (what the settings popup's Privacy button calls) once start-up is over; the new answer
// switches collection, and nothing else of start-up runs twice.
TEST_F(KestrovaPluginTest, PrivacyChoicesAskAgainAndTheAnswerSwitchesCollection) {
  SdkStart& start = NewRun();
  start.Start();
  KestrovaPlugin& ask = *start.Plugin();
  EXPECT_FALSE(ask.CanShowPrivacyChoices());
  ask.ShowPrivacyChoices();
  EXPECT_EQ(start.dialogs.size(), 1u) << "ignored while the first consent step is open";
  start.Reply(R"({"showPersonalized": "1", "userAge": "30"})");
  EXPECT_FALSE(start.amplitude.optedOut);

  EXPECT_TRUE(ask.CanShowPrivacyChoices());
  ask.ShowPrivacyChoices();
  EXPECT_FALSE(ask.CanShowPrivacyChoices());
  ask.ShowPrivacyChoices();
  // Of the three requests so far only the middle one opens a dialog: the first came during
  // start-up and the third while the second dialog was waiting. With the start-up dialog that
  // makes 2.
  ASSERT_EQ(start.dialogs.size(), 2u) << "one dialog at a time";
  // Only the personalisation choice is taken over. The age of 30 was settled by the first answer,
  // so 12 is ignored.
  start.Reply(R"({"showPersonalized": "0", "userAge": "12"})");
  EXPECT_FALSE(KestrovaLocator::userPrivacyData().canShowPersonalizedAds);
  EXPECT_EQ(KestrovaLocator::userPrivacyData().userAge, 30);
  EXPECT_TRUE(start.amplitude.optedOut);
  EXPECT_EQ(start.ActiveIndex(), 1) << "no second scene load";

  // The last answer has closed the dialog, so a request is accepted again. A reply without an age
  // is enough to switch collection back on.
  ask.ShowPrivacyChoices();
  start.Reply(R"({"showPersonalized": "1"})");
  EXPECT_FALSE(start.amplitude.optedOut);
  EXPECT_EQ(start.dialogs.size(), 3u);
}

}  // namespace
