#pragma once
// An append-only journal of text lines kept beside a snapshot file, for stores that change a
// little at a time: each change is one write() of its line to <snapshot>.journal.<n> (no fsync:
// once write() returns, a killed process has lost nothing), and now and then the lines are folded
// into the snapshot off the main thread and the old journal files removed. Each process, and each
// append after a failed one, starts a new file, so a torn line is only ever the last of its file,
// and a line without its newline was never acknowledged.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Journal {
 public:
  struct File {
    std::uint64_t generation;
    std::filesystem::path path;
  };

  // Later appends go to a file newer than every journal file already there.
  explicit Journal(std::filesystem::path snapshot);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Whole lines, each ending in '\n', in one write. Throws FileWriteError.
  void Append(std::string_view lines);
  // Closes the current file; later appends open a newer one. Every file older than the returned
  // generation is complete and may be folded into the snapshot.
  std::uint64_t Rotate();
  std::size_t LinesInCurrent() const { return lines; }
  // Whether the current file should be flushed to the disk now: at most once a second, since a
  // flush while the main thread appends to the same file makes that append wait for it.
  bool SyncDue();
  const std::filesystem::path& CurrentPath() const { return current; }

  // The journal files of a snapshot, oldest first; below `before` only when it is non-zero.
  static std::vector<File> Files(const std::filesystem::path& snapshot, std::uint64_t before = 0);
  // A file's complete lines; *torn tells whether an unterminated last line was left out.
  static std::vector<std::string> Lines(const std::filesystem::path& file, bool* torn = nullptr);
  static void Remove(const std::filesystem::path& snapshot, std::uint64_t before);

  // Folds the files older than `before` into the snapshot (for the writer thread): the snapshot
  // becomes fold(its text, their lines), written atomically, then those files go. Throws
  // FileWriteError; a fold that throws leaves everything as it was.
  using Fold = std::function<std::string(const std::optional<std::string>&, const std::vector<std::string>&)>;
  static void Compact(const std::filesystem::path& snapshot, std::uint64_t before, const Fold& fold);
  // Flushes a journal file and its folder to the disk (for the writer thread, or a change that
  // must be durable before the caller goes on): whether the file's flush worked.
  static bool Sync(const std::filesystem::path& file);

 private:
  void Open();
  void Abandon();

  std::filesystem::path snapshot, current;
  std::uint64_t generation = 1;
  std::size_t lines = 0;
  int fd = -1;
  std::chrono::steady_clock::time_point lastSync{};
};

}  // namespace Engine
