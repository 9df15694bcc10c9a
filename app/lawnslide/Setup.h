#pragma once
// What every run of the game does before its first frame: folders, resources, content.
#include <filesystem>

#include "app/lawnslide/Options.h"
#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"

namespace App {

std::filesystem::path FindAssets(const Options& options);
// Data folder, resources, settings overrides and the game's content; throws on unusable folders.
void SetUpWorld(Engine::World& world, const Options& options);
// The snapshot the front end draws this frame.
void CollectFrame(Engine::World& world, Engine::RenderFrame& frame);
// 1 when an autoplay run did not win every level it was asked to, else 0.
int AutoplayExitCode(Engine::World& world);
// Focus loss first (so auto-savers write), then the quit notification, then a last analytics upload.
void ShutDown(Engine::World& world);

}  // namespace App
