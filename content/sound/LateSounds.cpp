/*
 * Lets clips be handed out before their sound files are there. AwaitSound returns an empty clip at
 * once and notes which file belongs to it; a call of FillArrivedSounds fills the clips whose files
 * have turned up. Clips are filled in place, so whoever holds one keeps the same object. The
 * switch and the waiting list live in a service of the world.
 */
#include "content/sound/LateSounds.h"

#include "content/sound/SoundContent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace Content::Sound {
namespace {

struct Awaited {
  // A Ref, not ownership: the caller of AwaitSound owns the clip.
  Engine::Ref<Engine::AudioClip> clip;
  std::filesystem::path file;
  bool streamed = false;
};

struct LateSoundsState {
  bool enabled = false;
  std::vector<Awaited> awaited;
};

}  // namespace

void ExpectSoundsLater(Engine::World& world) { world.Service<LateSoundsState>().enabled = true; }

bool SoundsComeLater(Engine::World& world) { return world.Service<LateSoundsState>().enabled; }

std::vector<std::string> SoundFiles() {
  std::vector<std::string> files;
  for (const std::string& name : EffectNames()) files.push_back(name + ".wav");
  for (const std::string& name : MusicNames()) files.push_back(name + ".ogg");
  return files;
}

std::unique_ptr<Engine::AudioClip> AwaitSound(Engine::World& world, const std::string& name,
                                              const std::filesystem::path& file, bool streamed) {
  auto clip = Engine::AudioClip::Create(name, 0, 1, 44100);
  world.Service<LateSoundsState>().awaited.push_back({clip.get(), file, streamed});
  return clip;
}

int FillArrivedSounds(Engine::World& world) {
  auto& awaited = world.Service<LateSoundsState>().awaited;
  auto& audio = world.Service<Engine::AudioSystem>();
  int filled = 0;
  // Returning true takes the entry off the list; false keeps it waiting for a later call, also
  // when the file's state cannot be checked.
  std::erase_if(awaited, [&](const Awaited& sound) {
    Engine::AudioClip* clip = sound.clip.Get();
    if (!clip) return true;  // the clip went before its file came
    std::error_code error;
    if (!std::filesystem::is_regular_file(sound.file, error)) return false;
    try {
      auto loaded =
          sound.streamed ? audio.StreamClip(clip->GetName(), sound.file) : audio.LoadClip(clip->GetName(), sound.file);
      clip->Fill(loaded->Data());
      ++filled;
    } catch (const std::exception& e) {
      Engine::Log::Error("Sound file {}", e.what());
    }
    // A load that throws is logged and not tried again, so a file must be complete when it appears
    // under its name.
    return true;
  });
  return filled;
}

}  // namespace Content::Sound
