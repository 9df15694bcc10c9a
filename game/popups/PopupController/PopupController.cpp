/*
 * Runs the life of a popup from template to destruction. OpenPopupOf finds the template and
 * OpenPopupFrom clones it, prepares it, lists it in activePopups and schedules its showing;
 * ClosedEvent later leads to PopupClosedHandler, which undoes this. Each of these two list changes
 * is followed by the count event, which drives the lonely-popup queue. Init has to run first,
 * since it creates the template registry and the queue.
 */
#include "game/popups/PopupController/PopupController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/popups/BackPressHandler.h"
#include "game/popups/Helpers/ListOfPopupsAtTheResources.h"

namespace PopupSystemAsset::Core::Scripts::PopupController {

using Helpers::ListOfPopupsAtTheResources;
using Managers::LonelyPopupsManager::ILonelyPopupsManager;
using Managers::LonelyPopupsManager::LonelyPopupManager;
using Managers::PrefabsManager::PrefabsOfPopupsManager;

void PopupController::Init() {
  if (inited) return;
  inited = true;
  auto* list = Engine::Resources::Load<ListOfPopupsAtTheResources>(ListOfPopupsAtTheResources::ResourceName);
  if (!list)
    Engine::Log::Error("Can't find {}! Popups open only from registered templates.",
                       ListOfPopupsAtTheResources::ResourceName);
  prefabsManager = std::make_unique<PrefabsOfPopupsManager>(list);
  // Needs prefabsManager to exist already, because the preloading routine adds its templates
  // there.
  if (list) StartPreloading(*list);
  Engine::Ref<PopupController> self(this);
  backPressSubscription = BackPressHandler::BackPressEvent().Add([self] {
    if (self) self->OnBackPress();
  });
  lonelyPopupsManager = gameObject().AddComponent<LonelyPopupManager>();
  // The queue gets plain pointers to the registry and to this controller, so both must outlive its
  // use of them.
  lonelyPopupsManager->Init(prefabsManager.get(), this);
}

// The event belongs to BackPressHandler and not to this object, so the subscription has to be
// taken back here.
void PopupController::OnDestroy() { BackPressHandler::BackPressEvent().Remove(backPressSubscription); }

void PopupController::StartPreloading(const ListOfPopupsAtTheResources& list) {
  std::vector<Helpers::PopupLocation> entries;
  for (const auto& entry : list.popups)
    if (entry.Priority >= 0) entries.push_back(entry);
  // Lower numbers load first and equal ones keep their order in the asset: priorities 2, -1, 0, 0
  // give the two zeros, then 2, with -1 already left out.
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const Helpers::PopupLocation& a, const Helpers::PopupLocation& b) { return a.Priority < b.Priority; });
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const auto& entry : entries) names.push_back(entry.Name);
  if (!names.empty()) StartRoutine(Preloading(std::move(names)));
}

// The names are taken by value because the routine outlives the call that starts it; a reference
// to the caller's vector would dangle after the first wait. Loads run one after another, and a bad
// name is logged without stopping the rest.
Engine::Routine PopupController::Preloading(std::vector<std::string> names) {
  for (const std::string& name : names) {
    co_await Engine::WaitSeconds{PreloadPause};
    auto request = Engine::Resources::LoadAsync(name);
    while (!request->IsDone()) co_await Engine::WaitSeconds{PreloadPoll};
    if (auto* loaded = dynamic_cast<const PopupTemplate*>(request->Asset()))
      prefabsManager->AddPrefab(loaded);
    else
      Engine::Log::Error("The popup template {} cannot be preloaded: there is no popup template of that name", name);
  }
}

ILonelyPopupsManager* PopupController::GetLonelyPopupsManager() { return lonelyPopupsManager.Get(); }

void PopupController::RegisterPopups(const std::vector<const PopupTemplate*>& popups) {
  if (prefabsManager) prefabsManager->AddRangePrefabs(popups);
}

BasePopup* PopupController::GetActivePopupOf(const PopupClass& type) const {
  for (const auto& popup : activePopups)
    if (popup && PopupClass::IsExactly(*popup, type)) return popup.Get();
  return nullptr;
}

// The lookup may load the template on the spot, and it comes before the check for an open popup,
// so an unknown class throws in either case.
BasePopup* PopupController::OpenPopupOf(const PopupClass& type) {
  const PopupTemplate* prefab = prefabsManager ? prefabsManager->GetPrefabOf(type) : nullptr;
  if (!prefab) throw std::runtime_error("Can't find " + type.FullName() + "!");
  return OpenPopupFrom(type, prefab, {});
}

BasePopup* PopupController::OpenPopupFrom(const PopupClass& type, const PopupTemplate* prefab,
                                          std::function<void(BasePopup*)> onStartOpenCallback) {
  // Checked before the null test, so a null prefab throws only when no popup of this exact class
  // is open.
  if (BasePopup* open = GetActivePopupOf(type)) return open;
  if (!prefab) throw std::runtime_error("A prefab is null!");
  Engine::GameObject* parent = popupsParent ? &popupsParent->gameObject() : &gameObject();
  BasePopup* popup = prefab->Clone(parent);
  popup->transform().SetLocalPosition(Engine::Vector3::Zero());
  popup->transform().SetLocalScale(Engine::Vector3::One());
  if (auto* rect = popup->GetComponent<Engine::UI::RectTransform>()) rect->SetLocalPosition(Engine::Vector2::Zero());
  if (onStartOpenCallback) onStartOpenCallback(popup);
  AttachClosedHandler(*popup);
  popup->Initialize();
  StartRoutine(DelayedShow(Engine::Ref<BasePopup>(popup)));
  // The popup counts as active from here on, though it is shown only later, so the lonely queue
  // already sees the screen as taken.
  activePopups.emplace_back(popup);
  // Raised after the list has changed, because listeners such as the queue read the new count.
  onAmountActivePopupsChangingEvent.Raise();
  return popup;
}

void PopupController::AttachClosedHandler(BasePopup& popup) {
  Engine::Ref<PopupController> self(this);
  popup.ClosedEvent.Add([self](BasePopup* closed) {
    if (self) self->PopupClosedHandler(closed);
  });
}

Engine::Routine PopupController::DelayedShow(Engine::Ref<BasePopup> popup) {
  co_await Engine::WaitEndOfFrame{};
  co_await Engine::WaitEndOfFrame{};
  // The popup may have been closed during the two waits. A destroy request is checked separately,
  // since the object can still exist while its removal is pending.
  if (popup && !popup->gameObject().IsDestroyRequested()) popup->Show();
}

void PopupController::OnBackPress() {
  if (activePopups.empty()) return;
  // Only the last opened popup is asked; if it does not accept the back key, the press does not
  // pass to those below it.
  BasePopup* top = activePopups.back().Get();
  if (top && top->IsAvailableForBackPressing()) top->PressNo();
}

void PopupController::PopupClosedHandler(BasePopup* popup) {
  // Removed before the event, so listeners see the lower count; when it reaches zero, the queue
  // may start the next request from within this call.
  std::erase_if(activePopups, [popup](const Engine::Ref<BasePopup>& p) { return p.Raw() == popup; });
  popup->Dispose();
  Engine::Destroy(&popup->gameObject());
  onAmountActivePopupsChangingEvent.Raise();
}

void PopupController::CloseAll() {
  // Works on a copy, because PopupClosedHandler erases from activePopups and would invalidate the
  // iteration.
  std::vector<Engine::Ref<BasePopup>> closing = activePopups;
  for (const auto& ref : closing) {
    BasePopup* popup = ref.Get();
    if (!popup) continue;
    // PopupClosedHandler disposes the popup again, so Dispose has to tolerate a second call.
    popup->Dispose();
    if (!popup->gameObject().activeSelf()) {
      // Not shown yet: there is no closing animation to wait for.
      PopupClosedHandler(popup);
      continue;
    }
    // Must come before PressNo, so that the resulting ClosedEvent reaches PopupClosedHandler and
    // the popup leaves the list.
    AttachClosedHandler(*popup);
    popup->PressNo();
  }
}

void PopupController::Reset() {
  if (lonelyPopupsManager) lonelyPopupsManager->Reset();
  activePopups.clear();
}

}  // namespace PopupSystemAsset::Core::Scripts::PopupController
