/*
 * Drives the mixer's single music channel through one handle, where a null `music` means nothing
 * is loaded. Start and Seek both go through PlayFrom, which picks the position and then reapplies
 * the hold; Update and SetPaused adjust what is already playing, and Advance restarts a loop that
 * ran out.
 */
#include "engine/audio/sdl/SdlMusicStream.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine::SdlAudio {

bool MusicStream::Start(const AudioData& data, const VoiceParams& voiceParams, double seconds, float gain) {
  // Frees the previous handle, which the assignment below would otherwise leak.
  Stop();
  music = Mixer().Mix_LoadMUS(data.stream.string().c_str());
  if (!music) {
    Log::Warning("The mixer cannot stream {}: {}", data.stream.string(), Mix_GetError());
    return false;
  }
  params = voiceParams;
  length = data.Seconds();
  paused = false;
  // Clamped before scaling: with MIX_MAX_VOLUME at 128, a gain of 0.5 gives 64 and 1.7 gives 128.
  // A negative volume would only query the mixer, not set it.
  Mixer().Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (!PlayFrom(seconds)) {
    Stop();
    return false;
  }
  return true;
}

bool MusicStream::PlayFrom(double seconds) {
  double at = std::clamp(seconds, 0.0, length);
  // A looping stream goes back to the top, not to the remainder: 130 in a 120-second loop plays
  // from 0, not 10.
  if (at >= length) {
    if (!params.loop) return false;
    at = 0;
  }
  // Loops are counted here rather than by the mixer, so switching the loop flag takes effect at
  // the end of the pass that is playing.
  if (Mixer().Mix_FadeInMusicPos(music, 0, 0, at) != 0) {
    Log::Warning("The mixer could not play a music stream: {}", Mix_GetError());
    return false;
  }
  // Playback begins unpaused, so seeking a held stream has to hold it again.
  ApplyHold();
  return true;
}

void MusicStream::Stop() {
  if (!music) return;
  Mixer().Mix_HaltMusic();
  Mixer().Mix_FreeMusic(music);
  music = nullptr;
}

bool MusicStream::Active() const { return music && Mixer().Mix_PlayingMusic(); }

double MusicStream::Position() const {
  if (!Active()) return 0.0;
  double at = Mixer().Mix_GetMusicPosition(music);
  // The mixer answers -1 when the format cannot tell its position.
  return at < 0 ? 0.0 : std::min(at, length);
}

void MusicStream::ApplyHold() {
  if (paused || params.pitch <= 0)
    Mixer().Mix_PauseMusic();
  else
    Mixer().Mix_ResumeMusic();
}

void MusicStream::SetPaused(bool value) {
  paused = value;
  if (Active()) ApplyHold();
}

void MusicStream::Update(const VoiceParams& voiceParams, float gain) {
  params = voiceParams;
  Mixer().Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Active()) ApplyHold();
}

bool MusicStream::Seek(double seconds) {
  if (!music) return false;
  if (PlayFrom(seconds)) return true;
  Stop();
  return false;
}

void MusicStream::Advance() {
  // A paused stream still counts as playing, so a held loop is not restarted here.
  if (music && params.loop && !Mixer().Mix_PlayingMusic()) PlayFrom(0);
}

}  // namespace Engine::SdlAudio
