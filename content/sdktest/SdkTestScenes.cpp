/*
 * Builds two test screens from tables that pair a button's label with a controller method.
 * BuildScreen does the work for both: it creates a canvas, puts the controller and the back-key
 * component on its root, adds a title and an output text, then stacks one button per table row
 * from the top down. A click calls the paired method on that screen's own controller, which is
 * given the output text.
 */
#include "content/sdktest/SdkTestScenes.h"

#include <functional>
#include <utility>
#include <vector>

#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "game/ads/prices/MopubReceiver.h"
#include "game/publisher/Example/KestrovaAdsController.h"

namespace Content::SdkTest {

namespace {

using Controller = Kestrova::Example::KestrovaAdsController;
using Operation = void (Controller::*)();

const Engine::Color kFace = Engine::Color::Hex(0xf4f1e6);
const Engine::Color kLip = Engine::Color::Hex(0xb9b29a);
const Engine::Color kInk = Engine::Color::Hex(0x2b2b2b);

// A label serves both as the button's object name and as its caption, so labels should stay
// distinct within a table. A method fits the table only if it takes no arguments and returns
// nothing.
void BuildScreen(const char* title, const std::vector<std::pair<const char*, Operation>>& buttons) {
  Engine::UI::Canvas* canvas = Ui::MakeCanvas("KestrovaAdsTestCanvas");
  Engine::GameObject* root = &canvas->gameObject();
  Ui::MakeImage(root, "Background", Ui::Fill(), Palette::Sky);
  Controller* controller = root->AddComponent<Controller>();
  root->AddComponent<Kestrova::Example::BackPressed>();
  // Without a receiver the screen is still built, and the controller's Receiver stays unset.
  if (auto* receiver = Kestrova::MopubReceiver::instance())
    controller->Receiver = Engine::Ref<Kestrova::MopubReceiver>(receiver);
  Ui::MakeText(root, "Title",
               {.anchorMin = {0.5f, 1},
                .anchorMax = {0.5f, 1},
                .pivot = {0.5f, 1},
                .anchoredPosition = {0, -40},
                .sizeDelta = {1000, 90}},
               title, 60, kInk);
  controller->textField = Engine::Ref<Engine::UI::Text>(Ui::MakeText(root, "Output",
                                                                     {.anchorMin = {0.5f, 0},
                                                                      .anchorMax = {0.5f, 0},
                                                                      .pivot = {0.5f, 0},
                                                                      .anchoredPosition = {0, 40},
                                                                      .sizeDelta = {1000, 260}},
                                                                     "", 40, kInk));
  // Offsets from the top edge. The title ends at -130, so the first button leaves 20 units;
  // buttons are 100 tall and the step of 115 leaves 15 between them. With 13 rows the last starts
  // at -150 - 12 * 115 = -1530 and ends at -1630. The output text reaches 300 units up from the
  // bottom, so 13 rows need a canvas at least 1930 units tall.
  float y = -150;
  for (const auto& [label, operation] : buttons) {
    Engine::UI::Text* caption = nullptr;
    Engine::UI::Button* button = Ui::MakeButton(root, label,
                                                {.anchorMin = {0.5f, 1},
                                                 .anchorMax = {0.5f, 1},
                                                 .pivot = {0.5f, 1},
                                                 .anchoredPosition = {0, y},
                                                 .sizeDelta = {900, 100}},
                                                label, kFace, kLip, &caption, 44);
    if (caption) caption->color = kInk;
    // The Ref lets a click do nothing once the controller is gone, and the copied method pointer
    // outlives the table, which is a temporary of the caller.
    Engine::Ref<Controller> target(controller);
    auto call = operation;  // a copy: clang 14 cannot capture a structured binding
    button->onClick.Add([target, call] {
      if (target) (target.Get()->*call)();
    });
    y -= 115;
  }
}

}  // namespace

void BuildFirstTestScene() {
  BuildScreen("SDK test", {{"ShowUnits", &Controller::ShowUnits},
                           {"ShowAd", &Controller::ShowAd},
                           {"CheckInterstitialReady", &Controller::CheckInterstitialReady},
                           {"ShowRewardedDemo", &Controller::ShowRewardedDemo},
                           {"LoadButton", &Controller::LoadButton},
                           {"RunButtonAction", &Controller::RunButtonAction},
                           {"SendEventNewUser", &Controller::SendEventNewUser},
                           {"SendEvent", &Controller::SendEvent},
                           {"SendEventLevel", &Controller::SendEventLevel},
                           {"SendEventRewardReceived", &Controller::SendEventRewardReceived},
                           {"SendEventCreatureOpened", &Controller::SendEventCreatureOpened},
                           {"ShowUserIds", &Controller::ShowUserIds},
                           {"LoadScene", &Controller::LoadScene}});
}

void BuildSecondTestScene() {
  BuildScreen("SDK test 2 (back key returns)",
              {{"ShowAd", &Controller::ShowAd}, {"ShowRewardedDemo", &Controller::ShowRewardedDemo}});
}

}  // namespace Content::SdkTest
