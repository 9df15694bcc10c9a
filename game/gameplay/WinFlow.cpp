// The win flow of the game controller: after a won level the win popup is queued; when the queue
// starts opening it, one process-wide handler goes on its OpenedEvent (an interstitial request once
// the popup has finished opening) and one on its ClosedEvent that builds the next level and puts
// the piece on its start cell. The popup's events fire once and drop their handlers, so nothing
// carries over to the next win.
#include <functional>

#include "engine/core/Log.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/WinPopup.h"
#include "game/popups/Managers/LonelyPopupsManager/ILonelyPopupsManager.h"
#include "game/popups/PopupSystem.h"
#include "game/publisher/ads/AdsWrapper.h"

namespace GameLogic {

using PopupSystemAsset::Core::Scripts::BasePopup;
using PopupSystemAsset::Core::Scripts::PopupSystem;

namespace {

// Made on the first win and shared by every later one.
const std::function<void()>& ShowInterstitialOnOpened() {
  static const std::function<void()> handler = [] { CoreScripts::AdsWrapper::ShowInterstitial(); };
  return handler;
}

}  // namespace

void GameController::ShowWinPopup() {
  auto* popups = PopupSystem::Instance();
  if (!popups || !popups->GetLonelyPopupsManager()) {
    Engine::Log::Error("The popup system is not running: the win popup cannot open and the next level cannot follow");
    return;
  }
  Engine::Ref<GameController> self(this);
  std::function<void(WinPopup*)> onStartOpen = [self](WinPopup* popup) {
    popup->OpenedEvent.Add(ShowInterstitialOnOpened());
    popup->ClosedEvent.Add([self](BasePopup*) {
      // The scene (and this controller) may have gone while the popup, which outlives scenes, was open.
      if (!self) return;
      self->CreateNewLevel();
      self->RefreshLevel();
    });
  };
  popups->GetLonelyPopupsManager()->OpenLonelyPopup<WinPopup>(std::move(onStartOpen), 0);
}

}  // namespace GameLogic
