/*
 * Turns play, pause and parameter calls into voice operations on the current audio backend. One
 * main voice plays the clip, and a list of one-shot voices plays beside it with a volume scale for
 * each. The source joins the audio system the first time it needs the backend; until then setters
 * just store their values, and Params gathers them when a voice starts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

// The pointer is already null if OnDestroy ran or the audio system went first.
AudioSource::~AudioSource() {
  if (system) system->Unregister(this);
}

// The backend is looked up on each call and not kept, because the system may replace it.
IAudioBackend* AudioSource::Backend() {
  if (!system) {
    system = &gameObject().world().Service<AudioSystem>();
    system->Register(this);
  }
  return &system->Backend();
}

bool AudioSource::CanPlay(const char* what) {
  if (IsAlive() && IsActiveAndEnabled()) return true;
  Log::Warning("{}: cannot {} a disabled audio source", Describe(this), what);
  return false;
}

VoiceParams AudioSource::Params(float scale) const {
  VoiceParams params;
  // Clamped after scaling: volume 0.5 with a one-shot scale of 3 gives 1.5, which plays at 1.
  params.volume = muted ? 0.0f : std::clamp(sourceVolume * scale, 0.0f, 1.0f);
  params.pitch = sourcePitch;
  params.loop = looping;
  params.spatialBlend = blend;
  params.position = transform().position();
  params.minDistance = nearDistance;
  params.maxDistance = farDistance;
  return params;
}

void AudioSource::PushParams() {
  if (!system) return;
  IAudioBackend& backend = system->Backend();
  if (voice) backend.Update(voice, Params());
  for (const OneShot& shot : oneShots) {
    VoiceParams params = Params(shot.scale);
    // One-shots must end by themselves even while the source is set to loop.
    params.loop = false;
    backend.Update(shot.voice, params);
  }
}

void AudioSource::SetClip(AudioClip* value) {
  // Setting the same clip again leaves its playback and position alone.
  if (value == currentClip.Get()) return;
  if (voice && system) system->Backend().Stop(voice);
  voice = 0;
  paused = false;
  startOffset = 0;
  currentClip = Ref<AudioClip>(value);
}

void AudioSource::SetVolume(float value) {
  sourceVolume = std::clamp(value, 0.0f, 1.0f);
  PushParams();
}

void AudioSource::SetPitch(float value) {
  sourcePitch = value;
  PushParams();
}

void AudioSource::SetLoop(bool value) {
  looping = value;
  // Only the main voice needs this, since one-shots ignore the loop setting.
  if (voice && system) system->Backend().Update(voice, Params());
}

void AudioSource::SetSpatialBlend(float value) {
  blend = std::clamp(value, 0.0f, 1.0f);
  PushParams();
}

void AudioSource::SetMinDistance(float value) {
  nearDistance = std::max(value, 0.0f);
  PushParams();
}

void AudioSource::SetMaxDistance(float value) {
  farDistance = std::max(value, 0.0f);
  PushParams();
}

void AudioSource::SetMute(bool value) {
  muted = value;
  PushParams();
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  IAudioBackend* backend = Backend();
  if (voice) backend->Stop(voice);
  voice = 0;
  paused = false;
  // The paused flag covers all voices, so clearing it must also release the one-shots that Pause
  // held.
  for (const OneShot& shot : oneShots) backend->SetPaused(shot.voice, false);
  // A time set while stopped is used up by this call; the next Play begins at 0 unless it is set
  // again.
  double offset = std::exchange(startOffset, 0.0);
  if (AudioClip* c = clip()) voice = backend->Start(c->Data(), Params(), offset);
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
  if (!oneShotClip) {
    Log::Warning("{}: PlayOneShot was called with no clip", Describe(this));
    return;
  }
  if (!CanPlay("play")) return;
  IAudioBackend* backend = Backend();
  // Drops finished voices first, so rapid one-shots don't pile up within a frame.
  PruneOneShots();
  VoiceParams params = Params(volumeScale);
  params.loop = false;
  // A backend answers 0 when it cannot play the data, and then there is nothing to track.
  if (VoiceId shot = backend->Start(oneShotClip->Data(), params, 0.0)) oneShots.push_back({shot, volumeScale});
}

void AudioSource::Stop() {
  if (system) {
    IAudioBackend& backend = system->Backend();
    if (voice) backend.Stop(voice);
    for (const OneShot& shot : oneShots) backend.Stop(shot.voice);
  }
  voice = 0;
  oneShots.clear();
  paused = false;
  startOffset = 0;
}

void AudioSource::Pause() {
  // Without a system no voice was ever started, so there is nothing to hold.
  if (!system) return;
  paused = true;
  if (voice) system->Backend().SetPaused(voice, true);
  for (const OneShot& shot : oneShots) system->Backend().SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
  if (!system || !paused) return;
  paused = false;
  if (voice) system->Backend().SetPaused(voice, false);
  for (const OneShot& shot : oneShots) system->Backend().SetPaused(shot.voice, false);
}

bool AudioSource::isPlaying() const {
  if (!system || paused) return false;
  IAudioBackend& backend = system->Backend();
  if (voice && backend.IsActive(voice)) return true;
  return std::any_of(oneShots.begin(), oneShots.end(), [&](const OneShot& s) { return backend.IsActive(s.voice); });
}

float AudioSource::time() const {
  if (voice && system && system->Backend().IsActive(voice))
    return static_cast<float>(system->Backend().Position(voice));
  // With no live voice, this reports where the next Play will start.
  return static_cast<float>(startOffset);
}

void AudioSource::SetTime(float seconds) {
  // Without a clip the length is 0, so any requested time becomes 0.
  double length = clip() ? clip()->length() : 0.0;
  double at = std::clamp(static_cast<double>(seconds), 0.0, length);
  if (voice && system && system->Backend().IsActive(voice))
    system->Backend().Seek(voice, at);
  else
    startOffset = at;
}

// Runs while the system still holds the old backend, hence both are passed in. The old voice id
// means nothing to the new backend, so it is cleared first and replaced only if that voice was
// still active.
void AudioSource::MoveVoices(IAudioBackend& from, IAudioBackend& to) {
  VoiceId old = std::exchange(voice, 0);
  oneShots.clear();
  AudioClip* c = clip();
  if (!old || !from.IsActive(old) || !c) return;
  voice = to.Start(c->Data(), Params(), from.Position(old));
  // A new voice starts out running, so a held source has to be paused again.
  if (voice && paused) to.SetPaused(voice, true);
}

void AudioSource::PruneOneShots() {
  if (!system) return;
  IAudioBackend& backend = system->Backend();
  std::erase_if(oneShots, [&](const OneShot& s) { return !backend.IsActive(s.voice); });
}

void AudioSource::OnEnable() {
  if (playsOnAwake && clip()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  // Clearing the pointer after this keeps the destructor from unregistering a second time.
  if (system) system->Unregister(this);
  system = nullptr;
}

}  // namespace Engine
