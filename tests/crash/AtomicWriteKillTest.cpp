// WriteFileAtomically under SIGKILL: a child process rewrites one large file over and over and is
// killed in the middle of a write (it announces each write through a pipe, so the kill lands while
// megabytes are still going out). The file must always be one whole version, never a mix, a
// prefix or nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/files/AtomicFile.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr std::size_t kFileSize = 4 << 20;

std::string Version(int n) { return std::string(kFileSize, static_cast<char>('a' + n % 26)); }

// In the child: announce, then write version n, forever.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int announceFd, int first) {
  for (int n = first;; ++n) {
    char byte = 1;
    if (write(announceFd, &byte, 1) != 1) _exit(1);
    Engine::WriteFileAtomically(file, Version(n));
  }
}

TEST(AtomicWriteKillTest, AKillDuringAWriteLeavesTheOldOrTheNewFileWhole) {
  Testing::TempDir dir;
  const std::filesystem::path file = dir.path() / "prefs.json";
  Engine::WriteFileAtomically(file, Version(0));
  std::mt19937 random(7);
  std::uniform_int_distribution<int> writesBeforeKill(1, 3);
  int versionsSeen = 0;
  char last = 'a';
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteForever(file, fds[1], round * 3 + 1);
    }
    close(fds[1]);
    // Each byte means a write has started; kill at once after the chosen one.
    for (int announced = writesBeforeKill(random); announced > 0;) {
      char byte;
      ASSERT_EQ(read(fds[0], &byte, 1), 1);
      --announced;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);

    std::optional<std::string> contents = Engine::ReadWholeFile(file);
    ASSERT_TRUE(contents.has_value());
    ASSERT_EQ(contents->size(), kFileSize);
    ASSERT_EQ(contents->find_first_not_of(contents->front()), std::string::npos) << "a mix of two versions";
    versionsSeen += contents->front() != last;
    last = contents->front();
  }
  // The child did replace the file between kills, so the kills did not all come too early.
  EXPECT_GT(versionsSeen, 0);
}

}  // namespace
