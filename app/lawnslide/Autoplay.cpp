/*
 * Drives the game frame by frame: it solves the level the save points at, flicks the swipes one at
 * a time and takes a rise of the saved index as the win. The frame update polls the worker first,
 * then looks for a win, then plans, then swipes, and its early returns keep these stages apart. A
 * plan made in place or on the worker goes through the same hand-over, which resets the per-level
 * counters. Once an outcome is recorded, later updates do nothing.
 */
#include "app/lawnslide/Autoplay.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/SyntheticSwipe.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/WinPopup.h"
#include "game/level/LevelController.h"
#include "game/popups/BasePopup.h"
#include "game/popups/PopupSystem.h"
#include "game/save/facade/PlayerData.h"
#include "platform/mediation/HouseAdView.h"
#include "tools/levels/LevelSearch.h"

namespace App {
using GameLogic::LevelLogic::Enums::Direction;

namespace {

// The browser starts no threads: there each plan is made at once, on the main loop (the shipped
// levels solve in milliseconds).
#ifdef __EMSCRIPTEN__
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

Engine::Vector2 ScreenDirection(Direction d) {
  switch (d) {
    case Direction::Left:
      return {-1, 0};
    case Direction::Right:
      return {1, 0};
    case Direction::Top:
      return {0, 1};
    case Direction::Down:
      return {0, -1};
    case Direction::None:
      break;
  }
  return {0, 0};
}

// -1 before the save is loaded. A negative level in the save plays as the first, as the game does.
std::int64_t SavedIndex() {
  auto* progress = CoreScripts::PlayerData::PlayerData::DataProgress();
  return progress ? std::max<std::int64_t>(progress->CurrentLevelIndex(), 0) : -1;
}

std::optional<std::vector<Direction>> SolveLevel(const GameLogic::LevelLogic::DataBase::LevelGrid& grid,
                                                 std::int64_t levelIndex) {
  Tools::Levels::SearchResult result = Tools::Levels::Solve(Tools::Levels::StopGraph(grid));
  if (result.status == Tools::Levels::SearchStatus::Solved) return std::move(result.swipes);
  std::printf("level %lld: no solution found (%s)\n", static_cast<long long>(levelIndex) + 1,
              Tools::Levels::ToString(result.status));
  return std::nullopt;
}

}  // namespace

// True means a plan is ready or under way; the caller tells the two apart by whether the pending
// future is valid. False means no level data or no solution.
bool Autoplay::Plan(std::int64_t levelIndex) {
  auto* levels = Engine::FindObjectOfType<GameLogic::LevelLogic::LevelController>();
  if (!levels || !levels->LevelsDataBase()) return false;
  const auto& grid = levels->LevelsDataBase()->GetLevel(levelIndex);
  if (!solveInBackground || !kThreads) {
    auto found = SolveLevel(grid, levelIndex);
    return TakePlan(levelIndex, found ? &*found : nullptr);
  }
  // The worker gets its own copy: the level file may be read again while it runs.
  pending.level = levelIndex;
  // The async policy forces a real thread; a deferred call would never look ready to the poll in
  // AwaitPlan.
  pending.swipes = std::async(std::launch::async, [grid, levelIndex] { return SolveLevel(grid, levelIndex); });
  return true;
}

// Whether a plan is still being made on the worker; takes it once it is there.
bool Autoplay::AwaitPlan() {
  if (!pending.swipes.valid()) return false;
  if (pending.swipes.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
  // Taking the result leaves the future invalid, so the next frame goes past this step and can
  // start to swipe.
  auto found = pending.swipes.get();
  if (!TakePlan(pending.level, found ? &*found : nullptr)) Finish(false, "cannot plan the level");
  return true;
}

bool Autoplay::TakePlan(std::int64_t levelIndex, const std::vector<Direction>* found) {
  if (!found) return false;
  swipes = *found;
  plannedLevel = levelIndex;
  nextSwipe = 0;
  awaitingRun = false;
  retries = 0;
  framesOnLevel = 0;
  return true;
}

void Autoplay::OnUpdate() {
  if (finished) return;
  // Comes before the frame count, so time spent on the worker does not use up the level's limit.
  if (AwaitPlan()) return;
  if (awaitingLastPopup) return AwaitLastPopup();
  auto* game = Engine::FindObjectOfType<GameLogic::GameController>();
  if (!game) return;
  if (game->ShowsError()) return Finish(false, "the game shows its error screen");
  auto* player = game->Player();
  const std::int64_t index = SavedIndex();
  if (index < 0 || !player) return;
  // With index 4 planned, a saved index of 5 means that level was won; clearing plannedLevel then
  // opens the planning stage below.
  if (plannedLevel >= 0 && index > plannedLevel) {
    auto* levels = Engine::FindObjectOfType<GameLogic::LevelLogic::LevelController>();
    std::printf("level %lld: won with %zu swipes, %d cells mowed\n", static_cast<long long>(plannedLevel) + 1,
                swipes.size(), levels ? levels->AmountCellsWithResources() - 1 : 0);
    std::fflush(stdout);
    plannedLevel = -1;
    if (++levelsWon >= levelsToWin) {
      if (!quitWhenDone) return Finish(true, "");
      awaitingLastPopup = true;
      framesOnLevel = 0;
      return;
    }
  }
  // The default limit is 30 * 120 = 3600 frames. It also covers the popups after a win, since the
  // count is next reset by a new plan.
  if (++framesOnLevel > maxFramesPerLevel) return Finish(false, "no progress on this level");
  if (plannedLevel < 0) {
    // Won and waiting for the next level: close whatever popup asks for a press.
    if (!player->CanMove()) return PressVisibleButton();
    if (!Plan(index)) return Finish(false, "cannot plan the level");
    // A plan on the worker is not there yet; one made in place is, and its first swipe can go out
    // in this same frame.
    if (pending.swipes.valid()) return;
  }
  auto& synthetic = gameObject().world().Service<Engine::SyntheticSwipe>();
  if (player->IsMoving() || !player->CanMove() || synthetic.Busy()) return;
  if (awaitingRun) {
    awaitingRun = false;
    // The flick counts if the mower has come to rest more than a thousandth of a unit away;
    // otherwise nextSwipe stays and the same flick is sent again. The 21st miss in a row ends the
    // run.
    bool moved = Engine::Vector3::Distance(player->transform().position(), positionBeforeSwipe) > 1e-3f;
    if (moved) {
      ++nextSwipe;
      retries = 0;
    } else if (++retries > 20) {
      return Finish(false, "a swipe does not move the mower");
    }
  }
  // All swipes are made: wait for the saved index to rise, or for the frame limit to end the run.
  if (nextSwipe >= swipes.size()) return;
  Engine::Vector2 centre{static_cast<float>(Engine::Screen::width()) / 2,
                         static_cast<float>(Engine::Screen::height()) / 2};
  positionBeforeSwipe = player->transform().position();
  awaitingRun = true;
  synthetic.Queue(ScreenDirection(swipes[nextSwipe]), centre);
}

void Autoplay::AwaitLastPopup() {
  auto* popups = PopupSystemAsset::Core::Scripts::PopupSystem::Instance();
  auto* popup = popups ? popups->GetActivePopup<WinPopup>() : nullptr;
  if (popup && popup->IsAvailableForBackPressing()) return Finish(true, "");
  if (++framesOnLevel > maxFramesPerLevel) Finish(false, "the last win popup did not open");
}

void Autoplay::PressVisibleButton() {
  auto& synthetic = gameObject().world().Service<Engine::SyntheticSwipe>();
  // Taps go out at counts such as 30 and 45, which gives the last one time to land.
  if (synthetic.Busy() || framesOnLevel % 15 != 0) return;
  // An ad drawn over the popups goes first: its close button, once it is enabled.
  bool adOpen = Engine::FindObjectOfType<Platform::Mediation::HouseAdView>() != nullptr;
  for (auto* button : Engine::FindObjectsOfType<Engine::UI::Button>()) {
    // Only a popup's buttons answer it; the screen's own (the settings gear) would open more.
    bool inAd = button->gameObject().GetComponentInParent<Platform::Mediation::HouseAdView>() != nullptr;
    bool inPopup = button->gameObject().GetComponentInParent<PopupSystemAsset::Core::Scripts::BasePopup>() != nullptr;
    // While an ad is open, popup buttons are skipped even if the ad's own cannot be pressed yet,
    // so nothing is tapped in that time.
    if (!button->IsInteractable() || (adOpen ? !inAd : !inPopup)) continue;
    auto* rect = button->GetComponent<Engine::UI::RectTransform>();
    if (!rect) continue;
    gameObject().world().Service<Engine::SyntheticSwipe>().Tap(rect->ScreenRect().Center());
    return;
  }
}

// AutoplayExitCode turns the outcome into 0 or 1. With quitWhenDone off the game goes on, after a
// failure as well.
void Autoplay::Finish(bool success, const char* why) {
  finished = true;
  succeeded = success;
  if (!success) std::printf("autoplay stopped after %d won levels: %s\n", levelsWon, why);
  if (quitWhenDone) gameObject().world().RequestQuit();
}

}  // namespace App
