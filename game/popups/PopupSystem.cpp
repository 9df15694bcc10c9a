/*
 * Creates the popup controller from its template and keeps a reference to it in a service of the
 * current world. Init does the building and Instance only reads the reference, so calling Instance
 * never creates anything. A failed Init leaves the reference unset, so a later call tries again.
 */
#include "game/popups/PopupSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/popups/PopupController/PopupController.h"

namespace PopupSystemAsset::Core::Scripts {

namespace {
struct PopupSystemState {
  Engine::Ref<PopupController::PopupController> popupController;
};
PopupSystemState& CurrentPopupSystemState() { return Engine::World::Current().Service<PopupSystemState>(); }
}  // namespace

void PopupSystem::Init() {
  PopupSystemState& state = CurrentPopupSystemState();
  if (state.popupController) return;
  auto* original = Engine::Resources::Load<Engine::Template>(TemplateName);
  if (!original) {
    Engine::Log::Error("Can't find {}! The game will open no popups.", TemplateName);
    return;
  }
  Engine::GameObject* root = Engine::Instantiate(original);
  auto* controller = Engine::IsLive(root) ? root->GetComponent<PopupController::PopupController>() : nullptr;
  if (!controller) {
    Engine::Log::Error("The {} template has no popup controller at its root.", TemplateName);
    // Removes the useless copy at once, so a failed start leaves no stray object in the world.
    if (Engine::IsLive(root)) Engine::DestroyImmediate(root);
    return;
  }
  Engine::MarkSurvivesSceneLoads(root);
  root->SetName(TemplateName);
  controller->Init();
  // Stored last, so Instance() does not hand out this controller before its Init has finished.
  state.popupController = controller;
}

PopupController::IPopupController* PopupSystem::Instance() { return CurrentPopupSystemState().popupController.Get(); }

}  // namespace PopupSystemAsset::Core::Scripts
