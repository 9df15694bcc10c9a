#pragma once
// Starting a desktop helper program (xdg-open, notify-send) without a shell: the arguments go to
// it as they are, its standard streams are /dev/null, and a thread of its own reaps it, so it
// never lingers as a zombie and the game never waits for it.
#include <string>
#include <vector>

namespace Platform {

// 0 when the program started, else the error posix_spawnp gave (ENOENT: not installed).
int StartProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace Platform
