/*
 * Keeps play heads moving without making sound, so playback still ends or loops on time. Voices
 * live in a map by id, and one that ends is erased; calls with its id then do nothing.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace Engine {

VoiceId NullAudioBackend::Start(std::shared_ptr<const AudioData> data, const VoiceParams& params,
                                double offsetSeconds) {
  if (!data || data->Seconds() <= 0) return 0;
  VoiceId id = ++lastId;
  voices[id] = Voice{std::move(data), params, 0, false};
  // Seek clamps the offset, and erases a voice that does not loop if it would start at its end.
  Seek(id, offsetSeconds);
  return id;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (auto it = voices.find(voice); it != voices.end()) it->second.paused = paused;
}

void NullAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
  if (auto it = voices.find(voice); it != voices.end()) it->second.params = params;
}

void NullAudioBackend::Seek(VoiceId voice, double seconds) {
  auto it = voices.find(voice);
  if (it == voices.end()) return;
  double length = it->second.data->Seconds();
  it->second.position = std::clamp(seconds, 0.0, length);
  if (it->second.position >= length && !it->second.params.loop) voices.erase(it);
}

double NullAudioBackend::Position(VoiceId voice) const {
  auto it = voices.find(voice);
  return it == voices.end() ? 0.0 : it->second.position;
}

void NullAudioBackend::Advance(double realSeconds) {
  for (auto it = voices.begin(); it != voices.end();) {
    Voice& v = it->second;
    double length = v.data->Seconds();
    // A negative pitch counts as 0 and holds the voice still.
    if (!v.paused) v.position += realSeconds * std::max(0.0f, v.params.pitch);
    if (v.position >= length) {
      if (!v.params.loop) {
        it = voices.erase(it);
        // erase already returned the next voice, so the increment below must be skipped.
        continue;
      }
      // Handles steps longer than the clip: position 5 in a 2-second loop becomes 1.
      v.position = std::fmod(v.position, length);
    }
    ++it;
  }
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  auto it = voices.find(voice);
  return it == voices.end() ? nullptr : &it->second;
}

}  // namespace Engine
