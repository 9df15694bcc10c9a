/*
 * Checks which analytics outlets hear each call of the manager, and how its start-up builds the
 * list of wrappers. SetValues() turns the queued networks into wrappers, SetDelayedValues() adds
 * those that had to wait, and each event goes to the listed wrappers that answer for its target. A
 * table of cases covers delivery with one fixed list, and the single tests cover repeated
 * start-up, failures, opt-out and consent. Networks without a wrapper of their own share one
 * dummy, whose log lines serve as its recording.
 */
#include <functional>

#include "game/analytics/AnalyticsFactory.h"
#include "game/analytics/AnalyticsManager.h"
#include "tests/game/analytics/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

using Kestrova::SettingsSDK;
using Kestrova::Analytics::AnalyticsFactory;
using Kestrova::Analytics::AnalyticsManager;
using N = AnalyticsNetwork;
using Strings = std::vector<std::string>;

class AnalyticsManagerTest : public AnalyticsFixture {
 protected:
  // The base constructor has already installed the client and the bridge. The manager has no
  // wrappers yet, so each test queues its networks first and then calls SetValues().
  AnalyticsManagerTest() {
    Engine::BuildScope scope;
    manager = Engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
  }
  // The wrappers of the list, by the networks they were made for.
  Strings ListedWrappers() const {
    Strings names;
    for (auto* wrapper : manager->analyticsNetworksWrappers()) {
      // The shared dummy is recognised by its address before any wrapper is asked what it answers
      // for. The last branch works by elimination: a further kind of wrapper would be reported as
      // Amplitude until it gets a branch here.
      if (wrapper == &AnalyticsFactory::GetDummy())
        names.push_back("Dummy");
      else if (wrapper->AnswersFor(N::Kestrova))
        names.push_back("Kestrova");
      else
        names.push_back("Amplitude");
    }
    return names;
  }
  AnalyticsManager* manager = nullptr;
};

// Where one call of the manager arrives, with the list [Amplitude, Kestrova, Dummy (for Facebook)].
struct DeliveryCase {
  const char* name;
  // Receives a manager that is already started. Captureless lambdas suffice, because the results
  // are read from the fixture's recordings.
  std::function<void(AnalyticsManager&)> call;
  Strings amplitude;  // events handed to the vendor's client
  Strings native;     // "logEvent" calls of the publisher's SDK
  // Expected in full, like the two lists above, so an empty list states that the outlet must hear
  // nothing.
  Strings dummy;      // the dummy's log lines
};

void PrintTo(const DeliveryCase& c, std::ostream* os) { *os << c.name; }

class Delivery : public AnalyticsManagerTest, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(Delivery, ReachesTheWrappersThatAnswerForTheTarget) {
  Queue({N::Amplitude, N::Kestrova, N::Facebook});
  manager->SetValues(true);
  // Start-up may log lines of its own, and those must not count towards the dummy's expected
  // output.
  log.Clear();
  GetParam().call(*manager);
  // All three outlets are compared in every case, so a call that reaches one too many fails just
  // like one that gets lost.
  EXPECT_EQ(amplitude.events, GetParam().amplitude);
  EXPECT_EQ(NativeEvents(), GetParam().native);
  EXPECT_EQ(DummyLines(), GetParam().dummy);
}

// Reaches the client as JSON {"count":3} and the publisher's SDK as the flat text "count: 3; ",
// with the separator kept after the last pair.
const AnalyticsMap kCount = {{"count", 3}};

// The Amplitude target works as a broadcast: all three wrappers answer for it, as they do when no
// target is given. Kestrova selects the publisher's wrapper alone and Facebook the dummy standing
// in for it. Tenjin is not in the queue, so no wrapper answers, not even the dummy. In the
// client's events the first string is the name and the others are numbered from 1, so "b" becomes
// "parameter 1".
INSTANTIATE_TEST_SUITE_P(
    AnalyticsManager, Delivery,
    ::testing::Values(
        DeliveryCase{"DefaultTargetReachesEveryWrapper",
                     [](AnalyticsManager& m) { m.SendEvent("level_pass"); },
                     {"level_pass"},
                     {"logEvent|level_pass"},
                     {"Analytics sendEvent level_pass"}},
        DeliveryCase{"FourStringsBecomeNumberedParameters",
                     [](AnalyticsManager& m) { m.SendEvent("a", "b", "c", "d", N::Amplitude); },
                     {R"(a {"parameter 1":"b","parameter 2":"c","parameter 3":"d"})"},
                     {"logEvent|a|b|c|d"},
                     {"Analytics sendEvent a, b, c, d"}},
        DeliveryCase{"FiveStrings",
                     [](AnalyticsManager& m) { m.SendEventForced("a", "b", "c", "d", "e"); },
                     {R"(a {"parameter 1":"b","parameter 2":"c","parameter 3":"d","parameter 4":"e"})"},
                     {"logEvent|a|b|c|d|e"},
                     {"Analytics sendEvent a, b, c, d, e"}},
        DeliveryCase{"PublisherTargetReachesOnlyThePublishersWrapper",
                     [](AnalyticsManager& m) { m.SendEvent("test1", N::Kestrova); },
                     {},
                     {"logEvent|test1"},
                     {}},
        DeliveryCase{"NetworkWithoutWrapperReachesTheDummyItWasMadeFor",
                     [](AnalyticsManager& m) { m.SendEvent("x", "y", N::Facebook); },
                     {},
                     {},
                     {"Analytics sendEvent x, y"}},
        DeliveryCase{
            "NetworkNotInUseReachesNobody", [](AnalyticsManager& m) { m.SendEvent("x", N::Tenjin); }, {}, {}, {}},
        DeliveryCase{"ListedTwiceIsSentTwice",
                     [](AnalyticsManager& m) {
                       // The targets are handled one by one with no removal of duplicates. Two
                       // broadcasts to three wrappers make two entries in each recording.
                       m.SendEvent("e", {N::Amplitude, N::Amplitude});
                     },
                     {"e", "e"},
                     {"logEvent|e", "logEvent|e"},
                     {"Analytics sendEvent e", "Analytics sendEvent e"}},
        DeliveryCase{"TargetListInOrder",
                     [](AnalyticsManager& m) {
                       // Each target picks a different wrapper, so both get the event once and the
                       // client hears nothing.
                       m.SendEvent("e", "p", {N::Kestrova, N::Facebook});
                     },
                     {},
                     {"logEvent|e|p"},
                     {"Analytics sendEvent e, p"}},
        DeliveryCase{"MapIsFlattenedForThePublisher",
                     [](AnalyticsManager& m) { m.SendEvent("m", kCount); },
                     {R"(m {"count":3})"},
                     {"logEvent|m|count: 3; "},
                     {"Analytics sendEvent m"}},
        DeliveryCase{"ForcedMapGoesToAmplitudeWrappers",
                     [](AnalyticsManager& m) { m.SendEventForced("f", kCount); },
                     {R"(f {"count":3})"},
                     {"logEvent|f|count: 3; "},
                     {"Analytics sendEvent f"}},
        DeliveryCase{"SessionStartIsAnEventWithTheMap",
                     [](AnalyticsManager& m) {
                       m.SessionStart({{"count", 0}});
                     },
                     {R"(Session_Start {"count":0})"},
                     {"logEvent|Session_Start|count: 0; "},
                     {"Analytics sendEvent Session_Start"}},
        DeliveryCase{"LevelReached",
                     [](AnalyticsManager& m) { m.LevelReached(12); },
                     {"ReachLevel_12"},
                     {"logEvent|ReachLevel_12"},
                     {"Analytics sendEvent ReachLevel_12"}},
        DeliveryCase{"RewardsAndCreatures",
                     [](AnalyticsManager& m) {
                       // Three calls in one case, so the expected lists also fix the order. Each
                       // name is a fixed prefix, an underscore and the argument.
                       m.RewardRequested("TEST");
                       m.RewardReceived("TEST");
                       m.NewCreatureWasOpened("TEST");
                     },
                     {"RequestReward_TEST", "ReceiveReward_TEST", "Open creature_TEST"},
                     {"logEvent|RequestReward_TEST", "logEvent|ReceiveReward_TEST", "logEvent|Open creature_TEST"},
                     {"Analytics sendEvent RequestReward_TEST", "Analytics sendEvent ReceiveReward_TEST",
                      "Analytics sendEvent Open creature_TEST"}},
        DeliveryCase{"UserPropertiesOnlyReachTheDummysLog",
                     [](AnalyticsManager& m) { m.SetUserProperties(kCount); },
                     {},
                     {},
                     {"Analytics SetUserProperties"}},
        DeliveryCase{"CallsThatDoNothing",
                     [](AnalyticsManager& m) {
                       // None of these may leave a trace in the three recordings, even though all
                       // wrappers are started and one call names Amplitude as its target.
                       m.GetStatus();
                       m.SetCustomerUserID("id", N::Amplitude);
                       m.ImpressionLevelTrackRevenue("item", 0.5, "USD", "title");
                     },
                     {},
                     {},
                     {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsManagerTest, CallsBeforeSetValuesReachNobody) {
  Queue({N::Amplitude, N::Kestrova});
  // The queue is filled but no wrapper exists yet. Early events are dropped without an error, and
  // nothing in the manager's answer tells the caller.
  manager->SendEvent("early");
  manager->LevelReached(1);
  EXPECT_TRUE(amplitude.events.empty());
  EXPECT_TRUE(native.empty());
}

TEST_F(AnalyticsManagerTest, SetValuesInitialisesEachWrapperOnceAndListsItOnce) {
  // Kestrova is queued twice and SetValues() runs twice, so there are several chances to add or
  // start a wrapper again.
  Queue({N::Amplitude, N::Kestrova, N::Kestrova});
  manager->SetValues(false);
  manager->SetValues(false);
  EXPECT_EQ(ListedWrappers(), (Strings{"Amplitude", "Kestrova"}));
  // The whole call log is compared, so a second initialisation would show up as extra entries.
  EXPECT_EQ(amplitude.calls, (Strings{"Initialize project-key", "SetOptOut true", "SetLogging false"}));
  // The publisher's SDK hears its start-up once, with an empty token.
  EXPECT_EQ(native, Strings{"init|"});
}

TEST_F(AnalyticsManagerTest, NetworksWithoutWrapperShareOneDummy) {
  // Wrappers are listed by identity. Three networks lead to the same dummy object, so it appears
  // once and a broadcast makes one log line, not three.
  Queue({N::Facebook, N::Tenjin, N::Dummy});
  manager->SetValues(true);
  EXPECT_EQ(ListedWrappers(), Strings{"Dummy"});
}

TEST_F(AnalyticsManagerTest, AppsFlyerWaitsForTheDelayedStep) {
  Queue({N::AppsFlyer});
  manager->SetValues(true);
  // SetValues() does not list AppsFlyer but moves it to the delayed queue. Until the delayed step
  // even an event without a target finds no wrapper.
  EXPECT_TRUE(manager->analyticsNetworksWrappers().empty());
  EXPECT_EQ(SettingsSDK::GetAnalyticsDelayedNetworksQueue(), std::vector{N::AppsFlyer});
  manager->SendEvent("before");
  EXPECT_TRUE(DummyLines().empty());

  manager->SetDelayedValues(true, true);
  EXPECT_EQ(ListedWrappers(), Strings{"Dummy"});
  // AppsFlyer has no wrapper of its own either, so the dummy now answers for it.
  manager->SendEvent("after", N::AppsFlyer);
  EXPECT_EQ(DummyLines(), Strings{"Analytics sendEvent after"});
}

TEST_F(AnalyticsManagerTest, DelayedStepAddsNothingAlreadyListed) {
  Queue({N::Amplitude, N::Facebook, N::AppsFlyer});
  // SetValues() lists Amplitude and the dummy for Facebook, and postpones AppsFlyer. The delayed
  // step then skips Amplitude, appends Kestrova and finds AppsFlyer's dummy already listed, which
  // leaves three entries.
  Delayed({N::Amplitude, N::Kestrova});
  manager->SetValues(true);
  manager->SetDelayedValues(false, true);
  EXPECT_EQ(ListedWrappers(), (Strings{"Amplitude", "Dummy", "Kestrova"}));
  EXPECT_EQ(std::count(amplitude.calls.begin(), amplitude.calls.end(), "Initialize project-key"), 1);
}

TEST_F(AnalyticsManagerTest, EmptyKeyLeavesAmplitudeListedButUninitialised) {
  // Replaces the key set by the fixture and must come before SetValues(), which is when the key is
  // used.
  UseAmplitudeKey("");
  Queue({N::Amplitude});
  manager->SetValues(true);
  ASSERT_EQ(ListedWrappers(), Strings{"Amplitude"});
  EXPECT_FALSE(manager->analyticsNetworksWrappers()[0]->isInited());
  EXPECT_TRUE(amplitude.calls.empty());
  // The wrapper passes events on without looking at its own initialised state, so the client gets
  // them even though it was not started.
  manager->SendEvent("still handed over");
  EXPECT_EQ(amplitude.events, Strings{"still handed over"});
}

TEST_F(AnalyticsManagerTest, AFailingClientLeavesAmplitudeUninitialisedAndTriedAgainLater) {
  // The client's failure must end in a warning and not escape from SetValues(). The wrapper stays
  // listed but uninitialised, which is what lets a later call try again.
  amplitude.failInitialize = true;
  Queue({N::Amplitude});
  manager->SetValues(true);
  EXPECT_FALSE(AnalyticsFactory::GetWrapperFor(N::Amplitude).isInited());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no network stack"));
  amplitude.failInitialize = false;
  // Trying again initialises the wrapper that is already listed. The list must still hold one
  // entry, or later events would be sent twice.
  manager->SetValues(true);
  EXPECT_TRUE(AnalyticsFactory::GetWrapperFor(N::Amplitude).isInited());
  EXPECT_EQ(ListedWrappers(), Strings{"Amplitude"});
}

TEST_F(AnalyticsManagerTest, OptOutStopsDeliveryToEveryService) {
  Queue({N::Amplitude, N::Kestrova});
  manager->SetValues(true);
  // The argument reads as permission, the reverse of the method's name: false opts the player out
  // and true allows delivery again.
  manager->SetOptOut(false);
  EXPECT_TRUE(amplitude.optedOut);
  manager->SendEvent("after opt-out");
  EXPECT_TRUE(NativeEvents().empty());  // the publisher's SDK is not told either

  // Delivery resumes with later events. "after opt-out" was dropped and not stored, so the
  // recording holds just the new event.
  manager->SetOptOut(true);
  EXPECT_FALSE(amplitude.optedOut);
  manager->SendEvent("allowed again");
  EXPECT_EQ(NativeEvents(), Strings{"logEvent|allowed again"});
}

TEST_F(AnalyticsManagerTest, OptOutHoldsForWrappersThatStartLater) {
  Queue({N::Amplitude});
  Delayed({N::Kestrova});
  manager->SetOptOut(false);  // before start-up: the Amplitude start must not undo it
  manager->SetValues(true);
  EXPECT_TRUE(amplitude.optedOut);
  // Kestrova gets its wrapper after the choice was made. The choice must therefore be kept where
  // later wrappers are covered too, not just passed to those present at the time.
  manager->SetDelayedValues(true, true);
  manager->SendEvent("x", N::Kestrova);
  EXPECT_TRUE(NativeEvents().empty());
}

TEST_F(AnalyticsManagerTest, ConsentStepReachesTheClient) {
  // SetValues() has not run, so no wrapper is listed. The step still reaches the installed client,
  // and it is the only call recorded.
  manager->SetConsentStepOver(true);
  EXPECT_EQ(amplitude.calls, Strings{"SetConsentStepOver true"});
}

}  // namespace
}  // namespace AnalyticsTesting
