/*
 * Owns the sound backend and keeps a list of the sources that have used it. A hook in the input
 * phase steps the backend once a frame and then refreshes the sources. Sources enter and leave the
 * list themselves, and the list does not own them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OggStream.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace Engine {

AudioSystem::AudioSystem(World& world) : world(world), backend(std::make_unique<NullAudioBackend>()) {
  hook = world.AddPhaseHook(FramePhase::Input, [this] { StepFrame(); });
}

AudioSystem::~AudioSystem() {
  world.RemovePhaseHook(FramePhase::Input, hook);
  // Sources may outlive the system, and a null pointer stops them from calling back into it.
  for (AudioSource* source : sources) source->system = nullptr;
}

// Null installs the silent backend, so Backend() has an object to return. The order matters: the
// master volume is set before voices start on the replacement, and the old backend must live until
// their positions have been read.
void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> replacement) {
  if (!replacement) replacement = std::make_unique<NullAudioBackend>();
  replacement->SetMasterVolume(masterVolume);
  for (AudioSource* source : sources) source->MoveVoices(*backend, *replacement);
  backend = std::move(replacement);
}

void AudioSystem::SetMasterVolume(float volume) {
  masterVolume = std::clamp(volume, 0.0f, 1.0f);
  backend->SetMasterVolume(masterVolume);
}

void AudioSystem::Register(AudioSource* source) {
  if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources, source); }

std::unique_ptr<AudioClip> AudioSystem::LoadClip(std::string name, const std::filesystem::path& file) {
  return AudioClip::FromData(std::move(name), backend->Decode(file));
}

std::unique_ptr<AudioClip> AudioSystem::StreamClip(std::string name, const std::filesystem::path& file) {
  return AudioClip::FromData(std::move(name), OpenOggVorbisStream(file));
}

void AudioSystem::StepFrame() {
  std::optional<ListenerPose> listener;
  if (Camera* camera = Camera::MainOf(world))
    listener = ListenerPose{camera->transform().position(), camera->transform().right()};
  // Listener first, so the backend advances with this frame's pose; with no main camera it is told
  // there is none.
  backend->SetListener(listener);
  backend->Advance(world.GetTime().unscaledDeltaTime);
  for (AudioSource* source : sources) {
    // Pruning follows Advance, which may just have ended some voices.
    source->PruneOneShots();
    // Sources with a blend of 0 sound the same everywhere, so their movement need not be sent.
    if (source->IsAlive() && source->spatialBlend() > 0.0f) source->PushParams();
  }
}

float AudioListener::volume() { return World::Current().Service<AudioSystem>().MasterVolume(); }
void AudioListener::SetVolume(float value) { World::Current().Service<AudioSystem>().SetMasterVolume(value); }

}  // namespace Engine
