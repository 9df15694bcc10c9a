#pragma once
// Why a level cannot be shown: the level file's name, the line at fault (0 when no one line is)
// and what is wrong. It is what the game's error screen shows in place of a level.
#include <stdexcept>
#include <string>

namespace GameLogic::LevelLogic::DataBase {

struct LevelLoadError {
  std::string file;
  int line = 0;
  std::string message;

  // "levels.txt:12: message", "levels.txt: message" or just the message.
  std::string Text() const;
  bool operator==(const LevelLoadError&) const = default;
};

// Thrown where loading or building a level cannot go on.
class LevelLoadException : public std::runtime_error {
 public:
  explicit LevelLoadException(LevelLoadError error) : std::runtime_error(error.Text()), error(std::move(error)) {}
  const LevelLoadError& Error() const { return error; }

 private:
  LevelLoadError error;
};

}  // namespace GameLogic::LevelLogic::DataBase
