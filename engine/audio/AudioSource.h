#pragma once
// AudioSource: plays clips from an object. Play starts the clip from the start (or from time, when
// it was set while stopped), Stop ends every playback, Pause/UnPause hold and resume them, and
// PlayOneShot adds an independent playback that Play does not cut off. isPlaying is true while
// any playback sounds (not while paused); a playback that does not loop ends with its clip.
// playOnAwake plays the clip whenever the source becomes enabled; disabling the source stops it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  AudioClip* clip() const { return currentClip.Get(); }
  void SetClip(AudioClip* value);  // a different clip stops the current playback
  float volume() const { return sourceVolume; }
  void SetVolume(float value);  // clamped to [0, 1]
  float pitch() const { return sourcePitch; }
  void SetPitch(float value);
  bool loop() const { return looping; }
  void SetLoop(bool value);
  float spatialBlend() const { return blend; }
  void SetSpatialBlend(float value);  // clamped to [0, 1]
  // Placed sources: full volume up to minDistance from the listener, no quieter than at maxDistance.
  float minDistance() const { return nearDistance; }
  void SetMinDistance(float value);
  float maxDistance() const { return farDistance; }
  void SetMaxDistance(float value);
  bool mute() const { return muted; }
  void SetMute(bool value);
  bool playOnAwake() const { return playsOnAwake; }
  void SetPlayOnAwake(bool value) { playsOnAwake = value; }

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1.0f);

  bool isPlaying() const;
  float time() const;  // seconds into the clip of the main playback
  void SetTime(float seconds);

  VoiceId MainVoice() const { return voice; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  IAudioBackend* Backend();
  bool CanPlay(const char* what);
  VoiceParams Params(float scale = 1.0f) const;
  void PushParams();
  void MoveVoices(IAudioBackend& from, IAudioBackend& to);  // the backend is replaced
  void PruneOneShots();

  Ref<AudioClip> currentClip;
  float sourceVolume = 1.0f;
  float sourcePitch = 1.0f;
  bool looping = false;
  float blend = 0.0f;
  float nearDistance = 1.0f;
  float farDistance = 500.0f;
  bool muted = false;
  bool playsOnAwake = true;
  bool paused = false;
  double startOffset = 0;
  VoiceId voice = 0;
  std::vector<OneShot> oneShots;
  AudioSystem* system = nullptr;
};

}  // namespace Engine
