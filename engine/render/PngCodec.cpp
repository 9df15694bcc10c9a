/*
 * Converts encoded picture bytes to RGBA8 pixels and RGBA8 pixels to PNG bytes with the stb
 * libraries, in memory or through files. The two file functions wrap the two in-memory ones.
 * Decoding answers a bad input with nullopt and a reason, which ReadImageFile turns into an
 * exception; encoding throws directly.
 */
#include "engine/render/PngCodec.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/files/AtomicFile.h"

// Static linkage keeps stb's symbols private to this file (the SDL front end has its own copy).
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {
namespace {

// Pictures larger than this are refused rather than allocated: a corrupt header must not ask
// for gigabytes.
constexpr int kMaxSide = 16384;

// stb hands over the PNG through this callback, possibly in several pieces, so each piece is
// appended to the vector that EncodePng passes as context.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::optional<RgbaImage> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<RgbaImage> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (bytes.empty()) return fail("no bytes");
  // stb takes the length as an int; a longer buffer would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return fail("too large");
  int w = 0, h = 0, channels = 0;
  auto size = static_cast<int>(bytes.size());
  // Reads only the header, so the size limits are checked before the full decode allocates its
  // pixels.
  if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels)) return fail(stbi_failure_reason());
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return fail("picture size out of range");
  // The final 4 makes stb expand grey or RGB input to RGBA. channels still receives the file's own
  // count, so the copy below must use 4 instead.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
  if (!data) return fail(stbi_failure_reason());
  RgbaImage image{w, h, {}};
  image.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return image;
}

std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    throw std::invalid_argument("EncodePng: pixel count does not match the size");
  std::vector<std::uint8_t> out;
  // The last argument is the distance between rows in bytes: rows are packed, so a picture 3
  // pixels wide steps by 12.
  if (!stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 4, image.pixels.data(), image.width * 4))
    throw std::runtime_error("EncodePng: encoder failed");
  return out;
}

void WritePngFile(const std::filesystem::path& path, const RgbaImage& image) {
  // Encoding first means a mismatched image throws before a folder is created or the file is
  // touched.
  std::vector<std::uint8_t> png = EncodePng(image);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

RgbaImage ReadImageFile(const std::filesystem::path& path) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) throw std::runtime_error(path.string() + ": no such file");
  std::string why;
  auto image = DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(text->data()), text->size()), &why);
  if (!image) throw std::runtime_error(path.string() + ": not a picture (" + why + ")");
  return std::move(*image);
}

}  // namespace Engine
