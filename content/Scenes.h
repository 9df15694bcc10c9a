#pragma once
// The game's content: templates, settings assets and the scenes in build order.
namespace Engine {
class World;
}

namespace Content {

// Registers everything the game's scenes need; scene 0 is the first to load.
void InstallGame(Engine::World& world);

}  // namespace Content
