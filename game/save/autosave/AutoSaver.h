#pragma once
// AutoSaver: writes the save every 3 seconds of real time (whatever the game's time scale),
// whenever the application loses focus or is paused, when it quits, and when the game asks (a won
// level is saved at once: a reload or a kill right after the win must not take it back). A page that is hidden or
// reloaded is paused and gets no more frames, so a save waiting for the next period would be lost. It is made, and kept
// across scene loads, once the player data is inited. A save that fails (the store cannot write, the writer refuses a
// number) is logged once per kind and tried again at the next tick; the loop never ends on it.
#include "engine/Engine.h"

namespace CoreScripts::PlayerData {
class PlayerDataInitedEventList;
}

namespace Game::Scripts::Tools {

class AutoSaver final : public Engine::Component {
 public:
  static constexpr double SavePeriod = 3.0;

  // Done once per world when the player data starts: makes the "AutoSaver" object at Init.
  static void SubscribeToPlayerData(CoreScripts::PlayerData::PlayerDataInitedEventList& event);
  // Saves now and waits for the disk (one flush, in line: wins are rare), so that what is shown
  // next is never lost to a kill; failures are logged as a period's are. Nothing without a saver.
  static void SaveNow();

 protected:
  void OnStart() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnPauseChanged(bool paused) override;
  void OnQuit() override;

 private:
  Engine::Routine SaveLoop();
  void SaveIfInited(bool durably = false);
  std::string lastFailure;  // one line per kind of failure, not one per period
};

}  // namespace Game::Scripts::Tools
