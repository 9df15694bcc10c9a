#pragma once
// The SDK test screens' controller: each operation is bound to one button and exercises one
// facade operation, writing the outcome to textField and the log. Not used by the game itself.
// ShowUserIds shows user and device ids, so it does so in debug builds only.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Kestrova {
class MopubReceiver;
}

namespace Kestrova::Example {

class KestrovaAdsController : public Engine::Component {
 public:
  static constexpr const char* FirstScene = "KestrovaAdsTestScene";
  static constexpr const char* SecondScene = "KestrovaAdsTestScene2";

  Engine::Ref<MopubReceiver> Receiver;
  Engine::Ref<Engine::UI::Text> textField;
  Engine::Ref<Engine::UI::Text> buttonText;
  Engine::Ref<Engine::UI::Image> image;
  std::function<void()> buttonAction;

  void ShowUnits();
  void ShowAd();
  void LoadButton();
  void RunButtonAction();
  void CheckInterstitialReady();
  void ShowRewardedDemo();
  void SendEventNewUser();
  void SendEvent();
  void SendEventLevel();
  void SendEventRewardReceived();
  void SendEventCreatureOpened();
  void ShowUserIds();
  void LoadScene();

 private:
  void Write(const std::string& text);
};

// Back key on a test screen: back to the first one.
class BackPressed : public Engine::Component {
 protected:
  void OnUpdate() override;
};

}  // namespace Kestrova::Example
