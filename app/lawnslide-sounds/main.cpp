// Renders every sound of the game (run by the build): effects as WAV, which the game holds in
// memory, and music as Ogg Vorbis, which it streams.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/cli/CommandLine.h"
#include "tools/synth/OggVorbis.h"
#include "tools/synth/SoundBank.h"

namespace {

void Render(const Synth::SoundSpec& spec, const std::filesystem::path& out) {
  Synth::Stereo sound = Synth::RenderSound(spec.name);
  if (!spec.music) {
    Synth::WriteWav(out / (spec.name + ".wav"), sound);
    return;
  }
  Synth::WriteOggVorbis(out / (spec.name + ".ogg"), sound);
  // A track rendered by an older build as WAV would otherwise be installed beside its Ogg file.
  std::error_code ignored;
  std::filesystem::remove(out / (spec.name + ".wav"), ignored);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"lawnslide-sounds — renders the game's sounds (WAV) and music (Ogg Vorbis)", "lawnslide-sounds"};
  Tools::Cli::AddVersion(cli);
  std::string out = "sounds";
  bool list = false;
  std::vector<std::string> only;
  cli.add_option("--out", out, "Folder to write the .wav and .ogg files into");
  cli.add_flag("--list", list, "List the sound names and exit");
  cli.add_option("names", only, "Render only these sounds");
  if (auto exitCode = Tools::Cli::Parse(cli, argc, argv)) return *exitCode;
  try {
    for (const auto& spec : Synth::SoundBank()) {
      if (list) {
        std::printf("%s%s\n", spec.name.c_str(), spec.music ? " (music)" : "");
        continue;
      }
      if (!only.empty() && std::find(only.begin(), only.end(), spec.name) == only.end()) continue;
      Render(spec, out);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lawnslide-sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
