/*
 * Polls the M key each update and leaves the volume work to VolumeControls.
 */
#include "game/extras/MuteKey.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/ModalOverlay.h"
#include "game/extras/VolumeControls.h"

namespace SoundAndMusicTools {

void MuteKey::OnStart() { VolumeControls::ApplyMusicVolume(); }

void MuteKey::OnUpdate() {
  // A press while a modal overlay is blocking is dropped, not postponed.
  if (!Engine::Input::GetKeyDown(Engine::Key::M) || Engine::UI::ModalOverlay::Blocking()) return;
  VolumeControls::ToggleMute();
  // Read after the toggle, so the new state is logged.
  Engine::Log::Info("{}", VolumeControls::Muted() ? "Sound and music off (M turns them on)" : "Sound and music on");
}

}  // namespace SoundAndMusicTools
