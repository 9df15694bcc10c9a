#pragma once
// lawnslide-levels: check, solve, generate and show level files.
#include <iosfwd>

namespace Tools::Levels {

// Runs the tool; returns the process exit code (0 ok, 1 a problem was found or input was bad).
int RunLevelsTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace Tools::Levels
