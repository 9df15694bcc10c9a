/*
 * Keeps appended lines in numbered files beside a snapshot file, and folds old ones into that
 * snapshot. Append opens the current generation on first use; Rotate closes it, so later lines go
 * under a higher number. The number Rotate returns can serve as the `before` of Compact or Remove,
 * which then touch only generations this journal has finished with. Compact relies on Files for
 * the order of the generations and on Lines to split each one, so fold receives the lines oldest
 * first.
 */
#include "engine/files/Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/files/AtomicFile.h"
#include "engine/files/WriteDone.h"
#include "engine/files/WriteFaults.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string Prefix(const fs::path& snapshot) { return snapshot.filename().string() + ".journal."; }

}  // namespace

Journal::Journal(fs::path snapshotFile) : snapshot(std::move(snapshotFile)) {
  // Starts one past the highest number found, so files left by an earlier run are not appended to:
  // with 3 and 5 present, this journal writes 6.
  std::vector<File> existing = Files(snapshot);
  if (!existing.empty()) generation = existing.back().generation + 1;
}

Journal::~Journal() {
  if (fd >= 0) ::close(fd);
}

void Journal::Open() {
  current = snapshot.parent_path() / (Prefix(snapshot) + std::to_string(generation));
  std::error_code error;
  fs::create_directories(snapshot.parent_path(), error);
  if (error) ThrowFileWriteError(snapshot.parent_path(), "create folder", error.value());
  fd = ::open(current.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) ThrowFileWriteError(current, "create", errno);
  lines = 0;
}

void Journal::Append(std::string_view text) {
  if (int fault = WriteFaults::Active()) ThrowFileWriteError(snapshot, "write", fault);
  if (fd < 0) Open();
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A return of 0 sets no errno, so it is reported as a full disk.
      int error = n < 0 ? errno : ENOSPC;
      Abandon();
      ThrowFileWriteError(current, "write", error);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // Counted only once the whole text is written, so Abandon can tell whether the file holds
  // anything complete.
  lines += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  DurableWriteDone(current);
}

void Journal::Abandon() {
  if (lines > 0) {
    Rotate();  // a torn line stays the last of its file
    return;
  }
  // Nothing whole in it (a full disk takes the file but not its first line): no empty or torn
  // file is left behind for every retry.
  ::close(fd);
  fd = -1;
  ::unlink(current.c_str());
}

bool Journal::SyncDue() {
  auto now = std::chrono::steady_clock::now();
  if (now - lastSync < std::chrono::seconds(1)) return false;
  lastSync = now;
  return true;
}

// The number moves on only if a file was open, so calling this twice in a row skips no generation.
std::uint64_t Journal::Rotate() {
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
    ++generation;
  }
  lines = 0;
  return generation;
}

std::vector<Journal::File> Journal::Files(const fs::path& snapshot, std::uint64_t before) {
  std::vector<File> files;
  const std::string prefix = Prefix(snapshot);
  std::error_code error;
  fs::path folder = snapshot.parent_path().empty() ? fs::path(".") : snapshot.parent_path();
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    std::string number = name.substr(prefix.size());
    // Eighteen digits always fit in 64 bits, so stoull cannot overflow on a name that passes.
    if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 18) continue;
    std::uint64_t n = std::stoull(number);
    // A `before` of 0 means no upper bound.
    if (before == 0 || n < before) files.push_back({n, it->path()});
  }
  // Directory order is unspecified, and comparing numbers rather than names puts 10 after 9.
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.generation < b.generation; });
  return files;
}

std::vector<std::string> Journal::Lines(const fs::path& file, bool* torn) {
  std::vector<std::string> lines;
  std::string text = ReadWholeFile(file).value_or("");
  std::size_t start = 0;
  // Only text ended by a newline counts as a line: "a\nb\nc" gives a and b, and the leftover c
  // sets `torn`.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (torn) *torn = start < text.size();
  return lines;
}

void Journal::Remove(const fs::path& snapshot, std::uint64_t before) {
  std::vector<File> files = Files(snapshot, before);
  for (const File& file : files) {
    std::error_code error;
    fs::remove(file.path, error);
  }
  if (!files.empty()) DurableWriteDone({});
}

}  // namespace Engine

namespace Engine {

void Journal::Compact(const fs::path& snapshot, std::uint64_t before, const Fold& fold) {
  std::vector<std::string> all;
  for (const File& file : Files(snapshot, before)) {
    std::vector<std::string> lines = Lines(file.path);
    all.insert(all.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
  }
  // The snapshot must be replaced before the journals go, or a crash in between would lose their
  // lines. In this order a crash leaves them to be folded again, so fold can meet lines the
  // snapshot already includes.
  WriteFileAtomically(snapshot, fold(ReadWholeFile(snapshot), all));
  Remove(snapshot, before);
}

bool Journal::Sync(const fs::path& file) {
  bool flushed = false;
  // The folder is flushed as well so that a newly created file's name lasts, but only the file's
  // own flush decides the result.
  for (const fs::path& path : {file, file.parent_path()}) {
    int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    bool done = ::fdatasync(fd) == 0;
    if (path == file) flushed = done;
    ::close(fd);
  }
  return flushed;
}

}  // namespace Engine
