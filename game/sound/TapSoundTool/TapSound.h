#pragma once
// TapSound: put it on a user-interface element and every tap (pointer click) on it plays the tap
// sound. The first tap anywhere sets the tap source up.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace SoundAndMusicTools::TapSoundTool {

class TapSound : public Engine::Component, public Engine::UI::IPointerClickHandler {
 public:
  void OnPointerClick(const Engine::UI::PointerEventData& data) override;
};

}  // namespace SoundAndMusicTools::TapSoundTool
