#pragma once
// The game's content: templates, settings assets and the scenes in build order.
#include <filesystem>

namespace Engine {
class World;
}

namespace Content {

// Registers everything the game's scenes need (scene 0 is the first to load), then starts the
// services that start with the application: the back-key handler and the popup system.
// Sounds and music are read from soundsFolder; without one the game is silent.
void InstallGame(Engine::World& world, const std::filesystem::path& soundsFolder = {});

}  // namespace Content
