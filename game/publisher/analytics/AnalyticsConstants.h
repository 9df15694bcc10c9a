#pragma once
// Names the game's analytics and storage use. The user-property names are reserved: the present
// reports send none of them.
namespace Game::Scripts::AnalyticsScripts {

struct UserPropertyConstants {
  static constexpr const char* SessionNumberField = "session_number";
  static constexpr const char* GameoverCountField = "gameover_count";
  static constexpr const char* ActiveExpField = "active_exp";
  static constexpr const char* LastLevelIdField = "last_level_id";
};

struct PlayerPrefsConstants {
  static constexpr const char* UserPropertiesField = "UserProperty";
  static constexpr const char* LevelProgressField = "LevelProgress";
  static constexpr const char* GameSettings = "GameSettings";  // the stored game settings
};

}  // namespace Game::Scripts::AnalyticsScripts
