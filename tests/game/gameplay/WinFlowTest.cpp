/*
 * Plays the game from its boot scene through wins, popups and level changes, with recorded
 * analytics and, in one test, a fake ads manager. A GameRun stands for one launch: its constructor
 * prepares the world and its destructor saves and shuts down. Runs made one after another over the
 * same data folder therefore behave like successive launches. Within a run a raised swipe wins the
 * level, the win popup opens, and the next level is built only once that popup has closed. Tests
 * mostly wait for a condition with a step limit, so one that is not met ends in a failed check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/LoadingCanvas.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/gameplay/WinPopup.h"
#include "game/level/LevelController.h"
#include "game/localisation/Localizator.h"
#include "game/popups/PopupSystem.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/publisher/analytics/AnaliticsSettings.h"
#include "game/save/facade/PlayerData.h"
#include "tests/support/FakeAdsManager.h"
#include "tests/support/RecordingAmplitude.h"
#include "tests/support/TestWorld.h"

namespace {

using CoreScripts::PlayerData::PlayerData;
using Game::Scripts::InitSceneScripts::LoadingCanvas;
using GameLogic::GameController;
using GameLogic::LevelLogic::Enums::Direction;
using PopupSystemAsset::Core::Scripts::BasePopup;
using PopupSystemAsset::Core::Scripts::PopupSystem;

// Five one-row levels; level k (from 1) has k grass cells to the right of its start.
const char* kOneRowLevels =
    "level\t1\r\nS\t1\r\nlevel\t2\r\nS\t1\t1\r\nlevel\t3\r\nS\t1\t1\t1\r\nlevel\t4\r\nS\t1\t1\t1\t1\r\n"
    "level\t5\r\nS\t1\t1\t1\t1\t1\r\n";

// One run of the game over a data folder kept between runs: the real content, the test's levels.
class GameRun {
 public:
  explicit GameRun(const std::filesystem::path& data) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::SetDataPath(data.string());
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    Engine::PlayerPrefs::SetString(std::string(Kestrova::Localizator::FORCE_LANG_KEY), "English");
    // A player who has answered the consent dialog before: the SDK scene moves on at once.
    Engine::PlayerPrefs::SetInt("userAge", 30);
    Engine::PlayerPrefs::SetInt("CanShowPersonalizedAds", 1);
    Content::InstallGame(t.world());
    // Added after the game's own content is installed, so that the short test levels are the ones
    // the game reads under this key.
    t.world().Assets().AddText("levels/levels", kOneRowLevels);
    Kestrova::Analytics::AmplitudeService::Install(t.world(), &analytics);
  }
  // The body runs before the members are destroyed, so the world and the recorder are both still
  // there for the shutdown steps.
  ~GameRun() {
    t.world().SetFocus(false);  // as when the window closes: the auto-saver writes
    t.world().NotifyQuit();
    // The player data is reached through static calls, not through the world, so it is dropped by
    // hand. The next run in this process then has to load what was saved.
    PlayerData::Destroy();
    // The service was given a pointer to a member of this run, so it is removed before that member
    // goes.
    Kestrova::Analytics::AmplitudeService::Uninstall(t.world(), &analytics);
  }

  // Boot scene first, as the game starts; steps until the game scene exists.
  void Boot() {
    t.world().Scenes().Load(0);
    // At the limit this returns without a game scene, and Game() then gives null.
    t.StepUntil([] { return Engine::FindObjectOfType<GameController>() != nullptr; }, 200);
  }
  GameController* Game() { return Engine::FindObjectOfType<GameController>(); }
  // Counts the start as well as the grass, so level k gives k + 1: level 1 gives 2 and level 3
  // gives 4. It needs a level controller in the scene, as the result of the search is used
  // unchecked.
  int CellsOfLevel() {
    return Engine::FindObjectOfType<GameLogic::LevelLogic::LevelController>()->AmountCellsWithResources();
  }
  int Index() { return PlayerData::DataProgress()->CurrentLevelIndex(); }
  int Sessions() { return PlayerData::DataStatistic()->GetNowSession(); }
  // Compares whole entries, so a report recorded with a payload has to be passed with that
  // payload, as the session tests do.
  int Reports(const std::string& event) {
    return static_cast<int>(std::count(analytics.events.begin(), analytics.events.end(), event));
  }

  // Wins the current one-row level with one swipe and returns once the win popup is fully open.
  WinPopup* WinAndOpenPopup() {
    auto& piece = *Game()->Player();
    // A swipe is ignored while the piece is running or not allowed to move, so raising it too
    // early would lose the win.
    t.StepUntil([&] { return piece.CanMove() && !piece.IsMoving(); }, 100);
    Helpers::Detectors::SwipeDetector::SwipingEvent().Raise(Direction::Right);
    WinPopup* popup = nullptr;
    // The popup appears some frames after the swipe, so it is looked up again at each step;
    // accepting the back key is the sign that it is fully open. At the limit the result is null if
    // no popup is active, or a popup that is still opening.
    t.StepUntil(
        [&] {
          popup = PopupSystem::Instance()->GetActivePopup<WinPopup>();
          return popup && popup->IsAvailableForBackPressing();
        },
        300);
    return popup;
  }

  Testing::TestWorld t;
  Testing::RecordingAmplitude analytics;
};

// The folder belongs to the fixture and the runs are locals of the tests, so each run has finished
// saving before the folder goes.
class WinFlowTest : public ::testing::Test {
 protected:
  Testing::TempDir data;
};

TEST_F(WinFlowTest, ThreeWinsInOneSceneBuildLevelsTwoThreeAndFourInOrder) {
  GameRun run(data.path());
  run.Boot();
  ASSERT_NE(run.Game(), nullptr);
  EXPECT_EQ(run.CellsOfLevel(), 2);
  // In the first round, with level 2, the index is 1 and there is one report, while the 2 cells of
  // level 1 still stand. After the popup has closed there are 3 cells and the caption is "Level
  // 2".
  for (int level = 2; level <= 4; ++level) {
    WinPopup* popup = run.WinAndOpenPopup();
    ASSERT_NE(popup, nullptr) << "no win popup for the win before level " << level;
    EXPECT_EQ(run.Index(), level - 1) << "the index grew with the win";
    EXPECT_EQ(run.Reports("level_pass"), level - 1) << "one report per win";
    EXPECT_EQ(run.CellsOfLevel(), level) << "the old level stays until the popup has closed";
    EXPECT_FALSE(run.Game()->Player()->CanMove());
    // PressYes() only begins the closing, so the popup lives on for some frames. The reference
    // turns empty once it is destroyed.
    Engine::Ref<WinPopup> ref(popup);
    popup->PressYes();
    run.t.StepUntil([&] { return !ref; }, 100);
    EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
    EXPECT_EQ(run.CellsOfLevel(), level + 1);
    EXPECT_EQ(run.Game()->levelText->text, "Level " + std::to_string(level));
    EXPECT_TRUE(run.Game()->Player()->CanMove());
  }
}

TEST_F(WinFlowTest, EachWinRequestsOneInterstitialOnceThePopupHasOpened) {
  GameRun run(data.path());
  run.Boot();
  auto* plugin = Kestrova::KestrovaPlugin::Instance();
  ASSERT_NE(plugin, nullptr);
  auto owned = std::make_unique<Testing::FakeAdsManager>();
  // The plugin takes over ownership below; this pointer is kept only to read the counter while the
  // plugin holds the manager.
  Testing::FakeAdsManager* ads = owned.get();
  plugin->UseAdsManager(std::move(owned));
  for (int win = 1; win <= 3; ++win) {
    // The win is played out here because WinAndOpenPopup() returns only when the popup is fully
    // open, and the first check needs the moment before that.
    auto& piece = *run.Game()->Player();
    run.t.StepUntil([&] { return piece.CanMove() && !piece.IsMoving(); }, 100);
    Helpers::Detectors::SwipeDetector::SwipingEvent().Raise(Direction::Right);
    WinPopup* popup = nullptr;
    // Stops at the first step in which the popup exists. It is still opening then, so the counter
    // must show the earlier wins only, for example 1 during the second win.
    run.t.StepUntil([&] { return (popup = PopupSystem::Instance()->GetActivePopup<WinPopup>()) != nullptr; }, 300);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ads->interstitialRequests, win - 1) << "not while the popup is still opening";
    run.t.StepUntil([&] { return popup->IsAvailableForBackPressing(); }, 300);
    EXPECT_EQ(ads->interstitialRequests, win);
    Engine::Ref<WinPopup> ref(popup);
    popup->PressYes();
    run.t.StepUntil([&] { return !ref; }, 100);
    EXPECT_EQ(ads->interstitialRequests, win) << "nothing more while it closes";
  }
}

TEST_F(WinFlowTest, TheBackKeyClosesTheWinPopupAndTheNextLevelFollows) {
  GameRun run(data.path());
  run.Boot();
  WinPopup* popup = run.WinAndOpenPopup();
  ASSERT_NE(popup, nullptr);
  int closed = 0;
  popup->ClosedEvent.Add([&](BasePopup*) { ++closed; });
  // The key is not released during the second that follows, yet the popup must report closing
  // exactly once.
  run.t.world().Service<Engine::Input>().PushKey(Engine::kBackKey, true);
  run.t.StepSeconds(1);
  EXPECT_EQ(closed, 1);
  // Level 2 is up: its start and two grass cells.
  EXPECT_EQ(run.CellsOfLevel(), 3);
}

TEST_F(WinFlowTest, TheSessionIsCountedAtEachStartBeforeTheOverlayGoes) {
  // Each pass ends its run, which saves, so the next one finds one more session. On start 3 the
  // count is 2 before the first frame, the report says 2, and the count is 3 afterwards.
  for (int start = 1; start <= 5; ++start) {
    GameRun run(data.path());
    run.t.world().Scenes().Load(0);
    run.t.StepUntil([&] { return Engine::FindObjectOfType<GameController>() != nullptr; }, 200);
    auto* overlay = Engine::FindObjectOfType<LoadingCanvas>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(PlayerData::IsInited());
    // The game scene exists but has not had its first frame: earlier sessions only.
    EXPECT_EQ(run.Sessions(), start - 1) << "start " << start;
    EXPECT_EQ(run.Reports("Session_Start {\"count\":" + std::to_string(start - 1) + "}"), 0);
    EXPECT_FALSE(LoadingCanvas::CanBeDestroyed());
    EXPECT_FALSE(Engine::Tweens::IsTweening(overlay->canvasGroup.Get()));
    // This is the game scene's first frame, and all three changes below must come from it: the
    // report, the new count and the start of the fade.
    run.t.Step();
    EXPECT_EQ(run.Reports("Session_Start {\"count\":" + std::to_string(start - 1) + "}"), 1)
        << "reported with the count of earlier sessions";
    EXPECT_EQ(run.Sessions(), start);
    EXPECT_TRUE(Engine::Tweens::IsTweening(overlay->canvasGroup.Get())) << "the overlay fades once the session counted";
  }
}

TEST_F(WinFlowTest, TheOverlayFadesOutOverNineTenthsOfRealTimeWithTheGameStopped) {
  GameRun run(data.path());
  run.t.world().Scenes().Load(0);
  run.t.StepUntil([&] { return Engine::FindObjectOfType<GameController>() != nullptr; }, 200);
  Engine::Ref<LoadingCanvas> overlay(Engine::FindObjectOfType<LoadingCanvas>());
  // With the time scale at 0 game time stands still, so the overlay can only fade if its tween
  // runs on real time.
  Engine::Time::SetTimeScale(0);
  run.t.Step();
  // The step above starts the fade of 0.9 seconds: after 0.8 the overlay is still there, and after
  // 1.0 it is gone.
  run.t.StepSeconds(0.8);
  EXPECT_TRUE(overlay);
  run.t.StepSeconds(0.2);
  EXPECT_FALSE(overlay);
}

// The game scene's first frame reports the install source, then the session; with session
// reports switched off only the install source goes, and wins are reported all the same.
TEST_F(WinFlowTest, SessionReportsCanBeSwitchedOffButNotTheInstallSourceOrWins) {
  const std::string referrer = R"(user {"Referrer_Type":"other","Referrer_String":"EMPTY_REFERRER"})";
  // The run with session reports has to come first. Both share one data folder, and the count of 0
  // expected below holds only while no earlier session is saved there.
  for (bool available : {true, false}) {
    GameRun run(data.path());
    Game::Scripts::AnalyticsScripts::AnaliticsSettings::SetAnalyticsAvailable(available);
    run.Boot();
    run.t.Step();
    // The whole list is compared, so an extra report or a different order fails as well as a
    // missing one.
    std::vector<std::string> expected{referrer};
    if (available) expected.insert(expected.end(), {"user {}", R"(Session_Start {"count":0})"});
    EXPECT_EQ(run.analytics.events, expected) << "available " << available;
    ASSERT_NE(run.WinAndOpenPopup(), nullptr);
    EXPECT_EQ(run.Reports("level_pass"), 1);
  }
}

}  // namespace
