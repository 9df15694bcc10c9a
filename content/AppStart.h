#pragma once
// The services that start themselves when the application starts, before the first scene and
// without any scene object: the back-key handler and the popup system (whose template the
// content registers first).
namespace Content {

void StartApplicationServices();

}  // namespace Content
