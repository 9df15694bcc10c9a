#pragma once
// MainMusicController: the background music — a playlist of clips played one after another in a
// loop, from one object that survives scene loads. Every scene may carry its own music object;
// the first becomes the lasting controller, and a later one only hands its playlist over (when it
// holds other clips, which then start at a random track) and removes itself. Once a second of
// game time the controller starts the next track if the last one has ended.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace SoundAndMusicTools::MainMusicController {

class MainMusicController : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::AudioClip>> musics;  // the playlist, set by the scene

  static MainMusicController* Current();
  // A random track of the lasting controller's playlist; nothing without a controller.
  static void Replay();
  // The music source's volume and pitch; nothing without a controller.
  static void SetVolume(float value);
  static void SetSpeed(float value);

  int ActiveMusicIndex() const { return activeMusicIndex; }
  Engine::AudioSource* Source() const { return source.Get(); }
  // Whether two playlists hold different clips (order and repeats aside).
  static bool HasDifferents(const std::vector<Engine::Ref<Engine::AudioClip>>& first,
                            const std::vector<Engine::Ref<Engine::AudioClip>>& second);

 protected:
  void OnCreate() override;

 private:
  struct State {
    Engine::Ref<MainMusicController> current;
  };
  static State& S();
  void Play(Engine::AudioClip* clip);
  Engine::AudioClip* GetRandomMusic();
  Engine::AudioClip* PlayNextMusic();
  Engine::Routine CheckPlaying();

  Engine::Ref<Engine::AudioSource> source;
  int activeMusicIndex = -1;
};

}  // namespace SoundAndMusicTools::MainMusicController
