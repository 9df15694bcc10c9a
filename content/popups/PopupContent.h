#pragma once
// The popup system's content: the "PopupSystem" template (a full-screen canvas over the game's UI
// with the rectangle popups are placed in), the "ListOfPopups" registry and every popup template.
#include "engine/core/Resources.h"

namespace Content::Popups {

// Canvas order of the popups: above every scene's own UI, below the loading overlay.
inline constexpr int kPopupsSortingOrder = 100;
inline constexpr const char* kWinPopupTemplate = "Popups/WinPopup";
inline constexpr const char* kSettingsPopupTemplate = "Popups/SettingsPopup";

void InstallPopupContent(Engine::ResourceStore& store);

}  // namespace Content::Popups
