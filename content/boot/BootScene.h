#pragma once
// The boot scene, first in the build: the InitSceneScript (pacing, saves, then the next scene)
// and the loading overlay, which survives into the game scene and fades out once it has started.
namespace Content::Boot {

inline constexpr const char* kSceneName = "Boot";
// Canvas order of the loading overlay: over everything, popups included.
inline constexpr int kOverlaySortingOrder = 1000;

void BuildBootScene();

}  // namespace Content::Boot
