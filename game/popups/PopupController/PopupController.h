#pragma once
// PopupController: the one long-lived popup controller (PopupSystem::Instance()). It opens
// popups by class from their templates, keeps the open ones (the active popups) in opening order —
// the last is on top — answers the back key by declining the top popup, and raises
// OnAmountActivePopupsChangingEvent whenever that list grows or shrinks. It owns the open popups:
// each is removed, disposed and destroyed when its closing animation ends. Templates with a
// non-negative priority in the registry asset are preloaded in the background after Init, one
// about every 0.2 s; the others load on first use.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "game/popups/Helpers/ListOfPopupsAtTheResources.h"
#include "game/popups/Managers/LonelyPopupsManager/LonelyPopupManager.h"
#include "game/popups/Managers/PrefabsManager/PrefabsOfPopupsManager.h"
#include "game/popups/PopupController/IInternalPopupController.h"
#include "game/popups/PopupController/IPopupController.h"

namespace PopupSystemAsset::Core::Scripts::PopupController {

class PopupController final : public Engine::Component, public IPopupController, public IInternalPopupController {
 public:
  static constexpr double PreloadPause = 0.2;
  static constexpr double PreloadPoll = 0.02;

  // Where every popup is placed (set by the "PopupSystem" template); its own object when unset.
  Engine::Ref<Engine::UI::RectTransform> popupsParent;

  using IInternalPopupController::OpenPopup;
  using IPopupController::OpenPopup;

  void Init();

  Engine::Event<>& OnAmountActivePopupsChangingEvent() override { return onAmountActivePopupsChangingEvent; }
  Managers::LonelyPopupsManager::ILonelyPopupsManager* GetLonelyPopupsManager() override;
  void RegisterPopups(const std::vector<const PopupTemplate*>& popups) override;
  int GetAmountActivePopups() const override { return static_cast<int>(activePopups.size()); }
  bool IsPopupOpenedOf(const PopupClass& type) const override { return GetActivePopupOf(type) != nullptr; }
  BasePopup* GetActivePopupOf(const PopupClass& type) const override;
  BasePopup* OpenPopupOf(const PopupClass& type) override;
  BasePopup* OpenPopupFrom(const PopupClass& type, const PopupTemplate* prefab,
                           std::function<void(BasePopup*)> onStartOpenCallback) override;
  // Declines every open popup; each is removed and destroyed once it has animated out (one not
  // shown yet at once), with the count event, as a normal close does.
  void CloseAll() override;
  // Empties the queue and forgets the open popups without touching them or raising the event.
  void Reset() override;

  Managers::PrefabsManager::PrefabsOfPopupsManager* GetPrefabsManager() const { return prefabsManager.get(); }
  const std::vector<Engine::Ref<BasePopup>>& ActivePopups() const { return activePopups; }

 protected:
  void OnDestroy() override;

 private:
  void OnBackPress();
  void PopupClosedHandler(BasePopup* popup);
  void AttachClosedHandler(BasePopup& popup);
  void StartPreloading(const Helpers::ListOfPopupsAtTheResources& list);
  Engine::Routine Preloading(std::vector<std::string> names);
  Engine::Routine DelayedShow(Engine::Ref<BasePopup> popup);

  Engine::Event<> onAmountActivePopupsChangingEvent;
  std::vector<Engine::Ref<BasePopup>> activePopups;
  std::unique_ptr<Managers::PrefabsManager::PrefabsOfPopupsManager> prefabsManager;
  Engine::Ref<Managers::LonelyPopupsManager::LonelyPopupManager> lonelyPopupsManager;
  Engine::SubscriptionId backPressSubscription = 0;
  bool inited = false;
};

}  // namespace PopupSystemAsset::Core::Scripts::PopupController
