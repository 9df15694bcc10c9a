#pragma once
// OpenUrl: a button that opens targetUrl in the browser, with no confirmation step. It listens
// to the button on its own object while it is enabled. Only http(s) addresses are opened (see
// Engine::UrlOpener); an empty one logs "TargetUrl is null in: <object>".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace Utilities {

class OpenUrl : public Engine::Component {
 public:
  std::string targetUrl;

  void ConfirmAndOpenUrl();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::UI::Button> targetButton;
  Engine::SubscriptionId clickListener = 0;
};

}  // namespace Utilities
