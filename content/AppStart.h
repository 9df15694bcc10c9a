#pragma once
// The services that start themselves when the application starts, before the first scene and
// without any scene object: the back-key handler, the popup system (whose template the content
// registers first) and the game's master sound switch, applied from its stored settings.
namespace Content {

void StartApplicationServices();

}  // namespace Content
