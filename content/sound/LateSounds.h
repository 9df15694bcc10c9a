#pragma once
// Sounds whose files arrive after the game has started: a page fetches them in the background
// once its first frame is up, since a player hears nothing before the first touch anyway. Each
// clip exists from the start, empty, so a sound asked for meanwhile is skipped (never queued to
// sound late), and takes its samples once its file is in; the music's playlist moves on to a
// track as soon as it has arrived.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace Content::Sound {

// Before the sound content is installed: a missing sound file is then awaited, not reported.
void ExpectSoundsLater(Engine::World& world);
bool SoundsComeLater(Engine::World& world);

// The sound files by name, in the order a page should fetch them: the effects (the small ones the
// first screens use first), then the music.
std::vector<std::string> SoundFiles();

// An empty clip standing in for `file` until FillArrivedSounds finds it.
std::unique_ptr<Engine::AudioClip> AwaitSound(Engine::World& world, const std::string& name,
                                              const std::filesystem::path& file, bool streamed);

// Gives each awaited clip whose file is now there its samples (or its stream); returns how many.
// A file that cannot be read is reported and its clip stays silent.
int FillArrivedSounds(Engine::World& world);

}  // namespace Content::Sound
