#pragma once
// The settings popup's template: a dimmed screen and a cream panel with the sound and music
// switches (pills reading ON or OFF), the language button showing the active language's own
// name, the Privacy button, a Close button and the game's version.
namespace Engine {
class GameObject;
}

namespace Content::Popups {

Engine::GameObject* BuildSettingsPopup(Engine::GameObject* parent);

}  // namespace Content::Popups
