#include "game/gameplay/MainController.h"

#include "game/flow/LoadingCanvas.h"
#include "game/gameplay/GameController.h"
#include "game/level/LevelController.h"
#include "game/publisher/analytics/Analytics.h"
#include "game/save/facade/PlayerData.h"

namespace GameLogic {

void MainController::OnCreate() {
  levelController->Init();
  gameController->Init(levelController.Get());
}

void MainController::OnStart() {
  // Reported before the counter grows: the report carries the number of earlier sessions.
  Game::Scripts::AnalyticsScripts::Analytics::SetTrafficParametr();
  Game::Scripts::AnalyticsScripts::Analytics::SessionStart();
  if (auto* statistic = CoreScripts::PlayerData::PlayerData::DataStatistic()) statistic->NewSession();
  Game::Scripts::InitSceneScripts::LoadingCanvas::SetCanBeDestroyed(true);
}

}  // namespace GameLogic
