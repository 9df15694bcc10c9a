/*
 * The line number is dropped when it is not positive, and also whenever the file name is empty.
 */
#include "game/level/DataBase/LevelLoadError.h"

namespace GameLogic::LevelLogic::DataBase {

std::string LevelLoadError::Text() const {
  if (file.empty()) return message;
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ": " + message;
}

}  // namespace GameLogic::LevelLogic::DataBase
