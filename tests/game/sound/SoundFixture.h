/*
 * Builds the content that the sound tests share by registering named factories with the test
 * world. Loading the settings leads to the controller template, which in turn loads the template
 * of the 3D sources, while the sounds list picks its clips up by name. The factories capture the
 * fixture and read its pool sizes and volume limits when they run, so a test can alter those
 * fields before the first load. Restart repeats the registration in a new world.
 */
#pragma once
// A test world with a small sound library, the sound settings asset and its templates, on the
// silent backend, so the sound code can be stepped frame by frame on the manual clock.
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/sound/SoundControllerAsset/SoundAndMusicSettings.h"
#include "game/sound/SoundControllerAsset/SoundController.h"
#include "game/sound/SoundsDataBaseScript/SoundsList.h"
#include "game/sound/TapSoundTool/TapSourceSingleton.h"
#include "tests/support/TestWorld.h"

namespace SoundTesting {

using SoundAndMusicTools::SoundControllerAsset::SoundAndMusicSettings;
using SoundAndMusicTools::SoundControllerAsset::SoundController;
using SoundAndMusicTools::SoundsDataBaseScript::SoundItem;
using SoundAndMusicTools::SoundsDataBaseScript::SoundsList;

// Clips at 100 frames a second: "Clips/<name>" lasts `seconds`.
inline void AddClip(Engine::World& world, const std::string& name, double seconds) {
  // Name and length are captured by value because the factory outlives this call. A length of 0.5
  // s gives 50 frames, one channel.
  world.Assets().AddAsset("Clips/" + name, [name, seconds] {
    return Engine::AudioClip::Create(name, static_cast<int>(seconds * 100), 1, 100);
  });
}

// Tests compare clips by pointer, which relies on repeated loads of a name giving the same object.
inline Engine::AudioClip* Clip(const std::string& name) {
  return Engine::Resources::Load<Engine::AudioClip>("Clips/" + name);
}

class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World& w = t.world();
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // others follow it.
    for (auto [name, seconds] : {std::pair{"tick", 0.5}, {"hum", 1.0}, {"tap", 0.2}, {"bell", 2.0}})
      AddClip(w, name, seconds);
    w.Assets().AddAsset(SoundsList::AssetName, [this] {
      auto list = std::make_unique<SoundsList>();
      list->All = {{"tick", Clip("tick"), false},
                   {"hum", Clip("hum"), true},
                   {"bell", Clip("bell"), false},
                   {"tick", Clip("bell"), false}};  // a second "tick": lookups find the first
      return list;
    });
    w.Assets().AddTemplate("Test/Source3D", [](Engine::GameObject* parent) {
      Engine::GameObject* go = Engine::GameObject::Create("Source3D", parent);
      auto* source = go->AddComponent<Engine::AudioSource>();
      // Keeps a new source silent until the pool starts it; the blend of 1 makes it fully
      // positional.
      source->SetPlayOnAwake(false);
      source->SetSpatialBlend(1);
      return go;
    });
    w.Assets().AddTemplate("Test/SoundController", [this](Engine::GameObject* parent) {
      Engine::GameObject* go = Engine::GameObject::Create("SoundController", parent);
      auto* controller = go->AddComponent<SoundController>();
      controller->prefab3DSound = Engine::Resources::Load<Engine::Template>("Test/Source3D");
      controller->sources2DCount = pool2D;
      controller->sources3DCount = pool3D;
      return go;
    });
    w.Assets().AddTemplate("Test/TapSource", [](Engine::GameObject* parent) {
      Engine::GameObject* go = Engine::GameObject::Create("TapSource", parent);
      go->AddComponent<SoundAndMusicTools::TapSoundTool::TapSourceSingleton>();
      auto* source = go->AddComponent<Engine::AudioSource>();
      source->SetPlayOnAwake(false);
      source->SetClip(Clip("tap"));
      return go;
    });
    w.Assets().AddAsset(SoundAndMusicSettings::AssetName, [this] {
      auto settings = std::make_unique<SoundAndMusicSettings>();
      settings->PrefabOfSoundController = Engine::Resources::Load<Engine::Template>("Test/SoundController");
      settings->PrefabOfTapSourceSingleton = Engine::Resources::Load<Engine::Template>("Test/TapSource");
      settings->SoundVolumeMax = soundMax;
      settings->MusicVolumeMax = musicMax;
      return settings;
    });
  }

  Engine::NullAudioBackend& backend() {
    // The cast is unchecked: it holds as long as the world runs on the null backend.
    return static_cast<Engine::NullAudioBackend&>(t.world().Service<Engine::AudioSystem>().Backend());
  }
  // How many sources of the pool are sounding.
  static int Sounding(const std::vector<Engine::Ref<Engine::AudioSource>>& pool) {
    int n = 0;
    // A destroyed source counts as silent, so a pool with dead entries can be passed.
    for (const auto& s : pool) n += s && s->isPlaying();
    return n;
  }

  // Another run of the game: a fresh world with the same content.
  void Restart() {
    runs.reset();
    // The optional stores its value inside itself, so the new world takes the place of the old one
    // and `t` still refers to it. The fields below keep their values.
    runs.emplace();
    SetUp();
  }

  int pool2D = 5, pool3D = 5;
  float soundMax = 1, musicMax = 1;
  // Must be declared before `t`: members are initialised in declaration order, and `t` binds to
  // the world created here.
  std::optional<Testing::TestWorld> runs{std::in_place};
  Testing::TestWorld& t = *runs;
};

}  // namespace SoundTesting
