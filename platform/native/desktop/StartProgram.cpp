/*
 * Turns a program name and its arguments into an argv array and spawns it with posix_spawnp, which
 * searches PATH for a bare name.
 */
#include "platform/native/desktop/StartProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace Platform {

int StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // The pointers lead into words, which must stay unchanged until the spawn; "xdg-open" with {url}
  // gives xdg-open, url, null.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // Only a started child has a pid to wait for.
  if (error == 0) std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return error;
}

}  // namespace Platform
