// lawnslide: the game. A window by default; --headless runs without one.
#include <cstdio>
#include <exception>

#include "app/lawnslide/Host.h"
#include "app/lawnslide/Options.h"
#include "app/lawnslide/StartupTimes.h"

int main(int argc, char** argv) {
  App::StartupTimes::Start();
  App::Options options;
  // A returned code ends the program before the game starts; an empty result means carry on with
  // the filled options.
  if (auto exitCode = App::ParseOptions(argc, argv, options)) return *exitCode;
  App::StartupTimes::SetPrinting(options.timeStartup);
  // Covers option parsing, as the clock started before it, and must follow SetPrinting to be
  // shown.
  App::StartupTimes::Mark("options");
  try {
    return App::Run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lawnslide: %s\n", e.what());
    return 1;
  }
}
