/*
 * Plays the tap sound on a pointer click, first setting up the tap source when there is none.
 */
#include "game/sound/TapSoundTool/TapSound.h"

#include "game/sound/TapSoundTool/TapSourceSingleton.h"

namespace SoundAndMusicTools::TapSoundTool {

void TapSound::OnPointerClick(const Engine::UI::PointerEventData&) {
  if (!TapSourceSingleton::current()) TapSourceSingleton::Init();
  TapSourceSingleton::PlayTap();
}

}  // namespace SoundAndMusicTools::TapSoundTool
