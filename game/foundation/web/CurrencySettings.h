#pragma once
// The currency service's access key: the setting "currency_access_key" (environment
// LAWNSLIDE_CURRENCY_ACCESS_KEY), shipped with the game's own key. It is sent in the request's
// query and never logged.
namespace Game::Scripts::Tools {

inline constexpr const char* CurrencyAccessKeySetting = "currency_access_key";
inline constexpr const char* DefaultCurrencyAccessKey = "7e1c9f03b5d82a46c0e9f71b3d5a2c84";

}  // namespace Game::Scripts::Tools
