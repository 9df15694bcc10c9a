#pragma once
// The game's sounds and music as content: every clip (rendered by lawnslide-sounds at build
// time into the sounds folder: effects as WAV, held in memory; music as Ogg Vorbis, streamed), the sound library
// "SoundsListAsset", the settings "SoundAndMusicSettings" with the controller, 3D-source and tap-source templates, and
// the music object each scene carries.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Content::Sound {

inline constexpr const char* kControllerTemplate = "Sounds/SoundController";
inline constexpr const char* kSource3DTemplate = "Sounds/Source3D";
inline constexpr const char* kTapSourceTemplate = "Sounds/TapSource";
// The effects of the library, and the playlist of the background music.
const std::vector<std::string>& EffectNames();
const std::vector<std::string>& MusicNames();
// The resource path of a clip: "Sounds/<name>".
std::string ClipPath(const std::string& name);

// An empty folder registers no files: every clip is then absent and the game is silent.
void InstallSoundContent(Engine::World& world, const std::filesystem::path& folder);

// The background music with its playlist and the M key (one lasts; a scene's copy gives way).
Engine::GameObject* MakeMusic();

}  // namespace Content::Sound
