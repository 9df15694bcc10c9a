#pragma once
// GameHelper: prices and large numbers with magnitude suffixes (K, M, B, T, then aa, ab, ...),
// number trimming, rounding, date texts and two easing curves. Number texts use the device's
// decimal mark where the game shows them to the player.
#include <cstdint>
#include <string>

namespace Game::Scripts::Tools {

class GameHelper {
 public:
  static constexpr char aCode = 'a';
  static constexpr float PiOver2 = 1.5707964f;

  static std::string FormatPrice(std::uint64_t value);
  static std::string FormatPrice(double value, bool willShowDouble = true);
  static std::string FormatNumberToDigits(double number, bool format, const std::string& optional = "");
  static std::string SimpleFormatDouble(double value, bool trimZero = true);
  static double Round(double value, double accuracy);

  // Reads a day.month.year date (an optional H:mm or H:mm:ss may follow) and returns its seconds
  // since 1970-01-01 00:00. Throws std::invalid_argument for text that is no such date and
  // "Invalid start date" for a date at or before 1970-01-01 00:00.
  static double ParseStringDateToTimestamp(const std::string& date);
  // The calendar date timestamp seconds after 1970-01-01 00:00 as "yyyy-MM-dd" (no time zone).
  // Throws std::out_of_range outside the years 1 to 9999.
  static std::string ParseTimestampToDateYYYYMMDD(double timestamp);

  static float GetValueByEasyInQuart(float time);
  static float GetValueByEasyOutQuad(float time);
};

}  // namespace Game::Scripts::Tools
