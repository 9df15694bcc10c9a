#pragma once
// The headless game as a child process for the kill tests, and what its next start would find in
// the data folder.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/core/Application.h"
#include "engine/files/KeptCopies.h"
#include "game/save/models/SaveData.h"
#include "game/save/storage/Constants.h"
#include "game/save/storage/SaveController.h"
#include "tests/support/TestWorld.h"

extern char** environ;

namespace Testing::Crash {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using CoreScripts::PlayerData::SaveModels::SaveData;
using CoreScripts::Saves::Constants;
using CoreScripts::Saves::SaveController;

// The game binary, headless and playing by itself, its output collected through a pipe.
class GameProcess {
 public:
  explicit GameProcess(const fs::path& dataDir) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    std::string dir = dataDir.string();
    const char* argv[] = {LAWNSLIDE_GAME_BINARY, "--headless", "--mute", "--autoplay", "1000000",
                          "--data-dir",          dir.c_str(),  nullptr};
    if (posix_spawn(&pid, LAWNSLIDE_GAME_BINARY, &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    readFd = fds[0];
  }
  ~GameProcess() {
    Kill();
    if (readFd >= 0) close(readFd);
  }
  bool Started() const { return pid > 0; }

  // Collects output until the deadline, the first win (when asked) or the end of the output.
  void ReadUntil(Clock::time_point deadline, bool stopAtFirstWin = false) {
    while (readFd >= 0) {
      if (stopAtFirstWin && ReachedIndex() > 0) return;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return;
      pollfd p{readFd, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      if (!ReadSome()) return;
    }
  }

  // SIGKILL, then whatever the game had written before it died.
  void Kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    while (readFd >= 0 && ReadSome()) {
    }
  }

  const std::string& Output() const { return output; }
  // The level index the game had reached: the highest "level N: won" line.
  int ReachedIndex() const {
    static const std::regex won(R"(level (\d+): won)");
    int reached = 0;
    for (std::sregex_iterator it(output.begin(), output.end(), won), end; it != end; ++it)
      reached = std::max(reached, std::stoi((*it)[1]));
    return reached;
  }

 private:
  bool ReadSome() {
    char buffer[4096];
    ssize_t n = read(readFd, buffer, sizeof buffer);
    if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
    return n > 0 || (n < 0 && errno == EINTR);
  }

  pid_t pid = -1;
  int readFd = -1;
  std::string output;
};

struct StoredState {
  bool storeOpened = false;
  bool hasSave = false;
  std::string failure;  // why the save did not read
  int levelIndex = 0;
};

// What the next start of the game would find in the data folder.
inline StoredState ReadStore(const fs::path& dataDir) {
  Testing::TestWorld t;
  Engine::Application::SetDataPath(dataDir.string());
  StoredState state;
  state.hasSave = SaveController::HasSaveGame(Constants::PrefsSaveKey);
  // An unreadable preferences file is moved aside (prefs.json.<time>-nn.bad) when it is opened.
  state.storeOpened = Engine::KeptCopies({dataDir / "prefs.json"}).empty();
  if (state.hasSave) {
    std::optional<SaveData> save = SaveController::TryLoadPrefData<SaveData>(Constants::PrefsSaveKey, &state.failure);
    if (save)
      state.levelIndex = save->ProgressData.currentLevel;
    else if (state.failure.empty())
      state.failure = "no save read";
  }
  return state;
}

}  // namespace Testing::Crash
