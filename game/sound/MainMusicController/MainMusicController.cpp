/*
 * Keeps one music object per world playing its playlist. A newly created object either registers
 * itself, starts its first track and begins a once-a-second check, or passes its clips to the
 * registered object and goes away. The check walks the list in order from activeMusicIndex,
 * starting again at the top after the last clip.
 */
#include "game/sound/MainMusicController/MainMusicController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/device/Random.h"

namespace SoundAndMusicTools::MainMusicController {
using Engine::AudioClip;
using Engine::Ref;

MainMusicController::State& MainMusicController::S() { return Engine::World::Current().Service<State>(); }

MainMusicController* MainMusicController::Current() { return S().current.Get(); }

void MainMusicController::Replay() {
  if (MainMusicController* c = Current()) c->Play(c->GetRandomMusic());
}

void MainMusicController::SetVolume(float value) {
  MainMusicController* c = Current();
  if (c && c->source) c->source->SetVolume(value);
}

void MainMusicController::SetSpeed(float value) {
  MainMusicController* c = Current();
  if (c && c->source) c->source->SetPitch(value);
}

bool MainMusicController::HasDifferents(const std::vector<Ref<AudioClip>>& first,
                                        const std::vector<Ref<AudioClip>>& second) {
  if (first.size() != second.size()) return true;
  // With equal sizes, each clip of the first list is looked up in the second: [A, B] against [B,
  // A] gives false, [A, B] against [A, C] gives true.
  return std::any_of(first.begin(), first.end(), [&](const Ref<AudioClip>& clip) {
    return std::find(second.begin(), second.end(), clip) == second.end();
  });
}

void MainMusicController::OnCreate() {
  if (MainMusicController* lasting = Current(); lasting && lasting != this) {
    if (HasDifferents(lasting->musics, musics)) {
      // A copy: this object and its playlist are about to go.
      lasting->musics = musics;
      lasting->Play(GetRandomMusic());
    }
    Engine::Destroy(&gameObject());
    return;
  }
  S().current = this;
  // Starting at -1 makes the first PlayNextMusic land on track 0.
  activeMusicIndex = -1;
  // The source has to be found before the first Play, which does nothing without one.
  source = GetComponent<Engine::AudioSource>();
  Play(PlayNextMusic());
  StartRoutine(CheckPlaying());
  Engine::MarkSurvivesSceneLoads(&gameObject());
}

void MainMusicController::Play(AudioClip* clip) {
  // An empty playlist yields a null clip; the source then keeps whatever it was playing.
  if (!clip || !source) return;
  source->SetClip(clip);
  source->Play();
}

AudioClip* MainMusicController::GetRandomMusic() {
  if (musics.empty()) return nullptr;
  // The pick is stored, so after Replay the order goes on from it: with 4 clips and a pick of 2,
  // next come 3 and 0.
  activeMusicIndex = Engine::Random::Range(0, static_cast<int>(musics.size()));
  return musics[static_cast<std::size_t>(activeMusicIndex)].Get();
}

AudioClip* MainMusicController::PlayNextMusic() {
  if (musics.empty()) return nullptr;
  activeMusicIndex = (activeMusicIndex + 1) % static_cast<int>(musics.size());
  return musics[static_cast<std::size_t>(activeMusicIndex)].Get();
}

Engine::Routine MainMusicController::CheckPlaying() {
  for (;;) {
    co_await Engine::WaitSeconds{1};
    // If the source is gone or the list is empty, this pass changes nothing and the loop tries
    // again a second later.
    if (source && !source->isPlaying()) Play(PlayNextMusic());
  }
}

}  // namespace SoundAndMusicTools::MainMusicController
