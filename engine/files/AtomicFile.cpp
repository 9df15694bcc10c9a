/*
 * Replaces whole files so that a reader finds either the old contents or the new, and reads whole
 * files under a size limit. A write goes to a temp file, which is flushed and renamed over the
 * target; the folder is flushed last so that the new name reaches the disk too. Failed writes
 * surface as FileWriteError and failed reads as FileReadError, while a missing file is an ordinary
 * nullopt. WriteFaults and ReadFaults are asked first and can make a call fail before it touches
 * the disk.
 */
#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/files/ReadFaults.h"
#include "engine/files/WriteDone.h"
#include "engine/files/WriteFaults.h"

namespace Engine {

void ThrowFileWriteError(const std::filesystem::path& path, const char* step, int error) {
  throw FileWriteError(std::string("cannot ") + step + " " + path.string() + ": " + std::strerror(error),
                       std::error_code(error, std::generic_category()));
}

namespace {

// The default argument reads errno at the point of the call, so nothing that may change errno can
// come between the failing call and Fail.
[[noreturn]] void Fail(const std::filesystem::path& path, const char* step, int error = errno) {
  ThrowFileWriteError(path, step, error);
}

void MakeFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Fail(folder, "create folder", error.value());
}

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  // write may take less than it was offered: if 4 of 10 bytes go out, data moves on by 4 and the
  // next round offers the remaining 6.
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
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
  // The temp file sits in the target's own folder because rename cannot cross file systems:
  // saves/a.json is written through saves/a.json.tmp.
  std::filesystem::path temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) Fail(temp, "create");
  try {
    WriteAll(fd, contents, temp);
    // The contents must be on disk before the rename; otherwise a power loss could leave the final
    // name on a file whose data never arrived.
    if (::fsync(fd) != 0) Fail(temp, "flush");
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    // unlink can overwrite errno, so the reason rename failed is saved first.
    int error = errno;
    ::unlink(temp.c_str());
    Fail(path, "replace", error);
  }
  SyncFolder(folder);
  DurableWriteDone(path);
}

namespace {

[[noreturn]] void FailRead(const std::filesystem::path& path, const std::string& what, int error) {
  throw FileReadError(what + " " + path.string() + ": " + std::strerror(error),
                      std::error_code(error, std::generic_category()));
}

const char* FileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  if (int fault = ReadFaults::For(path.filename().string())) FailRead(path, "cannot open", fault);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A path through something that is not a folder names no file either.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    FailRead(path, "cannot open", errno);
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // Asks about the open descriptor, not the path, so the answer holds for the very file read below
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) FailRead(path, "cannot read", errno);
  if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode))
    throw FileReadError(path.string() + " is " + FileKind(info.st_mode) + ", not a file to read",
                        std::make_error_code(std::errc::invalid_argument));
  auto tooLarge = [&] {
    return FileReadError(path.string() + " is larger than " + std::to_string(maxBytes) + " bytes",
                         std::make_error_code(std::errc::file_too_large));
  };
  if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw tooLarge();
  std::string text;
  if (S_ISREG(info.st_mode)) text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailRead(path, "cannot read", errno);
    if (n == 0) return text;
    // text never grows past maxBytes, so the subtraction cannot wrap: with a limit of 100 and 90
    // bytes held, a chunk of 10 is accepted and one of 11 refused.
    if (static_cast<std::size_t>(n) > maxBytes - text.size()) throw tooLarge();  // it grew, or a pipe
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace Engine
