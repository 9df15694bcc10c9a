#pragma once
// The SDK's content: the token configuration asset ("KestrovaIDSettings"), read from the JSON file
// named by the setting "sdk_token_file" (default settings/sdk/KestrovaIDSettings.json under the
// assets folder), and the attribution keys ("KestrovaCustomID", settings/sdk/KestrovaCustomID.json
// when present), and the template of the publisher's own interstitial that the desktop SDK
// stand-in shows.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Resources.h"

namespace Content::Sdk {

inline constexpr const char* TokenFileSetting = "sdk_token_file";
inline constexpr const char* DefaultTokenFile = "settings/sdk/KestrovaIDSettings.json";
inline constexpr const char* CustomIdFile = "settings/sdk/KestrovaCustomID.json";

void InstallSdkContent(Engine::ResourceStore& store);

// The file's text; nullopt (with a warning naming the file) when it cannot be read.
std::optional<std::string> ReadAssetFile(const std::filesystem::path& file);

}  // namespace Content::Sdk
