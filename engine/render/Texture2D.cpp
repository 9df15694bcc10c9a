/*
 * Keeps a picture as four bytes per pixel, bottom row first, and converts at the borders: decoded
 * files and PNG output pass through a row flip, and float colours become bytes in SetPixel and
 * floats again in GetPixel. Block and bilinear access goes through those single-pixel methods.
 * LoadImage and Reinitialize replace the whole buffer and raise the version themselves, while
 * SetPixel and SetPixels leave that to a later Apply call.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/render/PngCodec.h"

namespace Engine {
namespace {

void CheckSize(int width, int height) {
  if (width < 1 || height < 1)
    throw std::invalid_argument("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is not positive");
}

// Copies rows in reverse order: files run top-down, textures bottom-up.
std::vector<std::uint8_t> FlipRows(const std::vector<std::uint8_t>& in, int width, int height) {
  std::vector<std::uint8_t> out(in.size());
  // Bytes in one row. The input must hold height full rows of this length, as each copy takes a
  // whole row; with height 3, row 0 lands in row 2 and row 1 stays.
  std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::memcpy(out.data() + row * static_cast<std::size_t>(height - 1 - y),
                in.data() + row * static_cast<std::size_t>(y), row);
  return out;
}

}  // namespace

std::uint8_t ToByte(float channel) {
  // Adding 0.5 before the truncating cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. The
  // clamp comes first so that the largest sum, 255.5, still truncates to 255 and fits a byte.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Texture2D::Texture2D(int width, int height) : textureWidth(width), textureHeight(height) {
  // Must run before the buffer is sized: a negative width cast to std::size_t would become a huge
  // count.
  CheckSize(width, height);
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::filesystem::path& path) {
  RgbaImage image = ReadImageFile(path);
  auto texture = std::make_shared<Texture2D>(image.width, image.height);
  texture->pixels = FlipRows(image.pixels, image.width, image.height);
  texture->SetName(path.stem().string());
  return texture;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
  auto image = DecodeImage(bytes);
  if (!image) return false;
  textureWidth = image->width;
  textureHeight = image->height;
  pixels = FlipRows(image->pixels, image->width, image->height);
  Apply();
  return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  return EncodePng({textureWidth, textureHeight, FlipRows(pixels, textureWidth, textureHeight)});
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, textureWidth - 1);
  y = std::clamp(y, 0, textureHeight - 1);
  const std::uint8_t* p = pixels.data() + Offset(x, y);
  return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= textureWidth || y >= textureHeight) return;
  std::uint8_t* p = pixels.data() + Offset(x, y);
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Texel centres sit at half-pixel offsets.
  float fx = u * static_cast<float>(textureWidth) - 0.5f, fy = v * static_cast<float>(textureHeight) - 0.5f;
  // floor rather than a plain cast, which would round negative positions towards zero. At u = 0,
  // fx is -0.5, so x0 is -1 and tx is 0.5; GetPixel clamps columns -1 and 0 to the same edge
  // pixel, so the blend returns the edge colour.
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::Lerp(bottom, top, ty);
}

void Texture2D::CheckBlock(int x, int y, int blockWidth, int blockHeight) const {
  // An empty block passes, even one that starts right at the far edge, and then nothing is read or
  // written.
  if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > textureWidth ||
      y + blockHeight > textureHeight)
    throw std::out_of_range("Texture2D: block " + std::to_string(blockWidth) + "x" + std::to_string(blockHeight) +
                            " at (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                            std::to_string(textureWidth) + "x" + std::to_string(textureHeight) + " picture");
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  CheckBlock(x, y, blockWidth, blockHeight);
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
  for (int row = 0; row < blockHeight; ++row)
    for (int column = 0; column < blockWidth; ++column) out.push_back(GetPixel(x + column, y + row));
  return out;
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
  CheckBlock(x, y, blockWidth, blockHeight);
  // Checked before the first write, so a wrong count leaves the picture as it was.
  if (colors.size() != static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight))
    throw std::invalid_argument("Texture2D: " + std::to_string(colors.size()) + " colours for a " +
                                std::to_string(blockWidth) + "x" + std::to_string(blockHeight) + " block");
  std::size_t i = 0;
  for (int row = 0; row < blockHeight; ++row)
    for (int column = 0; column < blockWidth; ++column) SetPixel(x + column, y + row, colors[i++]);
}

void Texture2D::Reinitialize(int width, int height) {
  // Throws before any member changes, so a bad size keeps the old picture intact.
  CheckSize(width, height);
  textureWidth = width;
  textureHeight = height;
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  Apply();
}

}  // namespace Engine
