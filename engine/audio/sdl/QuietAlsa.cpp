/*
 * Sends ALSA's own error lines to the debug log through a handler, or does nothing in a build
 * without ALSA.
 */
#include "engine/audio/sdl/QuietAlsa.h"

#ifdef LAWNSLIDE_HAVE_ALSA
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.h"
#endif

namespace Engine {

#ifdef LAWNSLIDE_HAVE_ALSA
namespace {
void ToDebugLog(const char* file, int line, const char* function, int error, const char* format, ...) {
  // A longer message is cut to 511 characters, since vsnprintf keeps room for the closing zero.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Log::Debug("ALSA {}:{} ({}): {}{}{}", file ? file : "?", line, function ? function : "?", text, error ? ": " : "",
             error ? snd_strerror(error) : "");
}
}  // namespace

void QuietAlsaErrors() { snd_lib_error_set_handler(&ToDebugLog); }
#else
void QuietAlsaErrors() {}
#endif

}  // namespace Engine
