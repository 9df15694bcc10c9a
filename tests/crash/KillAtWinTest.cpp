// The game killed the moment it announces a won level ("level N: won"), restarted each time on
// the same data folder: the won level is written to the disk before the win is shown, so no
// restart may find it lost. LAWNSLIDE_WIN_KILLS sets the number of kills (bench/kill-at-win.sh
// runs 200, beside a busy process on the same core).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/crash/GameProcess.h"

namespace {

using Testing::Crash::Clock;
using Testing::Crash::GameProcess;
using Testing::Crash::ReadStore;
using Testing::Crash::StoredState;

int Kills() {
  const char* text = std::getenv("LAWNSLIDE_WIN_KILLS");
  return text ? std::max(1, std::atoi(text)) : 25;
}

TEST(KillAtWinTest, AWonLevelIsNeverLostToAKillTheMomentItIsShown) {
  const int kills = Kills();
  Testing::TempDir data;
  int storedIndex = 0, lost = 0;
  for (int kill = 1; kill <= kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    GameProcess game(data.path());
    ASSERT_TRUE(game.Started());
    game.ReadUntil(Clock::now() + std::chrono::seconds(30), true);
    game.Kill();
    ASSERT_GT(game.ReachedIndex(), 0) << "no win within 30 s\n" << game.Output();

    StoredState state = ReadStore(data.path());
    ASSERT_TRUE(state.storeOpened) << game.Output();
    ASSERT_TRUE(state.failure.empty()) << state.failure << "\n" << game.Output();
    if (!state.hasSave || state.levelIndex < game.ReachedIndex()) {
      ++lost;
      ADD_FAILURE() << "level " << game.ReachedIndex() << " was shown won, the save holds "
                    << (state.hasSave ? std::to_string(state.levelIndex) : "nothing") << "\n"
                    << game.Output();
    }
    storedIndex = std::max(storedIndex, state.levelIndex);
  }
  std::printf("%d kills at the announcement of a win: %d won levels lost, level index 0 -> %d\n", kills, lost,
              storedIndex);
}

}  // namespace
