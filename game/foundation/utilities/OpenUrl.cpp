/*
 * Opens a page on a button click. OnCreate must find the button before OnEnable can add the click
 * listener; OnDisable removes it, so repeated enabling does not open the page several times per
 * click. With no button, nothing is subscribed.
 */
#include "game/foundation/utilities/OpenUrl.h"

#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"

namespace Utilities {

void OpenUrl::OnCreate() { targetButton = GetComponent<Engine::UI::Button>(); }

void OpenUrl::OnEnable() {
  if (!targetButton) return;
  Engine::Ref<OpenUrl> self(this);
  clickListener = targetButton->onClick.Add([self] {
    if (self) self->ConfirmAndOpenUrl();
  });
}

void OpenUrl::OnDisable() {
  if (targetButton) targetButton->onClick.Remove(clickListener);
  clickListener = 0;
}

void OpenUrl::ConfirmAndOpenUrl() {
  if (targetUrl.empty()) {
    Engine::Log::Error("TargetUrl is null in: {}", gameObject().GetName());
    return;
  }
  Engine::UrlOpener::OpenURL(targetUrl);
}

}  // namespace Utilities
