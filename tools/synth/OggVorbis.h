#pragma once
// Ogg Vorbis encoding of rendered sounds (libvorbisenc): the music ships compressed and is
// streamed while it plays instead of being held in memory as samples.
#include <filesystem>

#include "tools/synth/Synth.h"

namespace Synth {

// Variable bit rate at libvorbis quality `quality` (-0.1 … 1; 0.4 is about 128 kbit/s for stereo).
// The same buffer always gives the same bytes. Throws std::runtime_error on failure.
void WriteOggVorbis(const std::filesystem::path& path, const Stereo& buffer, float quality = 0.4f);

}  // namespace Synth
