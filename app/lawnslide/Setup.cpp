/*
 * Builds a run from the options: folders, settings overrides, services, helper objects and at last
 * the first scene. The order in SetUpWorld matters, since later steps read what earlier ones set,
 * and the save's event needs its handler before the boot scene loads. Two file-level numbers carry
 * a --level run from the loaded save to ShutDown, which puts the saved level back if the forced
 * one was not won.
 */
#include "app/lawnslide/Setup.h"

#include <stdexcept>

#include "app/lawnslide/AudioInstall.h"
#include "app/lawnslide/Autoplay.h"
#include "app/lawnslide/ConsentAnswer.h"
#include "app/lawnslide/LocalServices.h"
#include "app/lawnslide/OpenAtStart.h"
#include "app/lawnslide/SdkTestOpener.h"
#include "content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/files/AtomicFile.h"
#include "engine/web/PageOrigin.h"
#include "game/foundation/settings/Settings.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/Localizator.h"
#include "game/save/facade/PlayerData.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/native/NativeStandIns.h"
#include "platform/native/WebLinks.h"
#include "tools/cli/GameData.h"

namespace App {
namespace {
using CoreScripts::PlayerData::PlayerData;

std::int64_t levelBeforeOverride = -1;  // the saved level a --level run must not overwrite without a win
std::int64_t levelOverride = -1;

// With index 7 saved and --level 3, this remembers 7 and sets index 2. Without a loaded save both
// numbers stay -1, and ShutDown then leaves the save alone.
void ApplyLevelOverride(const Options& options) {
  if (!options.level) return;
  auto* progress = PlayerData::DataProgress();
  if (!progress) return;
  levelBeforeOverride = progress->CurrentLevelIndex();
  levelOverride = *options.level;
  progress->SetCurrentLevelIndex(levelOverride);
}

void StartScene(Engine::World& world, const Options& options) {
  int index = 0;
  if (!options.scene.empty()) {
    index = world.Scenes().BuildIndexOf(options.scene);
    if (index < 0) throw std::runtime_error("no scene named '" + options.scene + "'");
  }
  world.Scenes().Load(index);
}

// --sounds, else the "sounds_dir" setting (LAWNSLIDE_SOUNDS_DIR), else the installed sounds/ of the
// data folder, else (a development build) what the build rendered; none with --mute, which never
// hears them.
std::filesystem::path SoundsFolder(const Options& options, const std::filesystem::path& assets) {
  if (options.mute) return {};
  if (!options.soundsDir.empty()) return options.soundsDir;
  std::string built;
  // Passing an error code makes a folder that cannot be read count as absent instead of throwing.
  std::error_code error;
  if (std::filesystem::is_directory(assets / "sounds", error)) built = (assets / "sounds").string();
#ifdef LAWNSLIDE_SOUNDS_DIR
  if (built.empty()) built = LAWNSLIDE_SOUNDS_DIR;
#endif
  return Utilities::Settings::GetString("sounds_dir", built);
}

Engine::LogLevel ConsoleLevel(const std::string& name) {
  if (name == "trace") return Engine::LogLevel::Trace;
  if (name == "debug") return Engine::LogLevel::Debug;
  if (name == "warning") return Engine::LogLevel::Warning;
  if (name == "error") return Engine::LogLevel::Error;
  return Engine::LogLevel::Info;
}

}  // namespace

std::filesystem::path FindAssets(const Options& options) {
  return Engine::FindDataFolder(Tools::Cli::GameDataSearch(options.assetsDir));
}

std::filesystem::path DataFolder(const Options& options) {
  return options.dataDir.empty() ? Engine::DefaultDataDirectory() : std::filesystem::path(options.dataDir);
}

// A null result means the run goes on without a log file. The console level is set first so that
// the warning below obeys it.
std::unique_ptr<Engine::LogFile> OpenLogFile(const Options& options) {
  Engine::Log::SetConsoleLevel(ConsoleLevel(options.logLevel));
  try {
    return std::make_unique<Engine::LogFile>(Engine::LogFileDef{DataFolder(options) / "logs" / "lawnslide.log"});
  } catch (const std::exception& e) {
    Engine::Log::Warning("No log file: {}", e.what());
    return nullptr;
  }
}

void SetUpWorld(Engine::World& world, const Options& options) {
  Engine::Log::SetConsoleLevel(ConsoleLevel(options.logLevel));
  std::filesystem::path data = DataFolder(options);
  // A folder that cannot be made must not stop the game: it plays from memory and the stores
  // report their refused writes.
  std::error_code folderError;
  std::filesystem::create_directories(data, folderError);
  if (folderError)
    Engine::Log::Error("Data folder {} cannot be created ({}); progress can't be saved this run", data.string(),
                       folderError.message());
  world.App().dataPath = data.string();
  world.App().version = LAWNSLIDE_VERSION;
  world.App().screenWidth = options.width.value_or(540);
  world.App().screenHeight = options.height.value_or(960);
  // Set before InstallGame below, whose sounds folder is looked up under this root.
  world.Assets().SetRoot(FindAssets(options));
  world.Service<Engine::UrlOpener>().SetHandler(&Platform::OpenWebLink);
  InstallAudio(world, options);
  if (!options.language.empty())
    Kestrova::Localizator::ForceLanguageForRun(Kestrova::LanguageFromOption(options.language));
  // The flag replaces the configured addresses too; the page's origin fills in just those left
  // empty.
  if (options.localServices)
    UseLocalServices(world.Service<Utilities::SettingsStore>(), options.localPort);
  else
    UsePageServices(world.Service<Utilities::SettingsStore>(), Engine::Web::PageOrigin());
  BoundWebTransfers(world);
  Platform::InstallNativeStandIns(world);
  Platform::Analytics::InstallAnalyticsClient(world);
  Content::InstallGame(world, SoundsFolder(options, world.Assets().Root()));
  // The boot scene loads the saves; --level takes effect as soon as they are there.
  PlayerData::PlayerDataInitedEvent().Add([options] { ApplyLevelOverride(options); });
  // Made before StartScene, so the helper is marked to outlast that load. The helpers below follow
  // the same pattern.
  if (!options.open.empty()) {
    Engine::GameObject* opener = Engine::GameObject::Create("OpenAtStart");
    Engine::MarkSurvivesSceneLoads(opener);
    opener->AddComponent<OpenAtStart>()->screen = options.open;
  }
  if (options.autoplay > 0) {
    Engine::GameObject* driver = Engine::GameObject::Create("Autoplay");
    Engine::MarkSurvivesSceneLoads(driver);
    auto* autoplay = driver->AddComponent<Autoplay>();
    autoplay->levelsToWin = options.autoplay;
    // A screenshot run ends by its own frame count, so autoplay must not quit it early.
    autoplay->quitWhenDone = options.screenshot.empty();
    autoplay->solveInBackground = !options.headless;
  }
  // Autoplay gets an answerer even without --consent, and an empty consent then counts as accept.
  if (options.autoplay > 0 || !options.consent.empty()) {
    Engine::GameObject* answerer = Engine::GameObject::Create("ConsentAnswer");
    Engine::MarkSurvivesSceneLoads(answerer);
    auto* answer = answerer->AddComponent<ConsentAnswer>();
    answer->accept = options.consent != "decline";
    answer->age = options.age;
  }
#ifdef NDEBUG
  constexpr bool debugBuild = false;
#else
  constexpr bool debugBuild = true;
#endif
  // With --sdk-test the screen opens by itself; in a debug build without it the object waits for
  // the key. A release build without the flag has no opener.
  if (options.sdkTest || debugBuild) {
    Engine::GameObject* opener = Engine::GameObject::Create("SdkTestOpener");
    Engine::MarkSurvivesSceneLoads(opener);
    opener->AddComponent<SdkTestOpener>()->waitForKey = !options.sdkTest;
  }
  // Last, so the handler and the helper objects are in place when the first scene loads.
  StartScene(world, options);
}

// Without an Autoplay component the code is 0. With one it is 1 unless the wanted number of levels
// was won, so a run cut short counts as failed.
int AutoplayExitCode(Engine::World& world) {
  auto* autoplay = world.FindObjectOfType<Autoplay>(true);
  return autoplay && !autoplay->Succeeded() ? 1 : 0;
}

void ShutDown(Engine::World& world) {
  if (levelOverride >= 0) {
    auto* progress = PlayerData::DataProgress();
    // With index 2 forced over a saved 7, a save still at 2 goes back to 7, while one moved on to
    // 3 by a win is kept.
    if (progress && progress->CurrentLevelIndex() == levelOverride) progress->SetCurrentLevelIndex(levelBeforeOverride);
  }
  // Comes after the level is restored, so handlers of focus loss and quit see the right one.
  world.SetFocus(false);
  world.NotifyQuit();
  // Whatever the analytics client could not send yet stays queued on disk for the next start.
  Platform::Analytics::FlushAnalyticsBeforeQuit(world);
}

}  // namespace App
