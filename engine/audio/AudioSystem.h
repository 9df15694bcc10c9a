#pragma once
// The world's audio: the backend (silent NullAudioBackend until a front end installs a device
// backend), the master volume, and the per-frame step that tells the backend where the listener
// (the main camera) stands, moves play heads and keeps placed sources' positions current.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/Event.h"

namespace Engine {

class AudioSource;
class World;

class AudioSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  IAudioBackend& Backend() { return *backend; }
  // What each source is playing carries over to the new backend from where it stood (a device
  // that opens late picks up the music); one-shots, being short, are dropped.
  void SetBackend(std::unique_ptr<IAudioBackend> replacement);

  // A clip decoded by the backend from a sound file; throws std::runtime_error naming the file.
  std::unique_ptr<AudioClip> LoadClip(std::string name, const std::filesystem::path& file);
  // A clip streamed from an Ogg Vorbis file as it plays: only the file's headers are read now.
  // Throws SoundFileError naming the file.
  std::unique_ptr<AudioClip> StreamClip(std::string name, const std::filesystem::path& file);

  float MasterVolume() const { return masterVolume; }
  void SetMasterVolume(float volume);  // clamped to [0, 1]

 private:
  friend class AudioSource;
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  void StepFrame();
  World& world;
  std::unique_ptr<IAudioBackend> backend;
  float masterVolume = 1.0f;
  SubscriptionId hook = 0;
  std::vector<AudioSource*> sources;
};

// The master listener volume of the current world.
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float value);
};

}  // namespace Engine
