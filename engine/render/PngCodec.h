#pragma once
// PNG (and other common picture formats on the way in) to and from RGBA8 pixels. Rows run top to
// bottom here, as in the files; Texture2D flips them to its bottom-up order.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width × height × 4, top row first
};

// nullopt when the bytes are not a picture stb_image can read; why goes to *error when given.
std::optional<RgbaImage> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Throws std::invalid_argument for a size that does not match the pixels.
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);

// Writes atomically, creating missing folders; throws std::runtime_error naming the file.
void WritePngFile(const std::filesystem::path& path, const RgbaImage& image);

// Throws std::runtime_error naming the file when it is missing or not a picture.
RgbaImage ReadImageFile(const std::filesystem::path& path);

}  // namespace Engine
