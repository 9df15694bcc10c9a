/*
 * Keeps one table from sound names to render functions, which feeds both the listing and the
 * lookup, so an entry added there appears in both; audio is rendered anew on every request.
 */
#include "tools/synth/SoundBank.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "tools/synth/Effects.h"
#include "tools/synth/Music.h"

namespace Synth {
namespace {

const std::map<std::string, std::function<Stereo()>>& Renderers() {
  static const std::map<std::string, std::function<Stereo()>> renderers{
      {"grass_cut", GrassCut},
      {"run_start", RunStart},
      {"stop_bump", StopBump},
      {"win", WinFanfare},
      {"popup_open", PopupOpen},
      {"popup_close", PopupClose},
      {"tap", ButtonTap},
      {"music_meadow", [] { return RenderSong(Meadow()); }},
      {"music_breeze", [] { return RenderSong(Breeze()); }},
      {"music_dusk", [] { return RenderSong(Dusk()); }},
  };
  return renderers;
}

}  // namespace

const std::vector<SoundSpec>& SoundBank() {
  static const std::vector<SoundSpec> bank = [] {
    std::vector<SoundSpec> specs;
    // Searching from position 0 can only match at the front, making this a prefix test:
    // "music_dusk" yields 0 and counts as music, "tap" yields npos and does not.
    for (const auto& [name, render] : Renderers()) specs.push_back({name, name.rfind("music_", 0) == 0});
    return specs;
  }();
  return bank;
}

Stereo RenderSound(const std::string& name) {
  auto it = Renderers().find(name);
  if (it == Renderers().end()) throw std::invalid_argument("unknown sound: " + name);
  Stereo sound = it->second();
  FadeEdges(sound, 0.002, 0.012);
  return sound;
}

}  // namespace Synth
