#pragma once
// A backend without a device: voices advance with real time × pitch as a device would play them,
// a voice that does not loop ends at the end of its data, and nothing is heard. Tests read the
// voices back to see what would be playing.
#include <map>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

class NullAudioBackend final : public IAudioBackend {
 public:
  struct Voice {
    std::shared_ptr<const AudioData> data;
    VoiceParams params;
    double position = 0;
    bool paused = false;
  };

  VoiceId Start(std::shared_ptr<const AudioData> data, const VoiceParams& params, double offsetSeconds) override;
  void Stop(VoiceId voice) override { voices.erase(voice); }
  void SetPaused(VoiceId voice, bool paused) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Seek(VoiceId voice, double seconds) override;
  bool IsActive(VoiceId voice) const override { return voices.contains(voice); }
  double Position(VoiceId voice) const override;
  void SetMasterVolume(float volume) override { master = volume; }
  void Advance(double realSeconds) override;
  void SetListener(const std::optional<ListenerPose>& pose) override { listener = pose; }

  float MasterVolume() const { return master; }
  const Voice* Find(VoiceId voice) const;
  std::size_t ActiveCount() const { return voices.size(); }
  const std::optional<ListenerPose>& Listener() const { return listener; }

 private:
  std::map<VoiceId, Voice> voices;
  VoiceId lastId = 0;
  float master = 1.0f;
  std::optional<ListenerPose> listener;
};

}  // namespace Engine
