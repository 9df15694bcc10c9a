/*
 * Drives the components that keep a text, a picture or a font size in step with the current
 * language. Each fixture builds an object with its component on a Russian device, then the tests
 * switch language through Localizator and read the sibling Text or Image. The components hear of a
 * switch through Localizator's shared listener list, so the tests also count that list before
 * creation and after destruction. Labels, pictures and sizes differ in their fallbacks: a
 * placeholder or the key, the default sprite, the default size.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/LangTextSize.h"
#include "game/localisation/Localizator.h"
#include "game/localisation/LocalizeImage.h"
#include "game/localisation/LocalizeText.h"
#include "tests/game/localisation/LocalisationFixture.h"

using Engine::GameObject;
using Engine::UI::Image;
using Engine::UI::Text;
using Kestrova::CaseType;
using Kestrova::Language;
using Kestrova::Localizator;
using Kestrova::LocalizeImage;
using Kestrova::LocalizeText;

namespace {

class LocalizedComponents : public Testing::LocalisationTest {
 protected:
  // Table and locale are put in place before a component is made, because the table is read once,
  // on first use. The Russian cell of "blank_ru" is left empty on purpose.
  void SetUp() override {
    UseTable(
        "key\tEnglish\tRussian\tGerman\n"
        "level\tLEVEL\tуровень\tlevel\n"
        "title\tSettings\tНастройки\tEinstellungen\n"
        "blank_ru\tBlank\t\tLeer\n");
    UseDeviceLocale("ru_RU.UTF-8");
  }

  // Fields are wired inside a build scope, as a scene recipe does, so OnCreate sees them.
  LocalizeText* MakeLabel(const std::string& id, CaseType letters = CaseType::Normal, std::string after = "",
                          std::string before = "", bool withText = true) {
    // The scope closes as the function returns, so callers get a label whose text is already set
    // and can read it without a step.
    Engine::BuildScope scope;
    GameObject* object = GameObject::Create("label");
    if (withText) object->AddComponent<Text>();
    auto* label = object->AddComponent<LocalizeText>();
    label->Id = id;
    label->letters = letters;
    label->addingTextAfter = std::move(after);
    label->addingTextBefore = std::move(before);
    return label;
  }
  static std::string Shown(const LocalizeText* label) { return label->GetComponent<Text>()->text; }
  static std::size_t Listeners() { return Localizator::OnLanguageChanged().Count(); }
};

TEST_F(LocalizedComponents, TextShowsTheTranslationWithItsCaseAndAffixes) {
  EXPECT_EQ(Shown(MakeLabel("level", CaseType::Capitalize, " 6")), "Уровень 6");
  EXPECT_EQ(Shown(MakeLabel("title", CaseType::Uppercase, ":", "» ")), "» НАСТРОЙКИ:");
  // An empty translation reads "Undefined!" (no case treatment); a missing key shows itself.
  EXPECT_EQ(Shown(MakeLabel("blank_ru", CaseType::Lowercase, "]", "[")), "[Undefined!]");
  EXPECT_EQ(Shown(MakeLabel("no_such_key", CaseType::Uppercase)), "NO_SUCH_KEY");

  LocalizeText* label = MakeLabel("level");
  // SetId refreshes the text at once, with no language change or step in between.
  label->SetId("title");
  EXPECT_EQ(Shown(label), "Настройки");
  label->SetColor(Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(label->GetComponent<Text>()->color, Engine::Color(1, 0, 0, 1));
}

TEST_F(LocalizedComponents, TextFollowsALanguageChangeEvenWhileDisabled) {
  LocalizeText* shown = MakeLabel("level", CaseType::Capitalize, " 1");
  LocalizeText* hidden = MakeLabel("title");
  // An inactive label must stay on the listener list, otherwise it would still read "Настройки"
  // after the change below.
  hidden->gameObject().SetActive(false);

  Localizator::ChangeLanguage(Language::German);
  EXPECT_EQ(Shown(shown), "Level 1");
  EXPECT_EQ(Shown(hidden), "Einstellungen");

  // The text is already right at this point, so it is spoilt first; only a fresh read on enabling
  // can bring "Einstellungen" back.
  hidden->GetComponent<Text>()->text = "stale";
  hidden->gameObject().SetActive(true);  // enabling re-reads
  EXPECT_EQ(Shown(hidden), "Einstellungen");

  // Capitalize also lowers the remaining letters, so English "LEVEL" and German "level" both show
  // as "Level 1". Only the hidden label, going from "Einstellungen" to "Settings", proves that the
  // language moved.
  Localizator::ChangeLanguage();  // cycle German → English
  EXPECT_EQ(Shown(shown), "Level 1");
  EXPECT_EQ(Shown(hidden), "Settings");
}

TEST_F(LocalizedComponents, TextWithoutATextComponentDoesNothing) {
  // The label is built without a Text beside it, so the refresh on creation, the direct calls and
  // the listener all have to cope with its absence.
  LocalizeText* label = MakeLabel("level", CaseType::Normal, "", "", false);
  label->UpdateText();
  label->SetColor(Engine::Color(0, 0, 0, 1));
  Localizator::ChangeLanguage(Language::English);
  EXPECT_EQ(label->GetComponent<Text>(), nullptr);
}

class LocalizedImage : public LocalizedComponents {
 protected:
  LocalizeImage* MakeImage(std::initializer_list<std::pair<Language, Engine::Sprite*>> pictures) {
    Engine::BuildScope scope;
    GameObject* object = GameObject::Create("picture");
    object->AddComponent<Image>();
    auto* localized = object->AddComponent<LocalizeImage>();
    localized->SetDefaultSprite(&defaultSprite);
    for (const auto& [language, sprite] : pictures) localized->AddLanguage(language, sprite);
    return localized;
  }
  static Engine::Sprite* Shown(const LocalizeImage* image) { return image->GetComponent<Image>()->sprite.Get(); }

  // Sprites are compared by address only, so they need no picture data.
  Engine::Sprite defaultSprite, russianSprite, germanSprite;
};

TEST_F(LocalizedImage, ChoosesBetweenEnglishAndRussianOnly) {
  LocalizeImage* russianOnly = MakeImage({{Language::Russian, &russianSprite}});
  // A German sprite is supplied, yet the default must still appear under German, since only
  // Russian selects an entry of its own here.
  LocalizeImage* withGerman = MakeImage({{Language::German, &germanSprite}, {Language::Russian, &russianSprite}});
  EXPECT_EQ(Shown(russianOnly), &russianSprite);  // Russian device

  Localizator::ChangeLanguage(Language::German);  // German counts as English
  EXPECT_EQ(Shown(russianOnly), &defaultSprite);
  EXPECT_EQ(Shown(withGerman), &defaultSprite);

  Localizator::ChangeLanguage(Language::Russian);
  EXPECT_EQ(Shown(withGerman), &russianSprite);
}

TEST_F(LocalizedImage, EditingKeepsTheArraysParallel) {
  LocalizeImage* image = MakeImage({});
  // Without arguments the call picks the language itself: Russian for an empty list, then
  // Afrikaans, the language with code zero.
  image->AddLanguage();
  image->AddLanguage();
  EXPECT_EQ(image->Languages(), (std::vector<Language>{Language::Russian, Language::Afrikaans}));
  EXPECT_EQ(image->HasTranslations(Language::Afrikaans), 1);
  // 43 languages exist, counting Unknown, and two are taken, which leaves 41. Arabic comes first
  // because Afrikaans is already used.
  EXPECT_EQ(image->GetNotLocalizedLanguages().size(), 41u);
  EXPECT_EQ(image->GetNotLocalizedLanguages().front(), Language::Arabic);

  image->AddLanguage(Language::English, &germanSprite);
  image->AddLanguage(Language::Russian, &russianSprite);  // a second Russian entry: lookups use the first
  EXPECT_EQ(image->HasTranslations(Language::Russian), 0);
  // The list is Russian, Afrikaans, English, Russian before this call, and both Russian entries
  // go. The sprite added with English must then sit at index 1, which shows that the sprites were
  // removed at the same positions as the languages.
  image->RemoveLanguage(Language::Russian);
  EXPECT_EQ(image->Languages(), (std::vector<Language>{Language::Afrikaans, Language::English}));
  ASSERT_EQ(image->Sprites().size(), 2u);
  EXPECT_EQ(image->Sprites()[1].Get(), &germanSprite);
  EXPECT_EQ(image->HasTranslations(Language::Russian), -1);
}

// Every localised component leaves the language listeners when it is destroyed, so a language
// change afterwards neither reaches freed memory nor keeps dead listeners.
TEST_F(LocalizedImage, DestroyedComponentsStopListening) {
  std::size_t before = Listeners();
  LocalizeImage* image = MakeImage({{Language::Russian, &russianSprite}});
  LocalizeText* label = MakeLabel("level");
  GameObject* sized = GameObject::Create("sized");
  sized->AddComponent<Text>();
  sized->AddComponent<Game::Scripts::Tools::LangTextSize>();
  // One listener each for the picture, the label and the sized text.
  EXPECT_EQ(Listeners(), before + 3);

  Engine::Destroy(&image->gameObject());
  Engine::Destroy(&label->gameObject());
  Engine::Destroy(sized);
  // The step gives pending destruction a chance to finish before the listeners are counted.
  testWorld.Step();
  EXPECT_EQ(Listeners(), before);
  Localizator::ChangeLanguage(Language::English);
}

class TextSizes : public LocalizedComponents {
 protected:
  Game::Scripts::Tools::LangTextSize* MakeSized() {
    Engine::BuildScope scope;
    GameObject* object = GameObject::Create("sized");
    object->AddComponent<Text>();
    auto* sized = object->AddComponent<Game::Scripts::Tools::LangTextSize>();
    sized->sizeDefault = 30;
    // Russian is listed twice; lookups stop at the first match, so 99 must never reach the text.
    sized->sizes = {{Language::German, 22}, {Language::Russian, 26}, {Language::Russian, 99}};
    return sized;
  }
};

TEST_F(TextSizes, FontSizeByLanguageFollowsChanges) {
  auto* sized = MakeSized();
  EXPECT_EQ(sized->Size(), 26);  // the first entry for the language
  EXPECT_EQ(sized->GetComponent<Text>()->fontSize, 26);
  // English has no entry in the list, so the default of 30 applies.
  Localizator::ChangeLanguage(Language::English);
  EXPECT_EQ(sized->GetComponent<Text>()->fontSize, 30);
  Localizator::ChangeLanguage(Language::German);
  EXPECT_EQ(sized->GetComponent<Text>()->fontSize, 22);
}

}  // namespace
