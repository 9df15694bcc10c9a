#pragma once
// Desktop stand-in of the native consent dialog ("com.kestrova.consent.gdpr.ContestDialog"), one
// per world. showDialog(activity, _, _, policyUrl, _, object, method) opens the content template
// "KestrovaSdk/ConsentDialog" and, when the player answers, sends method(reply) to object with the
// reply as a JSON object of strings:
//   {"showPersonalized": "1" (Accept) or "0" (Decline), "isEuUser": "1", "userAge": "15" or "16"}
// "userAge" is left out when no age group was picked ("15" stands for under 16, "16" for 16 or
// older: the ad layer only compares the age with 16). The desktop cannot tell where the player
// lives, so it answers as for the EU, the stricter case. "PolicyLink" opens policyUrl through the world's
// UrlOpener (http(s) only), or the game's own notice when policyUrl is empty. Without the template the dialog answers
// at once as a decline without an age.
//
// Accept cannot be pressed until an age group is picked (Decline always can): it looks disabled,
// and a press on it, or keys resting on it, say "Choose your age first" under the age buttons; the
// picked group is marked. Opened again after an earlier answer, it shows the age the game stored
// (the preference "userAge") with both age buttons locked and a note saying the first age is kept,
// since the SDK keeps the first age it was given. The dialog is modal: nothing below takes keys or
// pointers, and the back key (Escape) closes it when it was opened again, keeping the answer given
// before, never the settings popup under it.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/native/NativeArg.h"

namespace Engine {
class GameObject;
class NativeRegistry;
class World;
}  // namespace Engine

namespace Platform::Native {

class ConsentDialogStandIn {
 public:
  explicit ConsentDialogStandIn(Engine::World& world);

  // Opens the game's own privacy notice (an empty policy address); tests replace it.
  std::function<bool()> openOwnNotice;

  void Register(Engine::NativeRegistry& registry);

  bool IsOpen() const { return dialog.Get() != nullptr; }
  int TimesShown() const { return timesShown; }
  // What the dialog's buttons do.
  void PickAge(int age);
  void Answer(bool personalised);
  // The back key.
  void Dismiss();

 private:
  void Show(const Engine::NativeArgs& args);
  void OpenPolicy();
  bool OpenDialog();
  void MarkAgeButtons();
  // Shows the translation of key under the age buttons; null hides the note.
  void Note(const char* key);

  Engine::World& world;
  Engine::Ref<Engine::GameObject> dialog;
  std::string policyUrl;
  std::string replyObject;
  std::string replyMethod;
  std::optional<int> age;
  std::optional<Engine::Color> unpickedFace;
  bool replyPending = false;
  int timesShown = 0;
};

}  // namespace Platform::Native
