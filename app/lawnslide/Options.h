#pragma once
// Command line of the game binary.
#include <cstdint>
#include <optional>
#include <string>

namespace App {

struct Options {
  std::string dataDir;                // empty: the default data folder
  std::string assetsDir;              // empty: found next to the binary or in the source tree
  std::string language;               // forced language for this run
  std::optional<std::int64_t> level;  // start on this level index (0-based) without touching the save
  bool headless = false;
  int autoplay = 0;            // levels to win by themselves (headless)
  std::string screenshot;      // write a PNG after `frames` frames and exit
  int frames = 0;              // frames to run (headless or screenshot); 0 = until quit
  bool localServices = false;  // publisher endpoints on 127.0.0.1:localPort
  int localPort = 8765;
  bool mute = false;
  bool timeStartup = false;  // print when each stage of start-up was reached
  std::string soundsDir;     // empty: LAWNSLIDE_SOUNDS_DIR, else the build's rendered sounds
  std::string scene;         // start scene by name (e.g. segment-walk)
  std::string open;          // a screen to open on the game screen at once ("settings")
  bool sdkTest = false;
  std::string consent;               // "accept" / "decline" answers the first-start consent dialog (headless)
  int age = 16;                      // the age that answer gives: under 16 or "16 or older"
  std::optional<int> width, height;  // window size; unset: fits the display
  std::string logLevel = "warning";  // lowest level written to the console
};

// Why these options cannot run together (empty when they can): a usage error.
std::string Conflicts(const Options& options);

// Parses argv; returns an exit code when the program should stop (help, version, bad input).
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace App
