/*
 * Registers the SDK's assets and templates with the resource store under fixed names. Registration
 * itself reads no file: the two asset loaders run when the store calls them, find their file under
 * the store's root and turn its text into an asset object. Both read through ReadAssetFile, which
 * turns a failed read into a warning and an empty result, and they pass that on as null.
 */
#include "content/sdk/SdkContent.h"

#include "content/sdk/ConsentDialogTemplate.h"
#include "content/sdk/InterstitialTemplate.h"
#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "game/foundation/settings/Settings.h"
#include "game/sdk/IDChecker/KestrovaCustomID.h"
#include "game/sdk/IDChecker/KestrovaIDSettings.h"
#include "game/sdk/native/NativeContract.h"

namespace Content::Sdk {

namespace {

using Kestrova::IDChecker::KestrovaCustomID;
using Kestrova::IDChecker::KestrovaIDSettings;

// A relative path such as settings/sdk/KestrovaCustomID.json is taken from the store's root; an
// absolute one is used as it stands.
std::filesystem::path UnderRoot(const Engine::ResourceStore& store, const std::filesystem::path& file) {
  return file.is_absolute() ? file : store.Root() / file;
}

std::unique_ptr<Engine::Object> LoadTokenSettings(const Engine::ResourceStore& store) {
  // The setting is looked up at load time, so a value set after InstallSdkContent still counts.
  std::filesystem::path file = UnderRoot(store, Utilities::Settings::GetString(TokenFileSetting, DefaultTokenFile));
  auto text = ReadAssetFile(file);
  if (!text) return nullptr;
  auto asset = std::make_unique<KestrovaIDSettings>();
  asset->JsonString = std::move(*text);
  return asset;
}

std::unique_ptr<Engine::Object> LoadCustomId(const Engine::ResourceStore& store) {
  std::filesystem::path file = UnderRoot(store, CustomIdFile);
  std::error_code error;
  // With an error code, exists returns false instead of throwing, so a path that cannot be checked
  // counts as absent, without a warning.
  if (!std::filesystem::exists(file, error)) return nullptr;  // optional: only editor tooling reads it
  auto text = ReadAssetFile(file);
  if (!text) return nullptr;
  auto asset = std::make_unique<KestrovaCustomID>();
  asset->SetJSON(*text);
  return asset;
}

}  // namespace

std::optional<std::string> ReadAssetFile(const std::filesystem::path& file) {
  try {
    // A token or id file is a few KB; a device or a huge file is a mistake, not a file to read.
    if (std::optional<std::string> text = Engine::ReadWholeFile(file, std::size_t{1} << 20)) return text;
    Engine::Log::Warning("{} cannot be read: no such file", file.string());
  } catch (const Engine::FileReadError& e) {
    Engine::Log::Warning("{}", e.what());
  }
  return std::nullopt;
}

void InstallSdkContent(Engine::ResourceStore& store) {
  // The loaders keep a reference to the store, so it must still exist whenever one runs.
  store.AddAsset(KestrovaIDSettings::AssetName, [&store] { return LoadTokenSettings(store); });
  store.AddAsset(KestrovaCustomID::AssetName, [&store] { return LoadCustomId(store); });
  store.AddTemplate(Kestrova::NativeContract::DesktopContent::InterstitialTemplate, &BuildInterstitial);
  store.AddTemplate(Kestrova::NativeContract::DesktopContent::ConsentDialogTemplate, &BuildConsentDialog);
}

}  // namespace Content::Sdk
