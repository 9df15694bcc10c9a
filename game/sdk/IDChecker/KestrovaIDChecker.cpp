/*
 * Forwards token lookups to TokenInformation, which parses the configuration when it is first
 * needed.
 */
#include "game/sdk/IDChecker/KestrovaIDChecker.h"

#include "game/sdk/IDChecker/KestrovaIDSettings.h"
#include "game/sdk/IDChecker/TokenInformation.h"

namespace Kestrova::IDChecker {

using IDCheckerInternalKestrova::TokenInformation;

std::string KestrovaIDChecker::GetTokenByType(TokenType type) { return TokenInformation::GetTokenByName(type); }

std::string KestrovaIDChecker::GetTokenByName(const std::string& name) {
  return TokenInformation::GetTokenByName(name);
}

void KestrovaIDChecker::InitializeLocalTokenStorage() {
  // Replaces the stored configuration even when Read() gives null; the old tokens are then gone
  // and the next lookup tries to read again.
  TokenInformation::CurrentInstance() = TokenInformation::Read();
}

std::string KestrovaIDChecker::LocalTokenStorageFullPath() {
  return std::string(KestrovaIDSettings::AssetFolder) + "/" + KestrovaIDSettings::AssetName +
         KestrovaIDSettings::AssetExtension;
}

}  // namespace Kestrova::IDChecker
