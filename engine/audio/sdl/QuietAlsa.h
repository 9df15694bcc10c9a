#pragma once
// ALSA prints its own lines to stderr ("ALSA lib confmisc.c: cannot find card '0'" and so on)
// when SDL probes it on a machine without a sound card. SDL reports the same failure through its
// own error, which the backend logs once; ALSA's own lines go to the log at debug level instead.
namespace Engine {

void QuietAlsaErrors();

}  // namespace Engine
