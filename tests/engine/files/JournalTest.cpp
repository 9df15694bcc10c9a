// The journal under a disk that takes files but not their bytes: a file size limit makes write()
// itself fail after the file is open (as a full disk does), which an injected fault cannot show.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "engine/files/AtomicFile.h"
#include "engine/files/Journal.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Journal;

// Write limit in bytes for the life of a scope; SIGXFSZ is ignored so write() reports EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    previous = signal(SIGXFSZ, SIG_IGN);
    rlimit limit{bytes, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
  }

 private:
  rlimit saved{};
  sighandler_t previous;
};

TEST(JournalTest, RefusedWritesLeaveNoEmptyFilesAndATornLineOnlyAtTheEndOfAFile) {
  Testing::TempDir dir;
  const auto snapshot = dir.path() / "store.json";
  Journal journal(snapshot);
  journal.Append("one\n");
  {
    FileSizeLimit limit(6);
    EXPECT_THROW(journal.Append("two-too-long\n"), Engine::FileWriteError);  // torn after 2 bytes
    for (int i = 0; i < 5; ++i) EXPECT_THROW(journal.Append("three-long\n"), Engine::FileWriteError);
  }
  journal.Append("four\n");
  std::vector<Journal::File> files = Journal::Files(snapshot);
  ASSERT_EQ(files.size(), 2u) << "the retries left files behind";
  bool torn = false;
  EXPECT_EQ(Journal::Lines(files[0].path, &torn), std::vector<std::string>{"one"});
  EXPECT_TRUE(torn);
  EXPECT_EQ(Journal::Lines(files[1].path, &torn), std::vector<std::string>{"four"});
  EXPECT_FALSE(torn);
}

TEST(JournalTest, CompactionFoldsOnlyTheClosedFilesIntoTheSnapshot) {
  Testing::TempDir dir;
  const auto snapshot = dir.path() / "store.json";
  Journal journal(snapshot);
  journal.Append("a\nb\n");
  std::uint64_t before = journal.Rotate();
  journal.Append("c\n");
  Journal::Compact(snapshot, before, [](const std::optional<std::string>& text, const std::vector<std::string>& lines) {
    std::string folded = text.value_or("");
    for (const auto& line : lines) folded += line;
    return folded;
  });
  EXPECT_EQ(Engine::ReadWholeFile(snapshot), "ab");
  ASSERT_EQ(Journal::Files(snapshot).size(), 1u);
  EXPECT_EQ(Journal::Lines(Journal::Files(snapshot)[0].path), std::vector<std::string>{"c"});
  EXPECT_EQ(Journal(snapshot).CurrentPath(), std::filesystem::path());  // opened on the first append only
}

}  // namespace
