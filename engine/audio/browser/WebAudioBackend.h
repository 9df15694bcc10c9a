#pragma once
// The sound device in the browser: Web Audio for the effects, an audio element for the music.
//
// Where each voice stands is kept by a silent model of the voices (NullAudioBackend: real time ×
// pitch, ends at the end of the data, loops), so positions, ends and loops behave exactly as in a
// silent run, and the page only has to make the sound. Effects play from their WAV samples in
// memory, one AudioBufferSourceNode per playback through a gain and a stereo panner (placed voices
// get Spatial.h's gain and pan), into the master gain and a limiter. Music is streamed from its
// Ogg file by an HTMLAudioElement on a blob URL: the browser decodes Vorbis a little at a time as
// it plays, where decodeAudioData would hold a whole track as float samples (about 30 MB for three
// minutes of stereo) before the first note.
//
// Browsers start audio suspended until the player touches the page, and warn in the console when
// a page makes an AudioContext before that; so nothing is made until the first tap, click or key
// (a user activation), and then what is playing starts from where the model says it stands. A
// hidden page (which gets no frames) suspends the sound, and it comes back when the page shows.
#include <map>
#include <memory>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace Engine {

class World;

class WebAudioBackend final : public IAudioBackend {
 public:
  WebAudioBackend();
  ~WebAudioBackend() override;
  WebAudioBackend(const WebAudioBackend&) = delete;
  WebAudioBackend& operator=(const WebAudioBackend&) = delete;

  VoiceId Start(std::shared_ptr<const AudioData> data, const VoiceParams& params, double offsetSeconds) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Seek(VoiceId voice, double seconds) override;
  bool IsActive(VoiceId voice) const override { return model.IsActive(voice); }
  double Position(VoiceId voice) const override { return model.Position(voice); }
  void SetMasterVolume(float volume) override;
  void SetListener(const std::optional<ListenerPose>& listener) override;
  void Advance(double realSeconds) override;

  // The page may sound now (the first user activation): what plays starts where it stands.
  void PageUnlocked();

 private:
  int ClipFor(const std::shared_ptr<const AudioData>& data);
  void Play(VoiceId voice);  // (re)starts the page's sound for the voice where the model stands
  void Mix(VoiceId voice);   // its gain, pan, speed and loop flag
  void Forget(VoiceId voice);

  struct Clip {
    std::weak_ptr<const AudioData> data;
    int id = 0;
  };
  NullAudioBackend model;
  std::map<const AudioData*, Clip> clips;  // samples handed to the page, by their data
  std::map<VoiceId, int> sounding;         // voices the page plays: effect voice → clip, music → 0
  VoiceId music = 0;                       // the streamed voice, or 0
  std::optional<ListenerPose> pose;
  int lastClip = 0;
};

// Makes Web Audio the world's audio backend (the game plays silently until the first tap).
void InstallWebAudio(World& world);

}  // namespace Engine
