// Helper programs start without a shell: what reaches them is exactly the arguments given.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/native/desktop/StartProgram.h"
#include "tests/support/TestWorld.h"

namespace {

// Reads what the program writes to the fifo, waiting at most ten seconds for it to open it.
std::string ReadFifo(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return "(cannot open)";
  std::string text;
  char buffer[256];
  pollfd wanted{fd, POLLIN, 0};
  while (poll(&wanted, 1, 10000) > 0) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
    if (got == 0 && !text.empty()) break;  // the writer closed it
    if (got < 0 && errno != EAGAIN) break;
  }
  close(fd);
  return text;
}

TEST(StartProgramTest, ArgumentsArriveAsGivenAndNothingIsInterpreted) {
  Testing::TempDir dir;
  std::string fifo = (dir.path() / "said").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string script = (dir.path() / "echo-args").string();
  {
    std::ofstream out(script);
    out << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"" << fifo << "\"\n";
  }
  ASSERT_EQ(chmod(script.c_str(), 0700), 0);
  std::string marker = (dir.path() / "ran").string();
  EXPECT_EQ(Platform::StartProgram(script, {"--", "a b", "$(touch " + marker + ")", "x;y", "'q'"}), 0);
  EXPECT_EQ(ReadFifo(fifo), "[--][a b][$(touch " + marker + ")][x;y]['q']");
  EXPECT_FALSE(std::ifstream(marker).good());  // no shell ran the text
}

TEST(StartProgramTest, AMissingProgramIsAnErrorNotAStart) {
  EXPECT_EQ(Platform::StartProgram("lawnslide-no-such-helper", {"x"}), ENOENT);
}

}  // namespace
