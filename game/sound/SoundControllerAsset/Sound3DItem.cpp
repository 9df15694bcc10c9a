/*
 * Plays a clip on one pooled source and ends it by timer or by HardStop. Both ways pass through
 * StopPlay, which raises the stopped event.
 */
#include "game/sound/SoundControllerAsset/Sound3DItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/sound/SoundControllerAsset/SoundAndMusicSettings.h"

namespace SoundAndMusicTools::SoundControllerAsset {

void Sound3DItem::Init() { source = GetComponent<Engine::AudioSource>(); }

void Sound3DItem::Play(Engine::AudioClip* clip, float playTime) {
  if (source) {
    source->SetClip(clip);
    source->SetVolume(SoundAndMusicSettings::SoundVolume());
    source->Play();
  }
  tweenPlay = Engine::Tweens::DelayedCall(
                  playTime, [this] { StopPlay(); }, true)
                  .SetTarget(this);
  // Even without a source the item counts as busy until its timer ends, so the stopped event still
  // comes.
  isPlaying = true;
}

void Sound3DItem::StopPlay() {
  if (source) source->Stop();
  // Cleared before the event, so handlers already see the item as free.
  isPlaying = false;
  tweenPlay = {};
  if (!PlaySoundIsStoppedEvent.Empty()) PlaySoundIsStoppedEvent.Raise(&transform());
  // Handlers belong to one playback; left in place, they would pile up and run again at later
  // stops.
  PlaySoundIsStoppedEvent.Clear();
}

void Sound3DItem::HardStop() {
  if (tweenPlay.IsActive()) tweenPlay.Kill(false);
  StopPlay();
}

void Sound3DItem::SetVolume(float) {
  if (source) source->SetVolume(SoundAndMusicSettings::SoundVolume());
}

}  // namespace SoundAndMusicTools::SoundControllerAsset
