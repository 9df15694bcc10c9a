#pragma once
// The game's content: templates, settings assets and the scenes in build order.
namespace Engine {
class World;
}

namespace Content {

// Registers everything the game's scenes need (scene 0 is the first to load), then starts the
// services that start with the application: the back-key handler and the popup system.
void InstallGame(Engine::World& world);

}  // namespace Content
