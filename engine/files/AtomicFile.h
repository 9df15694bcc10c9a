#pragma once
// Whole-file writes that a crash can never leave half-written: write a temp file beside the
// target, fsync it, rename it over the target, fsync the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Throws std::runtime_error naming the file and the failing step.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The whole file, or nullopt when it does not exist; throws when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The game's data folder: LAWNSLIDE_DATA_DIR, else $XDG_DATA_HOME/lawnslide, else ~/.local/share/lawnslide.
std::filesystem::path DefaultDataDirectory();

}  // namespace Engine
