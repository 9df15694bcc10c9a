/*
 * Gives the asset store functions that build clips, templates and settings, and sets up the music
 * object. A clip is asked for by resource path through Clip, which reaches LoadClip once the
 * folder's files are registered. The result can be a filled clip, an empty one still awaiting its
 * file, or null. Code that takes clips from here has to cope with all three.
 */
#include "content/sound/SoundContent.h"

#include <set>

#include "content/sound/LateSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/extras/MuteKey.h"
#include "game/sound/MainMusicController/MainMusicController.h"
#include "game/sound/SoundControllerAsset/SoundAndMusicSettings.h"
#include "game/sound/SoundControllerAsset/SoundController.h"
#include "game/sound/SoundsDataBaseScript/SoundsList.h"
#include "game/sound/TapSoundTool/TapSourceSingleton.h"

namespace Content::Sound {
using Engine::GameObject;
using SoundAndMusicTools::SoundControllerAsset::SoundAndMusicSettings;
using SoundAndMusicTools::SoundControllerAsset::SoundController;
using SoundAndMusicTools::SoundsDataBaseScript::SoundsList;

namespace {

// A missing or damaged file is reported once, however often its clip is asked for.
struct ReportedFiles {
  // Paths asked for and not loaded so far; a successful load takes its path out again.
  std::set<std::filesystem::path> files;
};

// Effects are decoded into memory; music is streamed from its file while it plays.
std::unique_ptr<Engine::Object> LoadClip(Engine::World& world, const std::string& name,
                                         const std::filesystem::path& file, bool streamed) {
  // The insert succeeds only for a path not yet in the set. If music_dusk.ogg is missing and asked
  // for three times, first is true once and false twice, so one warning is logged.
  bool first = world.Service<ReportedFiles>().files.insert(file).second;
  std::error_code error;
  // With an error code the check does not throw: a path that cannot be examined counts as missing.
  if (!std::filesystem::is_regular_file(file, error)) {
    // Comes before the warning, so a file still on its way is not reported. The clip returned here
    // is empty but not null, so lists that take it now hold the very clip that is filled later.
    if (SoundsComeLater(world)) return AwaitSound(world, name, file, streamed);
    if (first)
      Engine::Log::Warning("Sound file {} is missing (build the game, or set LAWNSLIDE_SOUNDS_DIR): '{}' stays silent",
                           file.string(), name);
    return nullptr;
  }
  // A file that exists but cannot be loaded costs only its own clip: the exception ends here and
  // the caller gets null.
  try {
    auto& audio = world.Service<Engine::AudioSystem>();
    auto clip = streamed ? audio.StreamClip(name, file) : audio.LoadClip(name, file);
    // Forgetting the path after a success lets a later failure of the same file be reported
    // afresh.
    world.Service<ReportedFiles>().files.erase(file);
    return clip;
  } catch (const std::exception& e) {
    if (first) Engine::Log::Error("Sound file {}", e.what());
    return nullptr;
  }
}

Engine::Ref<Engine::AudioClip> Clip(const std::string& name) {
  return Engine::Resources::Load<Engine::AudioClip>(ClipPath(name));
}

GameObject* BuildController(GameObject* parent) {
  GameObject* go = GameObject::Create("SoundController", parent);
  auto* controller = go->AddComponent<SoundController>();
  controller->prefab3DSound = Engine::Resources::Load<Engine::Template>(kSource3DTemplate);
  return go;
}

GameObject* BuildSource3D(GameObject* parent) {
  GameObject* go = GameObject::Create("Source3D", parent);
  auto* source = go->AddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetSpatialBlend(1);
  // The camera frames a lawn from about 20 to 40 units away: the whole lawn sounds near, and the
  // side a sound comes from shows in the pan.
  source->SetMinDistance(30);
  // Sounds stop fading at this distance, well short of the source's default of 500.
  source->SetMaxDistance(100);
  return go;
}

GameObject* BuildTapSource(GameObject* parent) {
  GameObject* go = GameObject::Create("TapSource", parent);
  go->AddComponent<SoundAndMusicTools::TapSoundTool::TapSourceSingleton>();
  auto* source = go->AddComponent<Engine::AudioSource>();
  // A source plays on being enabled by default, which would sound a tap nobody made.
  source->SetPlayOnAwake(false);
  source->SetClip(Clip("tap").Get());
  return go;
}

}  // namespace

// Each name serves as both resource name and file stem: "tap" becomes "Sounds/tap" and tap.wav. A
// new name here therefore needs a file to match.
const std::vector<std::string>& EffectNames() {
  static const std::vector<std::string> names{"grass_cut",  "run_start",   "stop_bump", "win",
                                              "popup_open", "popup_close", "tap"};
  return names;
}

const std::vector<std::string>& MusicNames() {
  static const std::vector<std::string> names{"music_meadow", "music_breeze", "music_dusk"};
  return names;
}

std::string ClipPath(const std::string& name) { return "Sounds/" + name; }

void InstallSoundContent(Engine::World& world, const std::filesystem::path& folder) {
  Engine::ResourceStore& assets = world.Assets();
  if (!folder.empty()) {
    // The functions outlive the loop, so name and file are captured by value. The world is
    // captured by reference and must still exist when one of them runs.
    for (const std::string& name : EffectNames())
      assets.AddAsset(ClipPath(name),
                      [&world, name, file = folder / (name + ".wav")] { return LoadClip(world, name, file, false); });
    for (const std::string& name : MusicNames())
      assets.AddAsset(ClipPath(name),
                      [&world, name, file = folder / (name + ".ogg")] { return LoadClip(world, name, file, true); });
  }
  assets.AddAsset(SoundsList::AssetName, [] {
    auto list = std::make_unique<SoundsList>();
    // An effect without a clip keeps its entry, with a null clip in it.
    for (const std::string& name : EffectNames()) list->All.push_back({name, Clip(name), false});
    return list;
  });
  assets.AddTemplate(kControllerTemplate, &BuildController);
  assets.AddTemplate(kSource3DTemplate, &BuildSource3D);
  assets.AddTemplate(kTapSourceTemplate, &BuildTapSource);
  assets.AddAsset(SoundAndMusicSettings::AssetName, [&assets] {
    auto settings = std::make_unique<SoundAndMusicSettings>();
    settings->PrefabOfSoundController = assets.Load<Engine::Template>(kControllerTemplate);
    settings->PrefabOfTapSourceSingleton = assets.Load<Engine::Template>(kTapSourceTemplate);
    // Headroom: the effects and the music together stay below full scale.
    settings->SoundVolumeMax = 0.8f;
    settings->MusicVolumeMax = 0.5f;
    return settings;
  });
}

GameObject* MakeMusic() {
  GameObject* go = GameObject::Create("Music");
  auto* source = go->AddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  // A looping track would never end, and the playlist could not move on to the next.
  source->SetLoop(false);
  // At the player's volume from the first sample (a muted player hears nothing at start-up).
  source->SetVolume(SoundAndMusicSettings::MusicVolume());
  auto* music = go->AddComponent<SoundAndMusicTools::MainMusicController::MainMusicController>();
  // Absent tracks are left out, so the playlist may be shorter than MusicNames or empty. Awaited
  // tracks are not null and stay in.
  for (const std::string& name : MusicNames())
    if (auto clip = Clip(name)) music->musics.push_back(clip);
  go->AddComponent<SoundAndMusicTools::MuteKey>();
  return go;
}

}  // namespace Content::Sound
