/*
 * Sets up a test world with the game's content and player data, and takes the player data down
 * again at the end.
 */
#include "tests/support/GameFixture.h"

#include "content/Scenes.h"
#include "engine/prefs/PrefsStore.h"
#include "game/localisation/Localizator.h"
#include "game/save/facade/PlayerData.h"

namespace Testing {
using CoreScripts::PlayerData::PlayerData;

GameFixture::GameFixture(const std::string& levels, int startLevelIndex) {
  t.world().Assets().SetRoot(SourceDir() / "assets");
  Engine::PlayerPrefs::SetString(std::string(Kestrova::Localizator::FORCE_LANG_KEY), "English");
  Content::InstallGame(t.world());
  // An empty string skips the replacement and leaves the installed level text alone.
  if (!levels.empty()) t.world().Assets().AddText("levels/levels", levels);
  PlayerData::LoadSaves();
  PlayerData::Init();
  PlayerData::DataProgress()->SetCurrentLevelIndex(startLevelIndex);
}

// The body runs before members are destroyed, so the world `t` still exists while the player data
// goes.
GameFixture::~GameFixture() { PlayerData::Destroy(); }

// The scene is looked up by name, so its position in the build list does not matter.
void GameFixture::StartGameScene() { t.world().Scenes().Load(t.world().Scenes().BuildIndexOf("Game")); }

}  // namespace Testing
