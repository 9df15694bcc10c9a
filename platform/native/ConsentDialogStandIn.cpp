#include "platform/native/ConsentDialogStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/UrlOpener.h"
#include "engine/native/NativeBridge.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/UI.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/privacy/KestrovaLocator.h"

namespace Platform::Native {

namespace {

namespace ConsentContract = Kestrova::NativeContract::ConsentDialog;
namespace Desktop = Kestrova::NativeContract::DesktopContent;

constexpr int Under16Age = 15;
constexpr int Over16Age = 16;

Engine::UI::Button* FindButton(Engine::GameObject& root, const char* name) {
  for (auto* button : root.GetComponentsInChildren<Engine::UI::Button>(true))
    if (button->gameObject().GetName() == name) return button;
  return nullptr;
}

Engine::UI::Image* FaceOf(Engine::UI::Button* button) {
  return button ? dynamic_cast<Engine::UI::Image*>(button->targetGraphic.Get()) : nullptr;
}

// A locked age button shows its colour untinted: it tells, it no longer asks.
void Lock(Engine::UI::Button& button, bool locked) {
  button.interactable = !locked;
  if (locked) button.transition = Engine::UI::Transition::None;
}

// The group of the age the game stored on an earlier answer (the SDK keeps it in the preferences
// both sides read); none before the first answer.
std::optional<int> StoredAgeGroup() {
  using Privacy = Kestrova::KestrovaLocator::UserPrivacy;
  int stored = Engine::PlayerPrefs::GetInt(Privacy::UserAgeKey, Privacy::UnknownAge);
  if (stored < 0) return std::nullopt;
  return stored >= Privacy::AgeOfConsent ? Over16Age : Under16Age;
}

}  // namespace

void ConsentDialogStandIn::Register(Engine::NativeRegistry& registry) {
  registry.RegisterClass(ConsentContract::Class)
      .AddStaticVoid(ConsentContract::ShowDialog, [this](const Engine::NativeArgs& args) { Show(args); });
}

void ConsentDialogStandIn::Show(const Engine::NativeArgs& args) {
  // (activity, false, false, policy url, false, object, method)
  if (args.size() < 7) {
    Engine::Log::Warning("Consent dialog: showDialog needs 7 arguments, got {}", args.size());
    return;
  }
  if (replyPending) return;  // already on screen: one answer per dialog
  policyUrl = args[3];
  replyObject = args[5];
  replyMethod = args[6];
  replyPending = true;
  age = StoredAgeGroup();
  ++timesShown;
  if (!OpenDialog()) Answer(false);
}

bool ConsentDialogStandIn::OpenDialog() {
  auto* recipe = world.Assets().Load<Engine::Template>(Desktop::ConsentDialogTemplate);
  Engine::GameObject* root = recipe ? Engine::Instantiate(recipe) : nullptr;
  if (!root) {
    Engine::Log::Warning("Consent dialog: no template {}; answering as a decline", Desktop::ConsentDialogTemplate);
    return false;
  }
  Engine::UI::Button* accept = FindButton(*root, Desktop::ConsentAcceptButton);
  Engine::UI::Button* decline = FindButton(*root, Desktop::ConsentDeclineButton);
  if (!accept || !decline) {
    Engine::Log::Warning("Consent dialog: the template lacks its {} or {} button", Desktop::ConsentAcceptButton,
                         Desktop::ConsentDeclineButton);
    world.Destroy(root);
    return false;
  }
  world.MarkSurvivesSceneLoads(root);
  accept->onClick.Add([this] { Answer(true); });
  decline->onClick.Add([this] { Answer(false); });
  // An age given earlier is shown and kept: the SDK never changes a stored age.
  bool ageOpen = !age.has_value();
  if (auto* under = FindButton(*root, Desktop::ConsentUnder16Button)) {
    under->onClick.Add([this] { PickAge(Under16Age); });
    Lock(*under, !ageOpen);
  }
  if (auto* over = FindButton(*root, Desktop::Consent16OrOverButton)) {
    over->onClick.Add([this] { PickAge(Over16Age); });
    Lock(*over, !ageOpen);
  }
  if (auto* link = FindButton(*root, Desktop::ConsentPolicyButton)) {
    link->onClick.Add([this] {
      if (!world.Service<Engine::UrlOpener>().Open(policyUrl))
        Engine::Log::Warning("Consent dialog: the privacy policy link cannot be opened");
    });
  }
  dialog = Engine::Ref<Engine::GameObject>(root);
  MarkAgeButtons();
  return true;
}

void ConsentDialogStandIn::PickAge(int value) {
  age = value;
  MarkAgeButtons();
}

// Accept waits for an age. The picked group takes the Accept button's colour, the other the
// Decline button's.
void ConsentDialogStandIn::MarkAgeButtons() {
  Engine::GameObject* root = dialog.Get();
  if (!root) return;
  if (auto* accept = FindButton(*root, Desktop::ConsentAcceptButton)) accept->interactable = age.has_value();
  if (!age) return;
  auto* picked = FaceOf(FindButton(*root, Desktop::ConsentAcceptButton));
  auto* unpicked = FaceOf(FindButton(*root, Desktop::ConsentDeclineButton));
  auto* under = FaceOf(FindButton(*root, Desktop::ConsentUnder16Button));
  auto* over = FaceOf(FindButton(*root, Desktop::Consent16OrOverButton));
  if (!picked || !unpicked || !under || !over) return;
  under->color = *age == Under16Age ? picked->color : unpicked->color;
  over->color = *age == Over16Age ? picked->color : unpicked->color;
}

void ConsentDialogStandIn::Answer(bool personalised) {
  if (!replyPending) return;
  if (personalised && !age && dialog.Get()) return;  // Accept is not pressable before an age is picked
  replyPending = false;
  nlohmann::json reply{{"showPersonalized", personalised ? "1" : "0"}, {"isEuUser", "1"}};
  if (age) reply["userAge"] = std::to_string(*age);
  if (Engine::GameObject* live = dialog.Get()) world.Destroy(live);
  dialog = {};
  world.Service<Engine::NativeRegistry>().SendMessage(replyObject, replyMethod, reply.dump());
}

}  // namespace Platform::Native
