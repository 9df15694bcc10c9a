// Renders every sound and music track of the game to WAV files (run by the build).
#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/synth/SoundBank.h"

int main(int argc, char** argv) {
  CLI::App cli{"lawnslide-sounds — renders the game's sounds and music as WAV files"};
  std::string out = "sounds";
  bool list = false;
  std::vector<std::string> only;
  cli.add_option("--out", out, "Folder to write the .wav files into");
  cli.add_flag("--list", list, "List the sound names and exit");
  cli.add_option("names", only, "Render only these sounds");
  CLI11_PARSE(cli, argc, argv);
  try {
    for (const auto& spec : Synth::SoundBank()) {
      if (list) {
        std::printf("%s%s\n", spec.name.c_str(), spec.music ? " (music)" : "");
        continue;
      }
      if (!only.empty() && std::find(only.begin(), only.end(), spec.name) == only.end()) continue;
      Synth::WriteWav(std::filesystem::path(out) / (spec.name + ".wav"), Synth::RenderSound(spec.name));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lawnslide-sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
