#pragma once
// Plays levels by itself through real swipe events: for each level it finds the shortest swipe
// sequence with the level tool's solver and sends the swipes one by one as finger flicks, then
// closes the win popup (and any ad shown over it) through its button, as a player would. After the
// last win it waits until the win popup has opened (which is when the game asks for an ad).
// In a window the solver runs on a worker thread, so a large level never stalls a frame.
#include <cstdint>
#include <cstdio>
#include <future>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/level/Enums/Direction.h"

namespace App {

class Autoplay : public Engine::Component {
 public:
  int levelsToWin = 1;
  int maxFramesPerLevel = 30 * 120;
  // False keeps the game running once done (a screenshot run shows the last win popup).
  bool quitWhenDone = true;
  // Solve each level on a worker thread (a window); headless runs solve in place, so their
  // frames stay the same from run to run. The browser always solves in place (it has no threads).
  bool solveInBackground = false;

  bool Finished() const { return finished; }
  bool Succeeded() const { return succeeded; }
  int LevelsWon() const { return levelsWon; }

 protected:
  void OnUpdate() override;

 private:
  bool Plan(std::int64_t levelIndex);
  bool TakePlan(std::int64_t levelIndex, const std::vector<GameLogic::LevelLogic::Enums::Direction>* found);
  bool AwaitPlan();
  void Finish(bool success, const char* why);
  void PressVisibleButton();
  void AwaitLastPopup();

  std::vector<GameLogic::LevelLogic::Enums::Direction> swipes;
  std::int64_t plannedLevel = -1;
  struct Pending {
    std::int64_t level = -1;
    std::future<std::optional<std::vector<GameLogic::LevelLogic::Enums::Direction>>> swipes;
  } pending;
  std::size_t nextSwipe = 0;
  // A flick that landed on something else (the loading overlay, say) moved nothing: send it again.
  bool awaitingRun = false;
  Engine::Vector3 positionBeforeSwipe;
  int retries = 0;
  int levelsWon = 0;
  int framesOnLevel = 0;
  bool awaitingLastPopup = false;
  bool finished = false;
  bool succeeded = false;
};

}  // namespace App
