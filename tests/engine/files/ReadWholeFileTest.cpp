// The file reader tells a file that is absent from one that is there but cannot be read, so that
// no caller takes an open error for damage.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "engine/files/AtomicFile.h"
#include "engine/files/ReadFaults.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(ReadWholeFileTest, AbsentIsNothingAndEveryOtherFailureThrowsWithItsReason) {
  Testing::TempDir dir;
  EXPECT_FALSE(Engine::ReadWholeFile(dir.path() / "none"));
  std::ofstream(dir.path() / "big") << std::string(100, 'x');
  EXPECT_EQ(Engine::ReadWholeFile(dir.path() / "big", 100)->size(), 100u);

  struct Case {
    std::filesystem::path path;
    std::size_t limit;
    std::string says;
  };
  const Case cases[] = {
      {"/dev/zero", std::size_t{1} << 30, "/dev/zero is a character device"},
      {dir.path(), std::size_t{1} << 30, "is a folder"},
      {dir.path() / "big", 99, "larger than 99 bytes"},
  };
  for (const Case& c : cases) {
    try {
      Engine::ReadWholeFile(c.path, c.limit);
      ADD_FAILURE() << c.path;
    } catch (const Engine::FileReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  Engine::ReadFaults::Scope refused(EACCES, "big");
  try {
    Engine::ReadWholeFile(dir.path() / "big");
    ADD_FAILURE();
  } catch (const Engine::FileReadError& e) {
    EXPECT_EQ(e.code(), std::errc::permission_denied);
    EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos);
  }
}

}  // namespace
