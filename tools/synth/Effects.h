/*
 * Declares the sound effects, each returned as a stereo buffer of its own.
 */
#pragma once
#include "tools/synth/Synth.h"

namespace Synth {
Stereo GrassCut();
Stereo RunStart();
Stereo StopBump();
Stereo WinFanfare();
Stereo PopupOpen();
Stereo PopupClose();
Stereo ButtonTap();
}  // namespace Synth
