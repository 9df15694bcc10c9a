#pragma once
// AudioClip: a named sound as PCM frames (interleaved floats in [-1, 1]). The samples sit in a
// shared, immutable block so a backend can keep playing them even if the clip asset goes away.
// A streamed clip (music) holds no samples, only its file and length: the backend decodes it as
// it plays, so a long track costs no memory while it is silent and little while it plays.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

struct AudioData {
  std::vector<float> samples;  // frames × channels, interleaved; empty when streamed
  int channels = 1;
  int frequency = 44100;          // frames per second
  std::filesystem::path stream;   // an Ogg Vorbis file played as a stream, or empty
  std::int64_t streamFrames = 0;  // its length
  bool Streamed() const { return !stream.empty(); }
  int Frames() const {
    if (Streamed()) return static_cast<int>(streamFrames);
    return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
  }
  double Seconds() const { return frequency > 0 ? static_cast<double>(Frames()) / frequency : 0.0; }
};

class AudioClip final : public Object {
 public:
  // A silent clip of lengthFrames frames; throws std::invalid_argument for non-positive channels
  // or frequency, or a negative length.
  static std::unique_ptr<AudioClip> Create(std::string name, int lengthFrames, int channels, int frequency);
  // A clip over the given samples (interleaved, whole frames).
  static std::unique_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                int frequency);
  // A clip over samples decoded elsewhere, shared rather than copied; throws like FromSamples.
  static std::unique_ptr<AudioClip> FromData(std::string name, std::shared_ptr<const AudioData> data);

  int samples() const { return data->Frames(); }  // frames, as the engine counts a clip's samples
  int channels() const { return data->channels; }
  int frequency() const { return data->frequency; }
  float length() const { return static_cast<float>(data->Seconds()); }

  // Copies samples into the clip from frame offsetFrames on; false when they do not fit (or the
  // clip is streamed).
  bool SetData(const std::vector<float>& interleaved, int offsetFrames);
  const std::shared_ptr<const AudioData>& Data() const { return data; }
  // A clip made before its samples arrived (a page fetching them in the background) takes them
  // once they are in; playbacks started before keep what they had. Throws on no data.
  void Fill(std::shared_ptr<const AudioData> arrived);

 private:
  explicit AudioClip(std::shared_ptr<const AudioData> data) : data(std::move(data)) {}
  std::shared_ptr<const AudioData> data;
};

}  // namespace Engine
