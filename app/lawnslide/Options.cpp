/*
 * Turns the command line into an Options value: flags are bound to fields, parsed, and then
 * checked against each other. Checks on a single value run inside the parser, while Conflicts runs
 * after it because it compares several. A returned code tells the caller to stop; no value means
 * the run can start.
 */
#include "app/lawnslide/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "game/localisation/DeviceLanguage.h"
#include "tools/cli/CommandLine.h"

namespace App {

// Gives the first problem found, or an empty string. --headless alone is refused, while --headless
// --frames 100 passes because the frame count ends it.
std::string Conflicts(const Options& o) {
  // Without an end a headless run would go on silently for ever.
  if (o.headless && o.autoplay == 0 && o.frames == 0 && o.screenshot.empty())
    return "--headless runs until it is told to stop: add --autoplay N (win N levels) or --frames N (run N frames)";
  // Autoplay solves the grid levels; the segment walk has none.
  if (o.autoplay > 0 && o.scene == "segment-walk") return "--autoplay plays the grid levels, not --scene segment-walk";
  return {};
}

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"lawnslide — slide the mower, mow every blade of grass.", "lawnslide"};
  Tools::Cli::AddVersion(cli);
  // Not checked for existence, unlike --assets: SetUpWorld creates this folder.
  cli.add_option("--data-dir", o.dataDir,
                 "Folder for the save and preferences (default: $LAWNSLIDE_DATA_DIR, "
                 "else $XDG_DATA_HOME/lawnslide)");
  cli.add_option("--assets", o.assetsDir,
                 "Folder with the game's data (levels, translations, settings, sounds; default: "
                 "$LAWNSLIDE_ASSETS, else the installed data)")
      ->check(CLI::ExistingDirectory);
  // A CLI11 validator accepts a value by returning an empty string; other text is the error shown
  // to the player.
  cli.add_option("--lang", o.language, "Play in this language for this run (e.g. English, Russian, German, pt_BR)")
      ->check(CLI::Validator(
          [](std::string& name) {
            return Kestrova::LanguageFromOption(name) ? std::string{}
                                                      : "unknown language '" + name + "' (try Russian or pt_BR)";
          },
          "LANGUAGE"));
  // Refuses an empty text, a leading minus and zeros alone: -3 and 00 fail, 10 passes. Text such
  // as abc gets through here and fails later, when CLI11 converts it to a number.
  cli.add_option("--level", o.level, "Start on this level number (1 = first); the save changes only on a win")
      ->check(CLI::Validator(
          [](std::string& text) {
            // CLI11's own range check would print its bound as a huge float.
            return !text.empty() && text.front() != '-' && text.find_first_not_of('0') != std::string::npos
                       ? std::string{}
                       : "--level counts from 1 (got " + text + ")";
          },
          "NUMBER"));
  cli.add_flag("--headless", o.headless, "Run without a window");
  // Zero is allowed and means the same as leaving the option out.
  cli.add_option("--autoplay", o.autoplay, "Win this many levels by itself, then exit (0 when all were won)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the screen after --frames frames, then exit");
  cli.add_option("--frames", o.frames, "Frames to run before exiting (headless or screenshot)")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--local-services", o.localServices, "Use lawnslide-server on 127.0.0.1 for web endpoints");
  // Has no effect without --local-services.
  cli.add_option("--local-port", o.localPort, "The port of that lawnslide-server (default 8765)")
      ->check(CLI::Range(1, 65535));
  cli.add_flag("--time-startup", o.timeStartup,
               "Print when each stage of start-up was reached (ms from the start of main), up to the first frame "
               "and the sound device");
  cli.add_flag("--mute", o.mute, "No sound or music (no audio device is opened, no sound files are read)");
  cli.add_option("--sounds", o.soundsDir,
                 "Folder with the game's sounds (WAV) and music (Ogg Vorbis) (default: "
                 "$LAWNSLIDE_SOUNDS_DIR, else the ones the build rendered)");
  // Not checked here: an unknown name makes StartScene throw.
  cli.add_option("--scene", o.scene, "Start in this scene (e.g. segment-walk)");
  // A new name here also needs a case in OpenAtStart, which does nothing for names other than
  // settings.
  cli.add_option("--open", o.open, "Open this screen as soon as the game screen is up (settings)")
      ->check(CLI::IsMember({"settings"}));
  cli.add_flag("--sdk-test", o.sdkTest, "Open the SDK test screen");
  cli.add_option("--consent", o.consent, "Answer the first-start consent dialog: accept or decline")
      ->check(CLI::IsMember({"accept", "decline"}));
  cli.add_option("--age", o.age,
                 "The age --consent (or --autoplay) gives the consent dialog (default 16: \"16 or older\")")
      ->check(CLI::Range(0, 150));
  // ConsoleLevel reads an unknown name as info, so this list is what rejects a typo.
  cli.add_option("--log-level", o.logLevel,
                 "Lowest log level printed on the terminal: trace, debug, info, warning (default) or error; "
                 "<data>/logs/lawnslide.log always has everything from debug up")
      ->check(CLI::IsMember({"trace", "debug", "info", "warning", "error"}));
  // Left out, width and height stay unset rather than 0, and SetUpWorld then uses 540 and 960.
  cli.add_option("--width", o.width, "Window width in pixels (default: fits the display, 9:16)")
      ->check(CLI::Range(180, 8192));
  cli.add_option("--height", o.height, "Window height in pixels (default: at most 90% of the display's height)")
      ->check(CLI::Range(320, 8192));
  if (auto exitCode = Tools::Cli::Parse(cli, argc, argv)) return exitCode;
  if (std::string problem = Conflicts(o); !problem.empty()) {
    std::fprintf(stderr, "lawnslide: %s (see --help)\n", problem.c_str());
    return Tools::Cli::UsageError;
  }
  // --level 1 becomes index 0. An absent option stays unset, so the saved level stands.
  if (o.level) *o.level -= 1;  // the command line counts from 1, the save from 0
  return std::nullopt;
}

}  // namespace App
