#pragma once
// SDL_mixer, opened when the sound device is (on the device's opening thread) instead of by the
// loader before main(): it and its decoders' libraries cost every start several milliseconds, and
// a muted or headless run never needs them.
#include <SDL_mixer.h>

#include <string>

// Every function the back end calls.
// clang-format off
#define LAWNSLIDE_MIXER_FUNCTIONS(X)                                                              \
  X(Mix_OpenAudioDevice) X(Mix_QuerySpec) X(Mix_Init) X(Mix_Quit) X(Mix_CloseAudio)               \
  X(Mix_AllocateChannels) X(Mix_SetPostMix) X(Mix_QuickLoad_RAW) X(Mix_FreeChunk)                 \
  X(Mix_PlayChannel) X(Mix_HaltChannel) X(Mix_ExpireChannel) X(Mix_Playing) X(Mix_Pause)          \
  X(Mix_Resume) X(Mix_Volume) X(Mix_SetPanning) X(Mix_RegisterEffect) X(Mix_UnregisterAllEffects) \
  X(Mix_LoadMUS) X(Mix_FreeMusic) X(Mix_FadeInMusicPos) X(Mix_HaltMusic) X(Mix_PlayingMusic)      \
  X(Mix_PauseMusic) X(Mix_ResumeMusic) X(Mix_VolumeMusic) X(Mix_GetMusicPosition)
// clang-format on

namespace Engine {

struct MixerLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): a declarator, not an expression
#define LAWNSLIDE_MIXER_POINTER(name) decltype(&::name) name = nullptr;
  LAWNSLIDE_MIXER_FUNCTIONS(LAWNSLIDE_MIXER_POINTER)
#undef LAWNSLIDE_MIXER_POINTER

  // The library, opened once (any thread); nullptr when it cannot be, with *error saying why.
  static const MixerLibrary* Get(std::string* error = nullptr);
};

// The opened library, for code that runs only once a device is open (Get() succeeded).
const MixerLibrary& Mixer();

}  // namespace Engine
