#pragma once
// A test world holding the real game content (cells, templates, scenes) and fresh player data,
// with the level file replaced by the test's own levels.
#include <string>

#include "tests/support/TestWorld.h"

namespace Testing {

class GameFixture {
 public:
  // levels: the text of a level file; empty keeps the shipped one.
  explicit GameFixture(const std::string& levels = "", int startLevelIndex = 0);
  ~GameFixture();

  TestWorld& test() { return t; }
  // Loads the game scene (creation hooks run, the first level is built).
  void StartGameScene();

 private:
  TestWorld t;
};

}  // namespace Testing
