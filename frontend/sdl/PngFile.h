#pragma once
// Writes RGBA8 pixels as a PNG file; throws std::runtime_error on failure.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Frontend {
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba);
}
