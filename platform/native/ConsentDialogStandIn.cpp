#include "platform/native/ConsentDialogStandIn.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/UrlOpener.h"
#include "engine/native/NativeBridge.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UI.h"
#include "game/localisation/LocalizeText.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "platform/native/WebLinks.h"

namespace Platform::Native {

namespace {

namespace ConsentContract = Kestrova::NativeContract::ConsentDialog;
namespace Desktop = Kestrova::NativeContract::DesktopContent;

constexpr int Under16Age = 15;
constexpr int Over16Age = 16;
constexpr const char* ChooseAgeFirstKey = "choose_age_first";
constexpr const char* AgeLockedKey = "age_locked";

Engine::UI::Button* FindButton(Engine::GameObject& root, const char* name) {
  for (auto* button : root.GetComponentsInChildren<Engine::UI::Button>(true))
    if (button->gameObject().GetName() == name) return button;
  return nullptr;
}

Engine::UI::Image* FaceOf(Engine::UI::Button* button) {
  return button ? dynamic_cast<Engine::UI::Image*>(button->targetGraphic.Get()) : nullptr;
}

// A locked age button looks disabled but keys still reach it, and a press on it says why.
void Lock(Engine::UI::Button& button, bool locked) {
  button.interactable = !locked;
  button.focusableWhenDisabled = true;
}

Engine::GameObject* Child(Engine::GameObject& root, const char* name) {
  Engine::Transform* found = nullptr;
  for (auto* text : root.GetComponentsInChildren<Engine::Transform>(true))
    if (text->gameObject().GetName() == name) found = text;
  return found ? &found->gameObject() : nullptr;
}

// Says why Accept waits while keys or a pad rest on it.
class AcceptFocusWatch : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Button> accept;
  std::function<void()> onFocusWhileDisabled;

 protected:
  void OnUpdate() override {
    auto* navigator = gameObject().world().FindService<Engine::UI::FocusNavigator>();
    Engine::UI::Button* button = accept.Get();
    bool now =
        navigator && button && navigator->FocusVisible() && navigator->Focused() == button && !button->IsInteractable();
    if (now && !was && onFocusWhileDisabled) onFocusWhileDisabled();
    was = now;
  }

 private:
  bool was = false;
};

// The group of the age the game stored on an earlier answer (the SDK keeps it in the preferences
// both sides read); none before the first answer.
std::optional<int> StoredAgeGroup() {
  using Privacy = Kestrova::KestrovaLocator::UserPrivacy;
  int stored = Engine::PlayerPrefs::GetInt(Privacy::UserAgeKey, Privacy::UnknownAge);
  if (stored < 0) return std::nullopt;
  return stored >= Privacy::AgeOfConsent ? Over16Age : Under16Age;
}

}  // namespace

ConsentDialogStandIn::ConsentDialogStandIn(Engine::World& world)
    : openOwnNotice([&world] { return Platform::OpenPrivacyNotice(world.Assets().Root()); }), world(world) {}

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
  // Modal: the keys of everything below stand aside, and the back key is the dialog's own.
  root->AddComponent<Engine::UI::ModalOverlay>()->onBack = [this] { Dismiss(); };
  accept->onClick.Add([this] { Answer(true); });
  accept->onRefused.Add([this] { Note(ChooseAgeFirstKey); });
  accept->focusableWhenDisabled = true;
  auto* watch = root->AddComponent<AcceptFocusWatch>();
  watch->accept = accept;
  watch->onFocusWhileDisabled = [this] { Note(ChooseAgeFirstKey); };
  decline->onClick.Add([this] { Answer(false); });
  // An age given earlier is shown and kept: the SDK never changes a stored age.
  bool ageOpen = !age.has_value();
  if (auto* under = FindButton(*root, Desktop::ConsentUnder16Button)) {
    under->onClick.Add([this] { PickAge(Under16Age); });
    under->onRefused.Add([this] { Note(AgeLockedKey); });
    Lock(*under, !ageOpen);
  }
  if (auto* over = FindButton(*root, Desktop::Consent16OrOverButton)) {
    over->onClick.Add([this] { PickAge(Over16Age); });
    over->onRefused.Add([this] { Note(AgeLockedKey); });
    Lock(*over, !ageOpen);
  }
  if (auto* link = FindButton(*root, Desktop::ConsentPolicyButton)) link->onClick.Add([this] { OpenPolicy(); });
  dialog = Engine::Ref<Engine::GameObject>(root);
  MarkAgeButtons();
  if (!ageOpen) Note(AgeLockedKey);
  return true;
}

// Opened again, the back key closes the dialog with the answer given before; the first time it
// waits for an answer (Decline is always one press away).
void ConsentDialogStandIn::Dismiss() {
  using Privacy = Kestrova::KestrovaLocator::UserPrivacy;
  if (!Engine::PlayerPrefs::HasKey(Privacy::CanShowPersonalizedAdsKey)) return;
  Answer(Engine::PlayerPrefs::GetInt(Privacy::CanShowPersonalizedAdsKey, 0) == 1);
}

// No address set: the game's own notice.
void ConsentDialogStandIn::OpenPolicy() {
  bool opened =
      policyUrl.empty() ? openOwnNotice && openOwnNotice() : world.Service<Engine::UrlOpener>().Open(policyUrl);
  if (!opened) Engine::Log::Warning("Consent dialog: the privacy policy cannot be opened");
}

void ConsentDialogStandIn::PickAge(int value) {
  age = value;
  MarkAgeButtons();
  Note(nullptr);
}

void ConsentDialogStandIn::Note(const char* key) {
  Engine::GameObject* root = dialog.Get();
  Engine::GameObject* note = root ? Child(*root, Desktop::ConsentAgeNote) : nullptr;
  if (!note) return;
  if (key)
    if (auto* text = note->GetComponent<Kestrova::LocalizeText>()) text->SetId(key);
  note->SetActive(key != nullptr);
}

// Accept waits for an age. The picked group wears its mark and the Accept button's colour; the other
// keeps its own.
void ConsentDialogStandIn::MarkAgeButtons() {
  Engine::GameObject* root = dialog.Get();
  if (!root) return;
  Engine::UI::Button* accept = FindButton(*root, Desktop::ConsentAcceptButton);
  if (accept) accept->interactable = age.has_value();
  for (auto [name, group] :
       {std::pair{Desktop::ConsentUnder16Button, Under16Age}, {Desktop::Consent16OrOverButton, Over16Age}}) {
    Engine::UI::Button* button = FindButton(*root, name);
    if (!button) continue;
    bool picked = age == group;
    if (Engine::GameObject* mark = Child(button->gameObject(), Desktop::ConsentAgeMark)) mark->SetActive(picked);
    Engine::UI::Image* face = FaceOf(button);
    if (!face) continue;
    if (!unpickedFace) unpickedFace = face->color;
    if (Engine::UI::Image* acceptFace = FaceOf(accept); acceptFace && picked)
      face->color = acceptFace->color;
    else
      face->color = *unpickedFace;
  }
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
