/*
 * Runs a level from load to win. Init wires the piece, swipes and language changes to handlers,
 * then builds the first level. A swipe asks the solver for a path and sends the piece along it;
 * the piece reports back through its events, which count filled cells and give the solver the cell
 * where a run ended. The count that reaches the level's total stores the next index, saves, and
 * starts the win flow, which calls CreateNewLevel and RefreshLevel again.
 */
#include "game/gameplay/GameController.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <limits>

#include "engine/core/World.h"
#include "engine/ui/Announcer.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/localisation/Localizator.h"
#include "game/publisher/analytics/Analytics.h"
#include "game/save/autosave/AutoSaver.h"
#include "game/save/facade/PlayerData.h"

namespace GameLogic {
using LevelLogic::Enums::Direction;
using PlayerDataFacade = CoreScripts::PlayerData::PlayerData;

namespace {
// A negative index only comes from an edited save: play it as the first level, so the caption
// never counts below 1.
std::int64_t SavedLevelIndex() {
  // Without progress data the first level is used; a stored -3 also gives 0.
  auto* progress = PlayerDataFacade::DataProgress();
  return progress ? std::max<std::int64_t>(progress->CurrentLevelIndex(), 0) : 0;
}

// The next index; at the very end of the 64-bit range it starts again from the first level.
std::int64_t NextLevelIndex(std::int64_t index) {
  return index < std::numeric_limits<std::int64_t>::max() ? index + 1 : 0;
}
}  // namespace

// Call it once: every call instantiates another piece and adds another set of handlers. The
// controller pointer is kept, not owned, so it must stay valid while levels are played.
void GameController::Init(LevelLogic::ILevelController* controller) {
  levelController = controller;
  Engine::GameObject* piece = Engine::Instantiate(playerObjectPrefab);
  playerObject = piece ? piece->GetComponent<PlayerScripts::PlayerObject>() : nullptr;
  if (!playerObject) throw std::runtime_error("The player template has no PlayerObject");
  swipeSubscription = Helpers::Detectors::SwipeDetector::SwipingEvent().Add([this](Direction d) { SwipeHandler(d); });
  playerObject->PassCellEvent.Add([this] { StepPassHandler(); });
  playerObject->FinishMovingEvent.Add([this](LevelLogic::LevelCells::IWalkableCell* c) { FinishMovingHandler(c); });
  // The caption follows a change of language made while the level is on screen.
  languageSubscription = Kestrova::Localizator::OnLanguageChanged().Add([this] { ShowCaption(); });
  // This order matters: a failed load sets showsError, which keeps RefreshLevel from writing or
  // announcing a caption.
  CreateNewLevel();
  RefreshLevel();
}

// Both events are reached statically and the handlers capture this, so one left behind would call
// into a destroyed controller.
void GameController::OnDestroy() {
  Helpers::Detectors::SwipeDetector::SwipingEvent().Remove(swipeSubscription);
  Kestrova::Localizator::OnLanguageChanged().Remove(languageSubscription);
}

void GameController::CreateNewLevel() {
  levelIndexShown = SavedLevelIndex();
  try {
    levelController->MakeNewLevel(levelIndexShown);
  } catch (const LevelLogic::DataBase::LevelLoadException& e) {
    ShowError(e.Error().Text());
    return;
  }
  playerObject->SetPosition(levelController->StartPosition());
  levelSolver = levelController->LevelSolver();
  // The start cell counts as covered from the outset: with a total of 6, the fifth fill wins.
  amountResources = 1;
}

void GameController::RefreshLevel() {
  // Adding 1 after the cast to unsigned keeps the largest signed index from overflowing.
  captionNumber = static_cast<std::uint64_t>(SavedLevelIndex()) + 1;
  ShowCaption();
  // The caption is only pixels: a screen reader hears the new level.
  if (!showsError && levelText && !levelText->text.empty()) Engine::UI::Announce(gameObject().world(), levelText->text);
}

void GameController::ShowCaption() {
  if (showsError || !levelText || captionNumber == 0) return;
  levelText->text =
      fmt::format("{} {}", Kestrova::Localizator::Translate("level", Kestrova::CaseType::Capitalize), captionNumber);
}

void GameController::ShowError(const std::string& detail) {
  showsError = true;
  // With no solver, SwipeHandler and FinishMovingHandler do nothing.
  levelSolver = nullptr;
  Engine::Log::Error("No level can be shown: {}", detail);
  if (playerObject) playerObject->gameObject().SetActive(false);
  if (levelText) levelText->text = "";
  if (errorScreen) errorScreen->SetActive(true);
  if (errorText) errorText->text = Kestrova::Localizator::Translate("error_levels") + "\n\n" + detail;
}

void GameController::SwipeHandler(Direction dir) {
  if (dir == Direction::None || !levelSolver || !playerObject) return;
  // A swipe made during a run is dropped, not queued.
  if (playerObject->IsMoving() || !playerObject->CanMove()) return;
  auto path = levelSolver->GetPath(dir);
  if (path.empty()) return;
  playerObject->Rotate(dir);
  playerObject->Move(std::move(path));
}

void GameController::StepPassHandler() {
  ++amountResources;
  if (amountResources < levelController->AmountCellsWithResources()) return;
  // The index must advance before SaveNow and ShowWinPopup, since the save should hold it and
  // CreateNewLevel reads it back. levelIndexShown keeps the won level until then.
  playerObject->HardStop();
  if (auto* progress = PlayerDataFacade::DataProgress())
    progress->SetCurrentLevelIndex(NextLevelIndex(SavedLevelIndex()));
  Game::Scripts::AnalyticsScripts::Analytics::LevelPassed();
  Game::Scripts::Tools::AutoSaver::SaveNow();
  LevelWonEvent.Raise();
  Engine::UI::Announce(gameObject().world(), Kestrova::Localizator::Translate("win_title"));
  ShowWinPopup();
}

void GameController::FinishMovingHandler(LevelLogic::LevelCells::IWalkableCell* cell) {
  if (levelSolver) levelSolver->SetPlayerCoordinates(cell->Coordinates());
}

}  // namespace GameLogic
