/*
 * Polls the back key on every update and passes a press on as an event. The handler and the event
 * sit in a state kept by the current world, which the static functions look up on each call.
 */
#include "game/popups/BackPressHandler.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/ModalOverlay.h"

namespace PopupSystemAsset::Core::Scripts {

BackPressHandler::State& BackPressHandler::GetState() { return Engine::World::Current().Service<State>(); }

void BackPressHandler::Init() {
  State& state = GetState();
  // A second handler would raise the event twice for one press.
  if (state.current) return;
  Engine::GameObject* holder = Engine::GameObject::Create("BackPressHandler");
  state.current = holder->AddComponent<BackPressHandler>();
  Engine::MarkSurvivesSceneLoads(holder);
}

BackPressHandler* BackPressHandler::current() { return GetState().current.Get(); }

Engine::Event<>& BackPressHandler::BackPressEvent() { return GetState().backPressEvent; }

void BackPressHandler::BackPress() { BackPressEvent().Raise(); }

// The order of the test matters: TakeBack is asked only in a frame where the key went down, and if
// it returns true no event is raised.
void BackPressHandler::OnUpdate() {
  // Over an advertisement the back key is the ad's (or nobody's), never the popups' below it.
  if (Engine::Input::GetKeyDown(Engine::kBackKey) && !Engine::UI::ModalOverlay::TakeBack()) BackPress();
}

}  // namespace PopupSystemAsset::Core::Scripts
