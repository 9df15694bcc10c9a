#pragma once
// Whole-file writes that a crash can never leave half-written: write a temp file beside the
// target, fsync it, rename it over the target, fsync the folder.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

// A refused write: what() names the step and the file; code() is the system's reason (no space,
// read-only file system, …), which callers use to tell one kind of failure from another, and
// Reason() its short text.
class FileWriteError : public std::runtime_error {
 public:
  FileWriteError(const std::string& what, std::error_code code) : std::runtime_error(what), errorCode(code) {}
  std::error_code code() const { return errorCode; }
  std::string Reason() const { return errorCode.message(); }

 private:
  std::error_code errorCode;
};

// Throws FileWriteError for the failing step ("write", "create", …) on `path`, with the system's
// errno value `error` as its reason.
[[noreturn]] void ThrowFileWriteError(const std::filesystem::path& path, const char* step, int error);

// Throws FileWriteError naming the file and the failing step.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// A file that is there but cannot be read (no permission, an I/O error, too many open files, not
// a regular file, too large). Not damage: nothing was read, so the file must be kept as it is.
class FileReadError : public std::runtime_error {
 public:
  FileReadError(const std::string& what, std::error_code code) : std::runtime_error(what), errorCode(code) {}
  std::error_code code() const { return errorCode; }
  std::string Reason() const { return errorCode.message(); }

 private:
  std::error_code errorCode;
};

// The whole file, or nullopt when it does not exist. Throws FileReadError when it exists but
// cannot be opened or read, is not a regular file or a pipe (a device such as /dev/zero would
// never end), or holds more than maxBytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = std::size_t{1} << 30);

}  // namespace Engine
