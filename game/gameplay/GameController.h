#pragma once
// The play loop: swipes become runs of the piece along the solver's path, fills are counted, and
// the level is won when every start and resource cell is covered.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/level/Enums/Direction.h"
#include "game/level/ILevelController.h"

namespace PlayerScripts {
class PlayerObject;
}

namespace GameLogic {

class GameController : public Engine::Component {
 public:
  // Set by the scene.
  const Engine::Template* playerObjectPrefab = nullptr;
  Engine::Ref<Engine::UI::Text> levelText;
  // Shown instead of a level when the level file cannot give one.
  Engine::Ref<Engine::GameObject> errorScreen;
  Engine::Ref<Engine::UI::Text> errorText;

  void Init(LevelLogic::ILevelController* levelController);
  void CreateNewLevel();
  void RefreshLevel();

  PlayerScripts::PlayerObject* Player() const { return playerObject.Get(); }
  int AmountResources() const { return amountResources; }
  // The cells a win needs (start and grass), and the index of the level on screen.
  int AmountCellsToWin() const {
    return levelController && levelSolver ? levelController->AmountCellsWithResources() : 0;
  }
  std::int64_t LevelIndexShown() const { return levelIndexShown; }
  bool ShowsError() const { return showsError; }

  // Raised once per win, after the level index has grown (the win flow listens).
  Engine::Event<> LevelWonEvent;

 protected:
  void OnDestroy() override;

 private:
  void SwipeHandler(LevelLogic::Enums::Direction dir);
  void StepPassHandler();
  void FinishMovingHandler(LevelLogic::LevelCells::IWalkableCell* cell);
  void ShowError(const std::string& detail);
  // The caption for captionNumber in the current language.
  void ShowCaption();
  // The win flow (WinFlow.cpp): the win popup through the lonely-popup queue; the next level is
  // built when it has closed.
  void ShowWinPopup();

  Engine::Ref<PlayerScripts::PlayerObject> playerObject;
  LevelLogic::ILevelController* levelController = nullptr;
  LevelLogic::ILevelSolver* levelSolver = nullptr;
  int amountResources = 1;
  std::int64_t levelIndexShown = 0;
  Engine::SubscriptionId swipeSubscription = 0;
  Engine::SubscriptionId languageSubscription = 0;
  std::uint64_t captionNumber = 0;  // the level number on the caption; 0 before the first
  bool showsError = false;
};

}  // namespace GameLogic
