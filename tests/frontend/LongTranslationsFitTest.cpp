// The consent dialog, the popups and the ads in every translation, at a phone's width and at the window's default,
// laid out with the real font as the SDL front end draws it: every text stays inside its box, no
// two texts cover each other and no word is broken across lines.
#include <gtest/gtest.h>

#include <sstream>

#include "content/ads/HouseAdTemplates.h"
#include "content/popups/SettingsPopupTemplate.h"
#include "content/popups/WinPopupTemplate.h"
#include "content/sdk/ConsentDialogTemplate.h"
#include "content/sdk/InterstitialTemplate.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/UiCollector.h"
#include "frontend/sdl/TextCache.h"
#include "game/localisation/Localizator.h"
#include "tests/support/TestWorld.h"

namespace {
using Engine::UiItem;
using Kestrova::Language;
using Kestrova::Localizator;

struct Placed {
  std::string text;
  Engine::Rect box, drawn;
  std::vector<std::string> lines;
};

class LongTranslationsFitTest : public ::testing::Test {
 protected:
  using TextEntry = Frontend::TextCache::Entry;
  LongTranslationsFitTest() {
    Engine::Log::SetConsoleEnabled(false);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  ~LongTranslationsFitTest() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  // Each text of the dialog where the SDL window draws it (TextCache's size and lines, placed in
  // its box by its alignment).
  using Builder = Engine::GameObject* (*)(Engine::GameObject*);
  std::vector<Placed> LayOut(Builder build, Language language, int width, int height) {
    Testing::TestWorld t;  // a fresh world each time: one dialog in it
    Engine::Application::SetDataPath(dir.path().string());
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    Engine::Screen::SetSize(width, height);
    Localizator::ForceLanguageForRun(language);
    {
      Engine::BuildScope scope;
      Engine::UI::Canvas* canvas = Content::Ui::MakeCanvas("Screen", 0, nullptr);
      build(&canvas->gameObject());
    }
    t.Step(3);
    Engine::RenderFrame frame;
    Engine::UI::UiCollector::Collect(t.world(), frame);
    Frontend::TextCache cache(renderer);
    std::vector<Placed> placed;
    for (const UiItem& item : frame.ui) {
      if (item.kind != UiItem::Kind::Text) continue;
      int boxW = static_cast<int>(item.screenRect.width), boxH = static_cast<int>(item.screenRect.height);
      Frontend::FittedText fitted = cache.Fit(item.text, item.fontSize, item.bold, boxW, boxH);
      const TextEntry* entry = cache.Get(item.text, item.fontSize, item.bold, boxW, boxH);
      if (!entry) continue;
      int column = static_cast<int>(item.align) % 3, row = static_cast<int>(item.align) / 3;
      float x = item.screenRect.x + (item.screenRect.width - static_cast<float>(entry->width)) * 0.5f * column;
      float y = item.screenRect.y + (item.screenRect.height - static_cast<float>(entry->height)) * 0.5f * row;
      placed.push_back({item.text, item.screenRect,
                        Engine::Rect{x, y, static_cast<float>(entry->width), static_cast<float>(entry->height)},
                        fitted.block.lines});
    }
    Localizator::ForceLanguageForRun(std::nullopt);
    return placed;
  }

  Testing::TempDir dir;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

std::string Words(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

TEST_F(LongTranslationsFitTest, TheDialogsTextsStayInTheirBoxesApartAndUnbroken) {
  ASSERT_TRUE(renderer) << SDL_GetError();
  struct Dialog {
    const char* name;
    Builder build;
    std::size_t texts;
  } dialogs[] = {{"consent", &Content::Sdk::BuildConsentDialog, 8},
                 {"settings", &Content::Popups::BuildSettingsPopup, 8},
                 {"win", &Content::Popups::BuildWinPopup, 3},
                 {"house interstitial", &Content::Ads::BuildHouseInterstitial, 5},
                 {"house rewarded", &Content::Ads::BuildHouseRewarded, 5},
                 {"publisher interstitial", &Content::Sdk::BuildInterstitial, 4}};
  // Every language the translation table holds (others show English).
  for (Language language : {Language::English, Language::Russian, Language::German, Language::French, Language::Spanish,
                            Language::Portuguese, Language::Italian, Language::Turkish, Language::Polish,
                            Language::Ukrainian, Language::Dutch, Language::Czech}) {
    for (auto [width, height] : {std::pair{390, 693}, std::pair{540, 960}})
      for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(testing::Message() << dialog.name << " in " << static_cast<int>(language) << " at " << width << "x"
                                        << height);
        std::vector<Placed> texts = LayOut(dialog.build, language, width, height);
        ASSERT_GE(texts.size(), dialog.texts);
        for (std::size_t i = 0; i < texts.size(); ++i) {
          const Placed& a = texts[i];
          // Inside its box across; a one-line label may stand a little over its box's top and bottom.
          EXPECT_GE(a.drawn.x, a.box.x - 0.5f) << a.text;
          EXPECT_LE(a.drawn.xMax(), a.box.xMax() + 0.5f) << a.text;
          if (a.lines.size() > 1) {
            EXPECT_GE(a.drawn.y, a.box.y - 0.5f) << a.text;
            EXPECT_LE(a.drawn.yMax(), a.box.yMax() + 0.5f) << a.text;
          }
          std::ostringstream joined;
          for (std::size_t l = 0; l < a.lines.size(); ++l) joined << (l ? " " : "") << a.lines[l];
          EXPECT_EQ(joined.str(), Words(a.text)) << "a word broken across lines";
          for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(a.drawn.Overlaps(texts[j].drawn)) << a.text << " | " << texts[j].text;
        }
      }
  }
}

}  // namespace
