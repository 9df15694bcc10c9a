// The level controller: building by index, the solver it hands out, and every way a level can
// fail to appear — each with the error value the error screen shows.
#include <gtest/gtest.h>

#include "game/level/LevelCells/IWalkableCell.h"
#include "game/level/LevelController.h"
#include "tests/game/level/LevelTestContent.h"

namespace {

using namespace GameLogic::LevelLogic;
using DataBase::LevelLoadError;
using DataBase::LevelLoadException;
using Enums::Direction;

// Sets up a controller over the given level text and runs Init at once. The world is declared
// before the content because the content is registered in it. A broken text does not throw here;
// the error is kept in LoadError.
struct ControllerWorld {
  explicit ControllerWorld(const std::string& levels) : content(LevelTesting::RegisterTestContent(t.world(), levels)) {
    auto* go = Engine::GameObject::Create("LevelController");
    controller = go->AddComponent<LevelController>();
    controller->centerOfLevel = Engine::GameObject::Create("Center");
    controller->Init();
  }
  // Returns the error of a build that is expected to fail, and checks that the thrown value is the
  // same one LoadError keeps for the screen. If the level is built after all, the test is marked
  // as failed and an empty error is returned.
  LevelLoadError BuildError(int level) {
    try {
      controller->MakeNewLevel(level);
    } catch (const LevelLoadException& e) {
      EXPECT_NE(controller->LoadError(), nullptr);
      if (controller->LoadError()) {
        EXPECT_EQ(*controller->LoadError(), e.Error());
      }
      return e.Error();
    }
    ADD_FAILURE() << "level " << level << " was built";
    return {};
  }
  Testing::TestWorld t;
  LevelTesting::TestContent content;
  LevelController* controller = nullptr;
};

// The first level has 4 columns and 3 rows, the second 6 columns and 2 rows. Both have one start
// and five grass cells.
const char* kTwoLevels =
    "level\t1\n"
    "B\tB\tB\tB\n"
    "B\tS\t1\t1\n"
    "B\t1\t1\t1\n"
    "level\t2\n"
    "S\t1\t1\t1\t1\t1\n"
    "B\tB\tB\tB\tB\tB";

TEST(LevelController, BuildsLevelsByWrappedIndexWithAFreshSolverEachTime) {
  ControllerWorld w(kTwoLevels);
  EXPECT_EQ(w.controller->LoadError(), nullptr);
  w.controller->MakeNewLevel(0);
  EXPECT_EQ(w.controller->AmountCellsWithResources(), 6);  // the start and five resources
  // Belongs to the level just built, so it is used before the next build and asked for again
  // afterwards.
  ILevelSolver* first = w.controller->LevelSolver();
  auto path = first->GetPath(Direction::Right);
  ASSERT_EQ(path.size(), 2u);
  // The start is at (1, 1), so two steps to the right end in column 3, the last one.
  EXPECT_EQ(path.back()->Coordinates(), Engine::Vector2Int(3, 1));

  w.controller->MakeNewLevel(3);  // wraps to the second level
  EXPECT_EQ(w.controller->Generator()->DimensionsOfActualLevel(), Engine::Vector2Int(6, 2));
  // With two levels, index 3 leads to index 1. Its start is in column 0 of 6, which leaves five
  // cells to the right.
  EXPECT_EQ(w.controller->LevelSolver()->GetPath(Direction::Right).size(), 5u);
  w.controller->MakeNewLevel(-1);  // a negative index wraps too
  EXPECT_EQ(w.controller->AmountCellsWithResources(), 6);
  // Both levels have 6 walkable cells, so it is the start position that identifies the second one:
  // column 0 minus half of 6 is -3, row 0 minus half of 2 is -1. A plain remainder of -1 would be
  // negative and no valid index.
  EXPECT_EQ(w.controller->StartPosition(), Engine::Vector3(-3, 0, -1));
}

// A level that cannot be played (no start) or never won (no grass: the game has no restart or
// skip) is reported with its header line, and the old level stays.
TEST(LevelController, UnplayableLevelsAreReportedAndTheOldLevelStays) {
  ControllerWorld w("level\t1\nS\t1\nlevel\tno start\n1\t1\nB\tB\nlevel\tno grass\nB\tS\tB");
  w.controller->MakeNewLevel(0);
  EXPECT_EQ(w.BuildError(1), (LevelLoadError{"test-levels.txt", 3, "level \"no start\" has no start cell"}));
  EXPECT_EQ(w.BuildError(2),
            (LevelLoadError{"test-levels.txt", 6, "level \"no grass\" has no grass cell, so it can never be won"}));
  EXPECT_EQ(w.controller->Generator()->DimensionsOfActualLevel(), Engine::Vector2Int(2, 1));
  w.controller->MakeNewLevel(0);
  // A successful build clears the error left by the failed ones.
  EXPECT_EQ(w.controller->LoadError(), nullptr);
}

// Unlike a missing start, a surplus one does not stop the build. Both start cells stay walkable,
// so the count is 4: two starts and two grass cells.
TEST(LevelController, SeveralStartsWarnAndTheLastOneWins) {
  ControllerWorld w("level\ttwins\nS\t1\nS\t1");
  Engine::LogCapture log;
  w.controller->MakeNewLevel(0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "test-levels.txt:1: level \"twins\" has 2 start cells"));
  EXPECT_EQ(w.controller->Generator()->CoordinatesOfStartPosition(), Engine::Vector2Int(0, 1));
  EXPECT_EQ(w.controller->AmountCellsWithResources(), 4);
}

TEST(LevelController, BrokenFileLeavesNoDatabaseAndItsMessageForTheErrorScreen) {
  // Created before the controller world, whose constructor already runs Init and logs the error.
  Engine::LogCapture log;
  ControllerWorld w("level\t1\nS\t1\n1\t1\t1");
  EXPECT_EQ(w.controller->LevelsDataBase(), nullptr);
  const LevelLoadError expected{"test-levels.txt", 3,
                                "row has 3 cells, more than the 2 of the first row of level \"1\""};
  ASSERT_NE(w.controller->LoadError(), nullptr);
  EXPECT_EQ(*w.controller->LoadError(), expected);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, expected.Text()));
  // The error from loading is kept, and a later attempt to build throws the same value again.
  EXPECT_EQ(w.BuildError(0), expected);
}

TEST(LevelController, EmptyFileGivesAnErrorInsteadOfADivisionByZero) {
  // Neither line is a level header, so the file holds zero levels, and wrapping an index by that
  // number would divide by zero. The message names no line because no single line is at fault.
  ControllerWorld w("just a title\nS\t1");
  ASSERT_NE(w.controller->LoadError(), nullptr);
  EXPECT_EQ(w.controller->LoadError()->Text(), "test-levels.txt: the level file holds no level");
  EXPECT_EQ(w.BuildError(0).Text(), "test-levels.txt: the level file holds no level");
}

// Builds the controller by hand because the file has to be removed from the settings before Init,
// which ControllerWorld would already have run. The controller needs no centre object here since
// no level gets built.
TEST(LevelController, SettingsWithoutALevelFileLogTextAssetIsNull) {
  Testing::TestWorld t;
  auto content = LevelTesting::RegisterTestContent(t.world(), "level\t1\nS");
  content.settings->fileWithLevels = nullptr;
  Engine::LogCapture log;
  auto* controller = Engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
  controller->Init();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "textAsset is null"));
  ASSERT_NE(controller->LoadError(), nullptr);
  EXPECT_EQ(controller->LoadError()->Text(), "textAsset is null: the level settings name no level file");
  EXPECT_THROW(controller->MakeNewLevel(0), LevelLoadException);
}

TEST(LevelController, MissingTemplateBecomesTheErrorValue) {
  ControllerWorld w("level\t1\nS\t1\tB");
  // The second entry is the one for Barrier cells. It is removed after Init, so loading succeeds
  // and the gap is found only when a level that needs a barrier is built.
  w.content.settings->levelItemsDictionary.erase(w.content.settings->levelItemsDictionary.begin() + 1);
  EXPECT_EQ(w.BuildError(0).Text(), "A prefab is null! LevelLogicSettings has no cell template for Barrier cells");
}

}  // namespace
