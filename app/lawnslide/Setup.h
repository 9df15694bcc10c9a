#pragma once
// What every run of the game does before its first frame: folders, resources, content.
#include <filesystem>
#include <memory>

#include "app/lawnslide/Options.h"
#include "engine/core/LogFile.h"
#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"

namespace App {

std::filesystem::path FindAssets(const Options& options);
// --data-dir, else the default data folder.
std::filesystem::path DataFolder(const Options& options);
// The log file in <data>/logs (everything from debug up); null, with a warning, when it cannot open.
std::unique_ptr<Engine::LogFile> OpenLogFile(const Options& options);
// Data folder, resources, settings overrides and the game's content; throws on unusable folders.
void SetUpWorld(Engine::World& world, const Options& options);
// 1 when an autoplay run did not win every level it was asked to, else 0.
int AutoplayExitCode(Engine::World& world);
// Focus loss first (so auto-savers write), then the quit notification, then a last analytics upload.
void ShutDown(Engine::World& world);

}  // namespace App
