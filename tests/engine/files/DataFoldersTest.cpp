/*
 * Checks the order in which the data folder is searched for: a folder named by the caller, an
 * environment variable, the folder beside the executable, then the development tree. A named
 * folder or variable that points nowhere is an error and does not fall through to the next place.
 * Each test works on a small folder tree that the fixture builds and removes.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/files/DataFolders.h"

namespace {

namespace fs = std::filesystem;

class DataFoldersTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side apart, and leftovers under the same
  // name are removed first. The variable is cleared because it would outrank the folders under
  // test.
  void SetUp() override {
    root = fs::temp_directory_path() / ("lawnslide-datafolders-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "prefix/share/lawnslide");
    fs::create_directories(root / "source/assets");
    unsetenv(Variable);
  }
  void TearDown() override {
    unsetenv(Variable);
    fs::remove_all(root);
  }
  // The relative path starts from the executable's folder: prefix/bin with ../share/lawnslide
  // leads to prefix/share/lawnslide.
  Engine::DataFolderSearch Search() const {
    Engine::DataFolderSearch search;
    search.environment = {Variable};
    search.besideExecutable = "../share/lawnslide";
    search.developmentTree = root / "source/assets";
    search.executableFolder = root / "prefix/bin";
    return search;
  }
  static constexpr const char* Variable = "LAWNSLIDE_TEST_DATA_FOLDER";
  fs::path root;
};

TEST_F(DataFoldersTest, TheInstalledFolderBesideTheExecutableComesBeforeTheSourceTree) {
  EXPECT_EQ(Engine::FindDataFolder(Search()), root / "prefix/share/lawnslide");
  fs::remove_all(root / "prefix/share");
  EXPECT_EQ(Engine::FindDataFolder(Search()), root / "source/assets");
}

TEST_F(DataFoldersTest, ANamedFolderWinsAndMustExist) {
  auto search = Search();
  search.named = root / "source/assets";
  EXPECT_EQ(Engine::FindDataFolder(search), root / "source/assets");
  search.named = root / "missing";
  try {
    Engine::FindDataFolder(search);
    FAIL() << "a missing named folder must not be replaced by another";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("--assets '" + (root / "missing").string() + "' is not a folder"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(DataFoldersTest, TheVariableComesAfterTheOptionAndMustExistToo) {
  // The installed folder exists here as well, so getting the source tree back shows that the
  // variable outranks it.
  setenv(Variable, (root / "source/assets").c_str(), 1);
  EXPECT_EQ(Engine::FindDataFolder(Search()), root / "source/assets");
  setenv(Variable, (root / "missing").c_str(), 1);
  EXPECT_THROW(Engine::FindDataFolder(Search()), std::runtime_error);
}

TEST_F(DataFoldersTest, AnInstalledBuildWithNothingInPlaceSaysWhereItLooked) {
  auto search = Search();
  // With no development tree and the installed folder gone, no candidate is left, and the error
  // must name the path that was tried.
  search.developmentTree.clear();
  fs::remove_all(root / "prefix/share");
  try {
    Engine::FindDataFolder(search);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find((root / "prefix/share/lawnslide").string()), std::string::npos) << e.what();
  }
}

}  // namespace
