#include "content/Scenes.h"

#include "content/AppStart.h"
#include "content/ads/AdsContent.h"
#include "content/boot/BootScene.h"
#include "content/game/GameScene.h"
#include "content/level/LevelContent.h"
#include "content/popups/PopupContent.h"
#include "content/sdk/SdkContent.h"
#include "content/sdk/SdkScene.h"
#include "content/sdktest/SdkTestScenes.h"
#include "content/segment/SegmentWalkScene.h"
#include "content/sound/SoundContent.h"
#include "engine/core/World.h"
#include "game/publisher/Example/KestrovaAdsController.h"

namespace Content {

void InstallGame(Engine::World& world, const std::filesystem::path& soundsFolder) {
  Sound::InstallSoundContent(world, soundsFolder);
  RegisterLevelContent(world);
  Popups::InstallPopupContent(world.Assets());
  Sdk::InstallSdkContent(world.Assets());
  Ads::InstallAdsContent(world.Assets());
  // Sdk first: the consent step is over before the boot scene loads the save and the game.
  world.Scenes().AddToBuild(Sdk::kSceneName, Sdk::BuildSdkScene);
  world.Scenes().AddToBuild(Boot::kSceneName, Boot::BuildBootScene);
  world.Scenes().AddToBuild("Game", BuildGameScene);
  // Not in the boot chain: reached with --scene segment-walk.
  world.Scenes().AddToBuild(SegmentWalk::kSceneName, SegmentWalk::BuildSegmentWalkScene);
  // The SDK test screens: reached with --sdk-test.
  world.Scenes().AddToBuild(Kestrova::Example::KestrovaAdsController::FirstScene, SdkTest::BuildFirstTestScene);
  world.Scenes().AddToBuild(Kestrova::Example::KestrovaAdsController::SecondScene, SdkTest::BuildSecondTestScene);
  StartApplicationServices();
}

}  // namespace Content
