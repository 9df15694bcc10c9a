#pragma once
// One streamed voice on SDL_mixer's music channel: Mix_LoadMUS opens the Ogg Vorbis file (reading
// its headers only) and the mixer decodes a block at a time while it plays, so a playing track
// costs a decoder's buffers instead of its whole length in samples. SDL_mixer has one music
// channel, so a stream that starts ends the one before. It plays at its own speed (a pitch of 0
// holds it); a looping stream starts again from the top in the frame after it ended.
//
// Main thread only, like the rest of SdlAudioBackend.
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/sdl/MixerLibrary.h"

namespace Engine::SdlAudio {

class MusicStream {
 public:
  MusicStream() = default;
  ~MusicStream() { Stop(); }
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Opens data's file and plays it from `seconds` at `gain` (0 to 1); false, logged, when SDL_mixer
  // cannot open or play it, or nothing is left after `seconds` in a stream that does not loop.
  bool Start(const AudioData& data, const VoiceParams& params, double seconds, float gain);
  void Stop();
  // Started and neither stopped nor ended; a paused stream is still active.
  bool Active() const;
  double Position() const;  // seconds into the file; 0 once it is not active
  void SetPaused(bool paused);
  void Update(const VoiceParams& params, float gain);
  bool Seek(double seconds);  // false when that is past the end of a stream that does not loop
  void Advance();             // once a frame: a looping stream that ended starts again

 private:
  bool PlayFrom(double seconds);
  void ApplyHold();

  Mix_Music* music = nullptr;
  VoiceParams params;
  double length = 0;
  bool paused = false;
};

}  // namespace Engine::SdlAudio
