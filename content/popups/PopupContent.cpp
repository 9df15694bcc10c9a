/*
 * Registers with the resource store how to make the popup canvas, the list of popups and the
 * template of each popup in that list. The list and the template assets are tied together by the
 * template name constants.
 */
#include "content/popups/PopupContent.h"

#include "content/popups/SettingsPopupTemplate.h"
#include "content/popups/WinPopupTemplate.h"
#include "content/ui/UiBuilder.h"
#include "game/extras/SettingsPopup.h"
#include "game/gameplay/WinPopup.h"
#include "game/popups/Helpers/ListOfPopupsAtTheResources.h"
#include "game/popups/Helpers/PopupTemplate.h"
#include "game/popups/PopupController/PopupController.h"
#include "game/popups/PopupSystem.h"

namespace Content::Popups {

using namespace PopupSystemAsset::Core::Scripts;

namespace {

Engine::GameObject* BuildPopupSystem(Engine::GameObject* parent) {
  Engine::UI::Canvas* canvas = Ui::MakeCanvas(PopupSystem::TemplateName, kPopupsSortingOrder, parent);
  auto* controller = canvas->gameObject().AddComponent<PopupController::PopupController>();
  // New popups go under this full-size rectangle, so the controller needs it set before it can
  // place one.
  controller->popupsParent = Ui::MakeRect(&canvas->gameObject(), "Popups", Ui::Fill(0));
  return &canvas->gameObject();
}

}  // namespace

void InstallPopupContent(Engine::ResourceStore& store) {
  store.AddTemplate(PopupSystem::TemplateName, &BuildPopupSystem);
  store.AddAsset(PopupSystemAsset::Core::Scripts::Helpers::ListOfPopupsAtTheResources::ResourceName, [] {
    auto list = std::make_unique<PopupSystemAsset::Core::Scripts::Helpers::ListOfPopupsAtTheResources>();
    // An entry works together with the asset stored below under the same template name, and both
    // must name the same popup class. A new popup therefore needs a line here and an AddAsset of
    // its own.
    list->popups.push_back({Engine::FullTypeName<WinPopup>(), kWinPopupTemplate, 0});
    list->popups.push_back({Engine::FullTypeName<MainScripts::SettingsPopup>(), kSettingsPopupTemplate, 1});
    return list;
  });
  store.AddAsset(kWinPopupTemplate, [] {
    return PopupSystemAsset::Core::Scripts::Helpers::PopupTemplate::Make<WinPopup>(&BuildWinPopup);
  });
  store.AddAsset(kSettingsPopupTemplate, [] {
    return PopupSystemAsset::Core::Scripts::Helpers::PopupTemplate::Make<MainScripts::SettingsPopup>(
        &BuildSettingsPopup);
  });
}

}  // namespace Content::Popups
