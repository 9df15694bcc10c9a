/*
 * Replaces whole files through a temp file and a rename, and reads them back whole. A write runs
 * in a fixed order: folder, temp file, contents, fsync, rename, fsync of the folder. A failure up
 * to and including the rename throws FileWriteError and leaves the old target untouched.
 */
#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/files/WriteDone.h"
#include "engine/files/WriteFaults.h"

namespace Engine {

void ThrowFileWriteError(const std::filesystem::path& path, const char* step, int error) {
  throw FileWriteError(std::string("cannot ") + step + " " + path.string() + ": " + std::strerror(error),
                       std::error_code(error, std::generic_category()));
}

namespace {

// The default argument reads errno at the moment of the call; a caller that cleans up first has to
// save the value and pass it.
[[noreturn]] void Fail(const std::filesystem::path& path, const char* step, int error = errno) {
  ThrowFileWriteError(path, step, error);
}

void MakeFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the working directory and needs no
  // creating.
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Fail(folder, "create folder", error.value());
}

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    // A signal interrupted the call before anything was written, so the same bytes are tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(path, "write");
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;  // best effort: the rename itself is already atomic
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  std::filesystem::path folder = path.parent_path();
  if (int fault = WriteFaults::Active()) Fail(path, "write", fault);
  MakeFolder(folder);
  std::filesystem::path temp = path;
  // The temp file shares the target's folder because rename cannot cross file systems. Its name is
  // fixed, so two writes to one path must not overlap.
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) Fail(temp, "create");
  try {
    WriteAll(fd, contents, temp);
    // The contents must be on the disk before the rename; otherwise a crash could leave the new
    // name on incomplete data.
    if (::fsync(fd) != 0) Fail(temp, "flush");
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    // unlink may change errno, so the reason for the failed rename is saved first.
    int error = errno;
    ::unlink(temp.c_str());
    Fail(path, "replace", error);
  }
  SyncFolder(folder);
  DurableWriteDone(path);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  std::ostringstream text;
  // An empty file sets the fail bit of text, not of in, so it yields "" and not an error.
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return text.str();
}

}  // namespace Engine
