#pragma once
// Runs the real game binary (built alongside the app tests) and collects what it prints.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace Testing {

struct RunResult {
  int exitCode;
  std::string output;
};

// Arguments are fixed strings of the test, never outside input. `launcher` goes before the binary
// (e.g. "env -u DISPLAY" to change its environment).
inline RunResult RunGame(const std::string& arguments, const std::string& launcher = "") {
  std::string command = launcher + " " + std::string(LAWNSLIDE_GAME_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "cannot start " + command};
  std::string output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace Testing
