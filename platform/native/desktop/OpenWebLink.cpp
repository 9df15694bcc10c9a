// The desktop opens a link with xdg-open, started directly (no shell) with the address as its one
// argument, and reaped by a thread of its own so the game never waits for the browser.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Log.h"
#include "platform/native/WebLinks.h"

extern char** environ;

namespace Platform {

bool OpenWebLink(const std::string& url) {
  if (!IsWebLink(url)) {
    Engine::Log::Warning("A link that is not a plain web address was not opened");
    return false;
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, "xdg-open", &files, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) {
    Engine::Log::Warning("The browser could not be started (xdg-open: error {})", error);
    return false;
  }
  // Reap it so it does not linger as a zombie; the game never waits for the browser.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace Platform
