#pragma once
// The win popup's template: a dimmed screen, a cream panel that pops in with a lawn picture,
// translated title and text, and a Continue button that confirms (the back key declines; either
// closes it and the next level follows).
namespace Engine {
class GameObject;
}

namespace Content::Popups {

Engine::GameObject* BuildWinPopup(Engine::GameObject* parent);

}  // namespace Content::Popups
