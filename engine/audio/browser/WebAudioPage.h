#pragma once
// The page's side of WebAudioBackend: the JavaScript that makes the sound (Web Audio nodes for
// the effects, an audio element for the music), behind plain calls. Gains are 0 to 1 before the
// master volume, which the page applies itself; pan is -1 left … 1 right; rate is the speed.
// Every call is safe before the first user activation: the page then only keeps what it needs.
#include <string>

namespace Engine::WebAudioPage {

struct Mix {
  float gain = 1;
  float pan = 0;
  float rate = 1;
  bool loop = false;
};

// Listens for the first user activation and the page's visibility; `unlocked` runs (from the
// page's event) once the sound may start.
void Init(void (*unlocked)());
bool Unlocked();

// Samples handed to the page (interleaved floats), kept under `clip` until freed.
void AddClip(int clip, const float* samples, int frames, int channels, int frequency);
void FreeClip(int clip);

// One effect playback: starts `clip` `offset` seconds in (restarting the voice if it plays).
void PlayVoice(unsigned voice, int clip, double offset, const Mix& mix);
void MixVoice(unsigned voice, const Mix& mix);
void StopVoice(unsigned voice);

// The one music stream: the Ogg file at `file` from `offset` seconds; false when it cannot be
// read. `playing` false holds it.
bool StartMusic(const std::string& file, double offset, const Mix& mix, bool playing);
void MixMusic(const Mix& mix, bool playing);
void SeekMusic(double seconds);
// Where the element plays: seconds into the file, a huge number once it ended, or negative while
// it does not play (held, or waiting for the first activation).
double MusicTime();
void StopMusic();

void SetMaster(float gain);

}  // namespace Engine::WebAudioPage
