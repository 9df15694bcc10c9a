// The settings popup as the player meets it: opened from the game screen, its switches, language
// button, privacy hook and version, in more than one language.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/popups/PopupContent.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/UI.h"
#include "game/extras/GameSoundSwitches.h"
#include "game/extras/SettingsOpener.h"
#include "game/extras/SettingsPopup.h"
#include "game/extras/VolumeControls.h"
#include "game/flow/GameSettings.h"
#include "game/foundation/utilities/ToggleObjectActivity.h"
#include "game/gameplay/WinPopup.h"
#include "game/localisation/Localizator.h"
#include "game/popups/BackPressHandler.h"
#include "game/popups/Helpers/ListOfPopupsAtTheResources.h"
#include "game/popups/Managers/LonelyPopupsManager/ILonelyPopupsManager.h"
#include "game/popups/PopupSystem.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sound/SoundControllerAsset/SoundAndMusicSettings.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace PopupSystemAsset::Core::Scripts;
using Kestrova::Language;
using Kestrova::Localizator;
using MainScripts::SettingsPopup;
using SoundAndMusicTools::VolumeControls;
namespace Consent = Kestrova::NativeContract::ConsentDialog;

// Builds only what the popup needs, a world, the popup content and an opener, and not the whole
// game scene. There is therefore no SDK facade unless a test creates one, and the privacy button
// cannot be pressed by default.
class SettingsPopupContentTest : public ::testing::Test {
 protected:
  SettingsPopupContentTest() {
    Engine::Log::SetConsoleEnabled(false);
    // Application data goes to this test's own folder, so nothing saved there by one test reaches
    // another.
    Engine::Application::SetDataPath(dir.path().string());
    // A fixed version, which the label test expects to find in the version text.
    Engine::Application::SetVersion("1.2.3");
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    t.world().Assets().AddAsset(SoundAndMusicTools::SoundControllerAsset::SoundAndMusicSettings::AssetName, [] {
      return std::make_unique<SoundAndMusicTools::SoundControllerAsset::SoundAndMusicSettings>();
    });
    // The assets and the popup content are in place before the popup system starts and before any
    // popup is asked for.
    Content::Popups::InstallPopupContent(t.world().Assets());
    BackPressHandler::Init();
    PopupSystem::Init();
    MainScripts::GameSoundSwitches::Start();
    // English is the base that most expectations rely on; a test that wants another language
    // forces it before opening the popup.
    Localizator::ForceLanguageForRun(Language::English);
    {
      Engine::BuildScope scope;
      opener = Engine::GameObject::Create("SettingsButton")->AddComponent<MainScripts::SettingsOpener>();
    }
  }
  // The override is static, so it is taken back here to keep it from reaching the next test.
  ~SettingsPopupContentTest() override { Localizator::ForceLanguageForRun(std::nullopt); }

  // Opens the popup as the gear does and returns it once it can be used. The result is null if it
  // has not appeared within 30 steps, so callers check it before going on.
  SettingsPopup* Open() {
    opener->Open();
    t.StepUntil([] { return PopupSystem::Instance()->GetActivePopup<SettingsPopup>() != nullptr; }, 30);
    SettingsPopup* popup = PopupSystem::Instance()->GetActivePopup<SettingsPopup>();
    // A popup that is still opening does not yet accept the back key, so tests that press keys or
    // click right after Open depend on this wait.
    if (popup) t.StepUntil([&] { return popup->IsAvailableForBackPressing(); }, 100);
    return popup;
  }
  static std::string TextOf(Engine::Component* within, const std::string& name) {
    for (auto* text : within->gameObject().GetComponentsInChildren<Engine::UI::Text>(true))
      if (text->gameObject().GetName() == name) return text->text;
    return "<none>";
  }
  static std::string ButtonLabel(Engine::UI::Button* button) { return TextOf(button, "Label"); }
  // A real click at the middle of a widget.
  void Click(Engine::Component* widget) {
    // The click goes in as mouse input at the widget's place on screen, so layout and hit testing
    // are tested too. Press and release fall in separate frames, so the UI sees one and then the
    // other.
    Engine::Rect r = widget->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    auto& input = t.world().Service<Engine::Input>();
    input.PushMouseMove(r.Center());
    input.PushMouseButton(Engine::MouseButton::Left, true);
    t.Step();
    input.PushMouseButton(Engine::MouseButton::Left, false);
    t.Step();
  }
  void PressBack() { t.PressKey(Engine::kBackKey); }
  void PressKey(Engine::Key key) { t.PressKey(key); }
  // Which picture a switch shows: "on" (the green check mark), "off" (the grey background) or both.
  static std::string Picture(Engine::UI::Toggle* toggle) {
    // Looks at which images are enabled, not at the toggle's value, because the two can disagree.
    // The answers "both" and "none" make a broken switch readable in the failure message.
    auto* images = toggle->GetComponent<Utilities::ToggleObjectActivity>();
    bool on = images->IsOnImage()->enabled(), off = images->IsOffImage()->enabled();
    return on && off ? "both" : on ? "on" : off ? "off" : "none";
  }
  // Loads the settings anew on each call, so the answer does not come from a copy made before the
  // last click.
  static bool MasterSwitch() { return MainScripts::GameSettings::Load().SoundsAreEnabled(); }

  // Declared before the world, so the folder is removed only after the world has gone.
  Testing::TempDir dir;
  Testing::TestWorld t;
  MainScripts::SettingsOpener* opener = nullptr;
};

TEST_F(SettingsPopupContentTest, TheRegistryKnowsTheSettingsPopup) {
  auto* list =
      t.world().Assets().Load<PopupSystemAsset::Core::Scripts::Helpers::ListOfPopupsAtTheResources>("ListOfPopups");
  ASSERT_NE(list, nullptr);
  // Entries name their popup by the full type name as text, so that is what is compared.
  EXPECT_TRUE(std::any_of(list->popups.begin(), list->popups.end(), [](const auto& entry) {
    return entry.TypeFullName == Engine::FullTypeName<SettingsPopup>();
  }));
}

TEST_F(SettingsPopupContentTest, EveryLabelIsTranslated) {
  // Forced before opening, so the labels are made in Russian from the start and not switched
  // afterwards.
  Localizator::ForceLanguageForRun(Language::Russian);
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextOf(popup, "Title"), "Настройки");
  std::vector<std::string> labels;
  // Hidden labels are left out here, unlike in TextOf. The closed language list has a "Русский" of
  // its own, and counting it would let the check pass even if the language button showed something
  // else.
  for (auto* text : popup->gameObject().GetComponentsInChildren<Engine::UI::Text>())
    if (text->gameObject().GetName() == "Label") labels.push_back(text->text);
  for (const char* expected : {"Звук", "Музыка", "Язык", "Русский", "Конфиденциальность", "ЗАКРЫТЬ"})
    EXPECT_NE(std::find(labels.begin(), labels.end(), expected), labels.end()) << expected;
  EXPECT_EQ(TextOf(popup->soundToggle.Get(), "State"), "ВКЛЮЧЕНО");
  EXPECT_EQ(popup->versionText->text, "Версия 1.2.3");
}

// Two switches feed one master switch, which stays on while either of them is on. The steps go
// from both on, to music alone, to both off, then back to both on through mute.
TEST_F(SettingsPopupContentTest, SwitchesSetTheVolumesAndTheMasterSwitchFollowsBoth) {
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->soundToggle->isOn());
  EXPECT_EQ(TextOf(popup->musicToggle.Get(), "State"), "ON");
  Click(popup->soundToggle.Get());
  EXPECT_FALSE(VolumeControls::SoundOn());
  EXPECT_EQ(TextOf(popup->soundToggle.Get(), "State"), "OFF");
  EXPECT_TRUE(MasterSwitch()) << "the music still plays";
  // The listener carries music and effects alike, so with only the effects off it has to stay at
  // full volume.
  EXPECT_EQ(Engine::AudioListener::volume(), 1.0f);
  Click(popup->musicToggle.Get());
  EXPECT_FALSE(VolumeControls::MusicOn());
  EXPECT_FALSE(MasterSwitch());
  EXPECT_EQ(Engine::AudioListener::volume(), 0.0f) << "all audio off";
  // With both already off this call turns both on. The open popup has to follow, although nobody
  // clicked its switches.
  VolumeControls::ToggleMute();  // the M key while the popup is open
  EXPECT_TRUE(popup->soundToggle->isOn());
  EXPECT_TRUE(popup->musicToggle->isOn());
  EXPECT_EQ(TextOf(popup->soundToggle.Get(), "State"), "ON");
  EXPECT_TRUE(MasterSwitch());
  EXPECT_EQ(Engine::AudioListener::volume(), 1.0f);
}

// The Language button opens a list of every language in its own name, the current one marked;
// keys move through it and choose, and the back key closes the list alone.
TEST_F(SettingsPopupContentTest, TheLanguageListOffersEveryLanguageInItsOwnNameAndKeysChooseOne) {
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ButtonLabel(popup->languageButton.Get()), "English");
  Click(popup->languageButton.Get());
  ASSERT_TRUE(popup->LanguageListOpen());
  std::vector<std::string> names;
  std::vector<bool> marked;
  for (auto& choice : popup->languageChoices) {
    // A choice that is not active is not offered to the player, so it is left out of the names.
    if (!choice->gameObject().activeInHierarchy()) continue;
    names.push_back(ButtonLabel(choice.Get()));
    // Hidden children are searched too, since the mark of a choice that is not current is switched
    // off. A choice with no such child counts as unmarked.
    bool mark = false;
    for (auto* part : choice->gameObject().GetComponentsInChildren<Engine::Transform>(true))
      if (part->gameObject().GetName() == "Mark") mark = part->gameObject().activeInHierarchy();
    marked.push_back(mark);
  }
  // The order is checked as well as the names. The key presses below depend on it: choice 3 has to
  // be Français.
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Русский", "Deutsch", "Français", "Español", "Português",
                                             "Italiano", "Türkçe", "Polski", "Українська", "Nederlands", "Čeština"}));
  EXPECT_EQ(std::count(marked.begin(), marked.end(), true), 1);
  EXPECT_TRUE(marked.front()) << "English is marked";

  auto& focus = Engine::UI::FocusNavigator::Current();
  // The focus needs a frame to move into the list that has just opened.
  t.Step();
  EXPECT_EQ(focus.Focused(), popup->languageChoices[0].Get()) << "keys start on the current language";
  // The list has two columns: Right goes from choice 0 to 1, then Down goes one row on, from 1 to
  // 3.
  PressKey(Engine::Key::RightArrow);
  PressKey(Engine::Key::DownArrow);
  EXPECT_EQ(focus.Focused(), popup->languageChoices[3].Get());
  PressKey(Engine::Key::Return);
  // Choosing does three things at once: it sets the language, closes the list and translates the
  // popup behind it.
  EXPECT_EQ(Localizator::GetLanguage(), Language::French);
  EXPECT_FALSE(popup->LanguageListOpen());
  EXPECT_EQ(ButtonLabel(popup->languageButton.Get()), "Français");
  EXPECT_EQ(TextOf(popup, "Title"), "Paramètres");

  Click(popup->languageButton.Get());
  ASSERT_TRUE(popup->LanguageListOpen());
  PressKey(Engine::kBackKey);
  // One press may close only one layer, so after these frames the popup underneath must still be
  // the same active one.
  t.Step(2);
  EXPECT_FALSE(popup->LanguageListOpen());
  EXPECT_EQ(PopupSystem::Instance()->GetActivePopup<SettingsPopup>(), popup) << "the settings stay open";
  EXPECT_EQ(Localizator::GetLanguage(), Language::French);
}

// Goes through three states in turn: no facade, a facade still waiting for the first answer, and a
// facade that has its answer. Only in the last can the button be pressed. The popup is closed and
// opened anew for each state.
TEST_F(SettingsPopupContentTest, PrivacyAsksTheSdkFacadeOnceItsStartUpIsOver) {
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->privacyButton->interactable) << "no SDK facade to ask";
  popup->PressNo();
  // Gives the closing popup time to go, so that the next Open does not find the old one still
  // active.
  t.StepSeconds(1);

  int dialogs = 0;
  // Registered before the plugin is created, because adding the component asks for the dialog at
  // once: the count is already 1 with no frame in between. The handler holds a reference to the
  // local counter.
  Engine::NativeBridge::RegisterClass(Consent::Class)
      .AddStaticVoid(Consent::ShowDialog, [&](const Engine::NativeArgs&) { ++dialogs; });
  auto* sdk = Engine::GameObject::Create("SDK")->AddComponent<Kestrova::KestrovaPlugin>();
  ASSERT_EQ(dialogs, 1) << "the first start asks";
  popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->privacyButton->interactable) << "the first answer is still awaited";
  popup->PressNo();
  t.StepSeconds(1);

  // Stands in for the native dialog's reply, handed straight to the plugin. Both values are
  // strings inside the JSON.
  sdk->OnPolicyCheckerClosed(R"({"showPersonalized": "0", "userAge": "20"})");
  popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->privacyButton->interactable);
  Click(popup->privacyButton.Get());
  // The second dialog comes from the click alone; the first was the one at start-up.
  EXPECT_EQ(dialogs, 2);
}

TEST_F(SettingsPopupContentTest, CloseAndTheBackKeyCloseIt) {
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  Click(popup->closeButton.Get());
  t.StepSeconds(1);
  EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
  popup = Open();
  ASSERT_NE(popup, nullptr);
  // The back key also opens the settings when no popup is up, so a press used twice would close
  // the popup and bring it straight back.
  PressBack();
  t.StepSeconds(1);
  EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0) << "closed, and not opened again by the same press";
}

// Checks both sides of the rule: with nothing open the key opens the settings, and with a popup
// open it only closes that popup. The win popup shows that this holds for other popups too.
TEST_F(SettingsPopupContentTest, TheBackKeyOpensItOnlyWhenNoPopupIsOpen) {
  PressBack();
  t.StepSeconds(1);
  EXPECT_NE(PopupSystem::Instance()->GetActivePopup<SettingsPopup>(), nullptr);
  PressBack();
  t.StepSeconds(1);
  EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);

  auto* win = PopupSystem::Instance()->OpenPopup<WinPopup>();
  // The key is pressed only once the popup accepts it, so the press is known to be the one that
  // closes it.
  t.StepUntil([&] { return win->IsAvailableForBackPressing(); }, 100);
  PressBack();  // closes the win popup
  t.StepSeconds(1);
  EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
  EXPECT_EQ(PopupSystem::Instance()->GetActivePopup<SettingsPopup>(), nullptr);
}

TEST_F(SettingsPopupContentTest, TheGearWaitsForTheWinPopup) {
  // The win popup goes through the manager of lonely popups, and the gear's request made meanwhile
  // has to wait and not be lost.
  PopupSystem::Instance()->GetLonelyPopupsManager()->OpenLonelyPopup<WinPopup>();
  t.Step(3);
  opener->Open();
  // A whole second shows that the request is really held back and not just slow to open.
  t.StepSeconds(1);
  EXPECT_EQ(PopupSystem::Instance()->GetActivePopup<SettingsPopup>(), nullptr) << "never on top of the win popup";
  PopupSystem::Instance()->GetActivePopup<WinPopup>()->PressYes();
  // The settings open by themselves once the win popup has been answered; the gear is not pressed
  // again.
  EXPECT_TRUE(t.StepUntil([] { return PopupSystem::Instance()->GetActivePopup<SettingsPopup>() != nullptr; }, 120));
  EXPECT_EQ(PopupSystem::Instance()->GetActivePopup<WinPopup>(), nullptr);
}

// The switches were set without their change event, and the pictures only followed that event:
// after M, or on a start with the sound off, they read OFF and stayed green.
TEST_F(SettingsPopupContentTest, TheSwitchesShowTheOffPictureWhenTheSoundWasOffBeforeTheyOpened) {
  // Set before the popup exists, so no change event can reach its switches and they have to read
  // the state when they open.
  VolumeControls::SetSoundOn(false);  // a start with the sound off
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextOf(popup->soundToggle.Get(), "State"), "OFF");
  EXPECT_EQ(Picture(popup->soundToggle.Get()), "off");
  EXPECT_EQ(Picture(popup->musicToggle.Get()), "on");
  // The effects are off and the music is on, so this is not a flip of each: anything still on
  // makes the call mute both.
  VolumeControls::ToggleMute();  // M while it is open: both off
  EXPECT_EQ(Picture(popup->soundToggle.Get()), "off");
  EXPECT_EQ(Picture(popup->musicToggle.Get()), "off");
  // Unmuting turns both on, including the effects that were off before the mute. The earlier mix
  // is not restored.
  VolumeControls::ToggleMute();
  EXPECT_EQ(Picture(popup->soundToggle.Get()), "on");
  EXPECT_EQ(Picture(popup->musicToggle.Get()), "on");
  // A click is the other way to change a switch, and the picture has to follow it as well.
  Click(popup->musicToggle.Get());
  EXPECT_EQ(Picture(popup->musicToggle.Get()), "off");
}

TEST_F(SettingsPopupContentTest, QuitAsksTheGameToQuit) {
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->quitButton.Get(), nullptr);
  EXPECT_EQ(ButtonLabel(popup->quitButton.Get()), "Quit");
  // Checked before the click too, so the request seen afterwards can only come from this button.
  // It is a flag on the world, and the test runs on.
  EXPECT_FALSE(t.world().QuitRequested());
  Click(popup->quitButton.Get());
  EXPECT_TRUE(t.world().QuitRequested());
}

// The rows take the focus in the order sound, music, language, privacy, close, quit. A row that
// cannot be pressed is passed over, which here means privacy, since this world has no SDK facade.
TEST_F(SettingsPopupContentTest, KeysMoveTheFocusThroughTheRowsAndPressTheFocusedOne) {
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  auto& focus = Engine::UI::FocusNavigator::Current();
  t.Step();  // the focus moves in at the start of the frame after the popup can be pressed
  EXPECT_EQ(focus.Focused(), popup->soundToggle.Get()) << "the popup takes the focus on its first switch";
  PressKey(Engine::Key::Tab);
  EXPECT_EQ(focus.Focused(), popup->musicToggle.Get());
  // Return acts on the focused row just as a click does, so both the setting and the picture
  // change.
  PressKey(Engine::Key::Return);
  EXPECT_FALSE(VolumeControls::MusicOn());
  EXPECT_EQ(Picture(popup->musicToggle.Get()), "off");
  PressKey(Engine::Key::Tab);
  EXPECT_EQ(focus.Focused(), popup->languageButton.Get());
  PressKey(Engine::Key::Tab);  // Privacy cannot be pressed here: skipped
  EXPECT_EQ(focus.Focused(), popup->closeButton.Get());
  // Close and Quit stand side by side, so the left and right arrows move between them.
  PressKey(Engine::Key::RightArrow);
  EXPECT_EQ(focus.Focused(), popup->quitButton.Get());
  PressKey(Engine::Key::LeftArrow);
  EXPECT_EQ(focus.Focused(), popup->closeButton.Get());
  // Space presses the focused button as Return does. Once the popup has closed nothing holds the
  // focus, so it must not still point at a widget of the closed popup.
  PressKey(Engine::Key::Space);
  t.StepSeconds(1);
  EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
  EXPECT_EQ(focus.Focused(), nullptr);
}

// One button does both jobs. The popup is fetched by hand and not through Open, because the point
// is that the pad alone brought it up.
TEST_F(SettingsPopupContentTest, APadsStartButtonOpensAndClosesIt) {
  PressKey(Engine::Key::GamepadStart);
  t.StepSeconds(1);
  SettingsPopup* popup = PopupSystem::Instance()->GetActivePopup<SettingsPopup>();
  ASSERT_NE(popup, nullptr);
  // The second press waits until the popup can be dismissed, as a player would.
  t.StepUntil([&] { return popup->IsAvailableForBackPressing(); }, 100);
  PressKey(Engine::Key::GamepadStart);
  t.StepSeconds(1);
  EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
}

}  // namespace
