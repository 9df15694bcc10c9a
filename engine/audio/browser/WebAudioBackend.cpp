/*
 * Drives the page's sound from a silent model of the voices. Calls change the model first, then
 * Play or Mix passes the result to WebAudioPage; sounding lists the voices the page has been told
 * of, and music marks the one that is streamed. Before the page is unlocked, voices run in the
 * model alone, and PageUnlocked starts them later. Advance must run regularly: it moves the model
 * on, takes over the music's real play head and clears ended voices and unused clips.
 */
#include "engine/audio/browser/WebAudioBackend.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Spatial.h"
#include "engine/audio/browser/WebAudioPage.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// The page's callback carries no argument, so Unlocked finds the backend through this pointer.
WebAudioBackend* currentDevice = nullptr;  // the page's one sound device

void Unlocked();

// A voice with pitch 0 or less does not move forward, so it is treated as paused.
bool Held(const NullAudioBackend::Voice& voice) { return voice.paused || voice.params.pitch <= 0; }

}  // namespace

WebAudioBackend::WebAudioBackend() {
  currentDevice = this;
  WebAudioPage::Init(&Unlocked);
}

WebAudioBackend::~WebAudioBackend() {
  // Forget erases from sounding, so the ids are copied before the loop that calls it.
  std::vector<VoiceId> playing;
  for (const auto& [voice, clip] : sounding) playing.push_back(voice);
  for (VoiceId voice : playing) Forget(voice);
  for (const auto& [data, clip] : clips) WebAudioPage::FreeClip(clip.id);
  // A backend created before this one is destroyed has already put itself here and must stay.
  if (currentDevice == this) currentDevice = nullptr;
}

int WebAudioBackend::ClipFor(const std::shared_ptr<const AudioData>& data) {
  auto it = clips.find(data.get());
  // The address alone proves nothing: once samples are freed, new ones may lie at the same place.
  // The weak pointer tells whether the entry still belongs to this data.
  if (it != clips.end() && it->second.data.lock() == data) return it->second.id;
  if (it != clips.end()) WebAudioPage::FreeClip(it->second.id);  // an address used again
  Clip clip{data, ++lastClip};
  WebAudioPage::AddClip(clip.id, data->samples.data(), data->Frames(), data->channels, data->frequency);
  clips[data.get()] = clip;
  return clip.id;
}

VoiceId WebAudioBackend::Start(std::shared_ptr<const AudioData> data, const VoiceParams& params, double offsetSeconds) {
  if (!data || data->Frames() == 0) return 0;
  bool streamed = data->Streamed();
  if (streamed && music) Stop(music);  // one stream at a time, as on the desktop
  // Clip ids start at 1, so 0 is free to mark a streamed voice, which has no samples on the page.
  int clip = streamed ? 0 : ClipFor(data);
  VoiceId voice = model.Start(data, params, offsetSeconds);
  if (!voice) return 0;
  sounding[voice] = clip;
  if (streamed) music = voice;
  // The voice is already entered in sounding and music, so Stop can undo everything if this fails.
  // The element is created paused; Play below sets its position and lets it run.
  if (streamed && !WebAudioPage::StartMusic(data->stream.string(), model.Position(voice), {}, false)) {
    Log::Warning("The browser cannot stream {}: the music stays silent", data->stream.string());
    Stop(voice);
    return 0;
  }
  Play(voice);
  return voice;
}

void WebAudioBackend::Play(VoiceId voice) {
  const NullAudioBackend::Voice* v = model.Find(voice);
  if (!v) return;
  if (voice == music) {
    WebAudioPage::SeekMusic(v->position);
    Mix(voice);
    return;
  }
  // While the page is locked the voice stays in sounding, which is how PageUnlocked finds it
  // later.
  if (Held(*v) || !WebAudioPage::Unlocked()) {
    WebAudioPage::StopVoice(static_cast<unsigned>(voice));
    return;
  }
  WebAudioPage::PlayVoice(static_cast<unsigned>(voice), sounding.at(voice), v->position, {});
  Mix(voice);
}

void WebAudioBackend::Mix(VoiceId voice) {
  const NullAudioBackend::Voice* v = model.Find(voice);
  if (!v) return;
  SpatialMix placed = Spatialize(v->params, pose);
  WebAudioPage::Mix mix;
  // Volume 0.8 at a distance gain of 0.25 gives 0.2.
  mix.gain = std::clamp(v->params.volume * placed.gain, 0.0f, 1.0f);
  mix.pan = v->params.spatialBlend > 0 ? placed.pan : 0.0f;
  // A pitch of 0 or less has no usable rate; 1 merely fills the field, because Held keeps such a
  // voice silent.
  mix.rate = v->params.pitch > 0 ? std::clamp(v->params.pitch, 0.0625f, 16.0f) : 1.0f;
  mix.loop = v->params.loop;
  if (voice == music)
    WebAudioPage::MixMusic(mix, !Held(*v));
  else
    WebAudioPage::MixVoice(static_cast<unsigned>(voice), mix);
}

void WebAudioBackend::Forget(VoiceId voice) {
  if (voice == music) {
    WebAudioPage::StopMusic();
    music = 0;
  } else {
    WebAudioPage::StopVoice(static_cast<unsigned>(voice));
  }
  sounding.erase(voice);
}

void WebAudioBackend::Stop(VoiceId voice) {
  model.Stop(voice);
  // Forgetting a voice that is not in sounding would be pointless, so an unknown or already ended
  // id does nothing on the page.
  if (sounding.contains(voice)) Forget(voice);
}

void WebAudioBackend::SetPaused(VoiceId voice, bool paused) {
  const NullAudioBackend::Voice* v = model.Find(voice);
  if (!v || v->paused == paused) return;
  model.SetPaused(voice, paused);
  Play(voice);  // a held voice stops on the page; one let go starts where it stood
}

void WebAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
  const NullAudioBackend::Voice* v = model.Find(voice);
  if (!v) return;
  // Must be read before model.Update, which may change the voice that v points to. Crossing pitch
  // 0 starts or stops the sound, and for an effect Mix alone can do neither.
  bool wasHeld = Held(*v);
  model.Update(voice, params);
  if (Held(*model.Find(voice)) != wasHeld)
    Play(voice);
  else
    Mix(voice);
}

void WebAudioBackend::Seek(VoiceId voice, double seconds) {
  model.Seek(voice, seconds);
  if (!model.IsActive(voice)) {
    if (sounding.contains(voice)) Forget(voice);  // past the end of a voice that does not loop
    return;
  }
  Play(voice);
}

void WebAudioBackend::SetMasterVolume(float volume) { WebAudioPage::SetMaster(std::clamp(volume, 0.0f, 1.0f)); }

// Only stores the pose. A voice already sounding takes it up the next time Mix runs for it, for
// example through Update.
void WebAudioBackend::SetListener(const std::optional<ListenerPose>& listener) { pose = listener; }

void WebAudioBackend::Advance(double realSeconds) {
  // Moves the music as well, which stands whenever the element reports no time of its own (-1),
  // such as while the page is locked or hidden.
  model.Advance(realSeconds);
  // The element starts a little after it is told and keeps its own clock: the music's play head
  // is the element's while it plays, so a track ends when its last note has sounded.
  if (double heard = music ? WebAudioPage::MusicTime() : -1; heard >= 0) model.Seek(music, heard);
  // Collected first, because Forget would invalidate the iterator of the running loop.
  std::vector<VoiceId> ended;
  for (const auto& [voice, clip] : sounding)
    if (!model.IsActive(voice)) ended.push_back(voice);
  for (VoiceId voice : ended) Forget(voice);
  // Samples no clip holds any more leave the page too.
  std::erase_if(clips, [](const auto& entry) {
    if (!entry.second.data.expired()) return false;
    WebAudioPage::FreeClip(entry.second.id);
    return true;
  });
}

void WebAudioBackend::PageUnlocked() {
  std::vector<VoiceId> voices;
  for (const auto& [voice, clip] : sounding) voices.push_back(voice);
  for (VoiceId voice : voices) Play(voice);
}

namespace {

void Unlocked() {
  if (currentDevice) currentDevice->PageUnlocked();
}

}  // namespace

void InstallWebAudio(World& world) {
  world.Service<AudioSystem>().SetBackend(std::make_unique<WebAudioBackend>());
  Log::Info("Audio through Web Audio; it starts at the first tap, click or key");
}

}  // namespace Engine
