/*
 * Builds clips around a shared block of samples that is not changed once a clip holds it. SetData
 * and Fill swap in another block instead, so whoever still holds the old one can go on reading it.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace Engine {
namespace {

// Runs before any division by the channel count.
void Check(int channels, int frequency) {
  if (channels <= 0) throw std::invalid_argument("An audio clip needs at least one channel");
  if (frequency <= 0) throw std::invalid_argument("An audio clip needs a positive frequency");
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthFrames, int channels, int frequency) {
  Check(channels, frequency);
  if (lengthFrames < 0) throw std::invalid_argument("An audio clip cannot have a negative length");
  // The sizes are multiplied as size_t, since frames times channels could overflow an int. A
  // length of zero gives a valid empty clip.
  std::vector<float> silence(static_cast<std::size_t>(lengthFrames) * static_cast<std::size_t>(channels), 0.0f);
  return FromSamples(std::move(name), std::move(silence), channels, frequency);
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int frequency) {
  Check(channels, frequency);
  // Seven samples in two channels would leave half a frame, so they are refused.
  if (samples.size() % static_cast<std::size_t>(channels) != 0)
    throw std::invalid_argument("Audio samples must hold whole frames");
  auto data = std::make_shared<AudioData>();
  data->samples = std::move(samples);
  data->channels = channels;
  data->frequency = frequency;
  // The constructor is private, which rules out make_unique.
  std::unique_ptr<AudioClip> clip(new AudioClip(std::move(data)));
  clip->SetName(std::move(name));
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromData(std::string name, std::shared_ptr<const AudioData> data) {
  // Must come first, as the checks below read through the pointer. Streamed data passes them with
  // no samples at all.
  if (!data) throw std::invalid_argument("An audio clip needs samples");
  Check(data->channels, data->frequency);
  if (data->samples.size() % static_cast<std::size_t>(data->channels) != 0)
    throw std::invalid_argument("Audio samples must hold whole frames");
  std::unique_ptr<AudioClip> clip(new AudioClip(std::move(data)));
  clip->SetName(std::move(name));
  return clip;
}

void AudioClip::Fill(std::shared_ptr<const AudioData> arrived) {
  if (!arrived) throw std::invalid_argument("An audio clip needs samples");
  // Channels, frequency and length now come from the new block; the name stays.
  data = std::move(arrived);
}

bool AudioClip::SetData(const std::vector<float>& interleaved, int offsetFrames) {
  // A negative offset wraps to a huge value here, but is rejected below before start is used.
  std::size_t start = static_cast<std::size_t>(offsetFrames) * static_cast<std::size_t>(channels());
  if (data->Streamed()) return false;
  // All or nothing: in a stereo clip of 100 frames, 20 samples fit at frame 90 (180 + 20 = 200)
  // but not at 91. Each successful call copies the whole clip, so one large write is cheaper than
  // many small ones.
  if (offsetFrames < 0 || interleaved.size() % static_cast<std::size_t>(channels()) != 0 ||
      start + interleaved.size() > data->samples.size())
    return false;
  // Copy on write: a voice that is playing the old samples keeps them.
  auto changed = std::make_shared<AudioData>(*data);
  std::copy(interleaved.begin(), interleaved.end(), changed->samples.begin() + static_cast<std::ptrdiff_t>(start));
  data = std::move(changed);
  return true;
}

}  // namespace Engine
