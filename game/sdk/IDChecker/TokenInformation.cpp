/*
 * Parses the settings text into shared tokens and platform entries, keeps the result in the
 * current world and answers lookups from it. The static lookups go through EnsureParsed() first,
 * then Lookup() picks the value.
 */
#include "game/sdk/IDChecker/TokenInformation.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/sdk/IDChecker/KestrovaIDSettings.h"
#include "game/sdk/IDChecker/TokenJson.h"

namespace IDCheckerInternalKestrova {

using Kestrova::IDChecker::KestrovaIDSettings;
using Kestrova::IDChecker::TokenText;
using Kestrova::IDChecker::ToLowerAscii;
using Kestrova::IDChecker::TrimSpace;

namespace {

struct TokenState {
  std::shared_ptr<TokenInformation> instance;
};

// A present, non-null value under key.
const nlohmann::json* Find(const std::map<std::string, nlohmann::json>& tokens, const std::string& key) {
  auto it = tokens.find(key);
  return it == tokens.end() || it->second.is_null() ? nullptr : &it->second;
}

}  // namespace

// Returned by reference so that EnsureParsed() and InitializeLocalTokenStorage() can replace the
// stored pointer itself.
std::shared_ptr<TokenInformation>& TokenInformation::CurrentInstance() {
  return Engine::World::Current().Service<TokenState>().instance;
}

std::shared_ptr<TokenInformation> TokenInformation::Read() {
  KestrovaIDSettings* settings = KestrovaIDSettings::Instance();
  std::string text = settings->JsonString;
  if (text.empty()) {
    Engine::Log::Error("Local Token values could not be deserialized. Ad values can't be initialized");
    return nullptr;
  }
  Engine::Log::Info("TokenInformation ParseJSON");
  settings->SetJSON(text);
  return Parse(text);
}

std::shared_ptr<TokenInformation> TokenInformation::Parse(const std::string& text) {
  if (text.empty()) return nullptr;
  auto object = Kestrova::IDChecker::ParseTokenObject(text, KestrovaIDSettings::AssetName);
  if (!object || object->contains("error")) return nullptr;
  // From here the parse succeeds: missing or wrongly typed sections are skipped, so even {} gives
  // a configuration, one without tokens, that is kept and not parsed again.
  auto info = std::make_shared<TokenInformation>();
  info->JSON = text;
  if (auto params = object->find("params"); params != object->end() && params->is_object())
    for (const auto& [name, value] : params->items()) info->Params[name] = value;
  if (auto platforms = object->find("platforms"); platforms != object->end() && platforms->is_array())
    for (const auto& entry : *platforms) info->Data.push_back(BundleData::FromJson(entry));
  return info;
}

// The raw pointer is valid only while the stored configuration is not replaced. A null result is
// not remembered, so each lookup without a usable text reads and logs again.
TokenInformation* TokenInformation::EnsureParsed() {
  std::shared_ptr<TokenInformation>& instance = CurrentInstance();
  if (!instance) instance = Read();
  return instance.get();
}

// For example, with "amplitude": null in the google_play entry and " k1 " in the shared tokens,
// "Amplitude" becomes the key "amplitude", the null is passed over and the result is "k1".
std::string TokenInformation::Lookup(const std::string& name) const {
  std::string key = ToLowerAscii(name);
  const nlohmann::json* value = nullptr;
  for (const BundleData& entry : Data) {
    if (!entry.IsCurrentPlatform()) continue;
    if (entry.Tokens) value = Find(*entry.Tokens, key);
    // A second google_play entry is ignored even when the first has no such token; the search then
    // goes on in the shared tokens.
    break;  // only the first entry of the platform counts
  }
  if (!value) value = Find(Params, key);
  return value ? TrimSpace(TokenText(*value)) : std::string();
}

std::string TokenInformation::GetTokenByName(const std::string& name) {
  TokenInformation* info = EnsureParsed();
  return info ? info->Lookup(name) : std::string();
}

std::string TokenInformation::GetTokenByName(Kestrova::IDChecker::TokenType type) {
  return GetTokenByName(Kestrova::IDChecker::TokenKey(type));
}

// The pointer leads into Data, so it must not be kept across a new parse by
// InitializeLocalTokenStorage().
const BundleData* TokenInformation::GetBundleData() {
  TokenInformation* info = EnsureParsed();
  if (!info) return nullptr;
  for (const BundleData& entry : info->Data)
    if (entry.IsCurrentPlatform()) return &entry;
  return nullptr;
}

}  // namespace IDCheckerInternalKestrova
