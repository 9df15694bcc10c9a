// The desktop shows a notification with notify-send, started without a shell and reaped by a
// thread of its own, so the game never waits for it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "platform/native/NotificationManagerStandIn.h"

extern char** environ;

namespace Platform::Native {

bool ShowDesktopNotification(const DesktopNotification& notification) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string program = "notify-send";
  std::string appName = "--app-name=lawnslide";
  std::string separator = "--";
  std::string title = notification.title;
  std::string message = notification.message;
  char* argv[] = {program.data(), appName.data(), separator.data(), title.data(), message.data(), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), &files, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) {
    Engine::Log::Info("Notification {} is due; notify-send is not available to show it (error {})", notification.id,
                      error);
    return false;
  }
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace Platform::Native
