#pragma once
// Texture2D: a picture in memory as RGBA8 pixels. Pixel (0, 0) is the bottom-left corner and rows
// count upwards, as the content's pixel arithmetic expects; PNG files are flipped on the way in
// and out. Writes (SetPixel…) are seen by readers at once; Apply() bumps the version so front ends
// know to upload the picture again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };

class Texture2D final : public Object {
 public:
  // Fully transparent black until drawn on. Throws std::invalid_argument for a size below 1.
  Texture2D(int width, int height);

  // Reads a picture file; throws std::runtime_error naming the file when it cannot.
  static std::shared_ptr<Texture2D> FromFile(const std::filesystem::path& path);

  int width() const { return textureWidth; }
  int height() const { return textureHeight; }
  FilterMode filterMode = FilterMode::Bilinear;
  std::uint64_t Version() const { return version; }

  // Replaces size and pixels with the decoded picture (PNG, JPEG, …) and applies it. False, with
  // the texture unchanged, when the bytes are not a picture.
  bool LoadImage(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> EncodeToPNG() const;

  // Out-of-range coordinates are clamped to the edge, as a clamped texture reads.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);  // ignored outside the picture
  // Bilinear at normalised u, v (0..1 across, bottom to top).
  Color GetPixelBilinear(float u, float v) const;
  // Row by row from the bottom. The block must lie inside the picture (std::out_of_range).
  std::vector<Color> GetPixels() const { return GetPixels(0, 0, textureWidth, textureHeight); }
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  // colors.size() must be blockWidth × blockHeight (std::invalid_argument).
  void SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, textureWidth, textureHeight, colors); }
  void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  void Apply() { ++version; }
  // New size, pixels cleared to transparent.
  void Reinitialize(int width, int height);

  // Raw RGBA8, bottom row first.
  const std::vector<std::uint8_t>& Pixels() const { return pixels; }
  std::vector<std::uint8_t>& MutablePixels() { return pixels; }

 private:
  void CheckBlock(int x, int y, int blockWidth, int blockHeight) const;
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(textureWidth) + static_cast<std::size_t>(x)) * 4;
  }
  int textureWidth;
  int textureHeight;
  std::vector<std::uint8_t> pixels;
  std::uint64_t version = 1;
};

// 0..1 floats to bytes and back, rounding to nearest.
std::uint8_t ToByte(float channel);
inline float FromByte(std::uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

}  // namespace Engine
