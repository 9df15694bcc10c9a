/*
 * Lays text out as coloured-free rectangles for a renderer without font files. LayOutText reduces
 * the text to ASCII, splits it at newlines, wraps each paragraph, and turns the quads of
 * stb_easy_font into blocks. Wrapping measures in unscaled font units; widths, blocks and height
 * are scaled afterwards.
 */
#include "frontend/headless/BitmapText.h"

#include <sstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

#include "engine/text/Utf8.h"

namespace Frontend {
namespace {

// The font's glyphs are about 7 units tall to the baseline; a line takes 12.
constexpr float kUnitsPerEm = 10;
constexpr float kLineUnits = 12;

float UnitWidth(const std::string& text) {
  return static_cast<float>(stb_easy_font_width(const_cast<char*>(text.c_str())));
}

// Greedy word wrap in font units.
std::vector<std::string> Wrap(const std::string& paragraph, float maxUnits) {
  std::vector<std::string> lines;
  std::istringstream words(paragraph);
  std::string word, line;
  while (words >> word) {
    std::string candidate = line.empty() ? word : std::string(line).append(" ").append(word);
    // A word wider than the limit still gets a line of its own, unbroken; a limit of 0 turns
    // wrapping off.
    if (!line.empty() && maxUnits > 0 && UnitWidth(candidate) > maxUnits) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  // Runs for an empty paragraph too, so a blank line in the text keeps its height.
  lines.push_back(line);
  return lines;
}

}  // namespace

std::string ToAsciiText(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      // Other control characters are dropped without a substitute, so "\r\n" leaves just the
      // newline.
      if (byte == '\n' || (byte >= 32 && byte < 127)) out.push_back(static_cast<char>(byte));
      ++i;
      continue;
    }
    i = Engine::Text::NextCodePoint(utf8, i);  // the whole multi-byte sequence
    out.push_back('?');
  }
  return out;
}

BitmapTextLayout LayOutText(const std::string& utf8, float fontSize, float maxWidth) {
  BitmapTextLayout layout;
  layout.scale = fontSize / kUnitsPerEm;
  // For example, size 20 gives scale 2, so a width of 100 pixels allows 50 units.
  float maxUnits = maxWidth > 0 ? maxWidth / layout.scale : 0;
  std::istringstream paragraphs(ToAsciiText(utf8));
  std::string paragraph;
  std::vector<std::string> lines;
  while (std::getline(paragraphs, paragraph))
    for (std::string& line : Wrap(paragraph, maxUnits)) lines.push_back(std::move(line));
  // Reused by later calls on the same thread; its 65536 bytes hold 1024 quads of 64 bytes for one
  // line.
  static thread_local std::vector<char> buffer(1 << 16);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    BitmapTextLine line;
    line.width = UnitWidth(lines[index]) * layout.scale;
    int quads = stb_easy_font_print(0, 0, const_cast<char*>(lines[index].c_str()), nullptr, buffer.data(),
                                    static_cast<int>(buffer.size()));
    float lineTop = static_cast<float>(index) * kLineUnits * layout.scale;
    for (int q = 0; q < quads; ++q) {
      // Four vertices of 16 bytes (x, y, z floats and a colour); quads are axis-aligned.
      const auto* v = reinterpret_cast<const float*>(buffer.data() + static_cast<std::size_t>(q) * 64);
      // Four floats make a vertex, so index 8 starts the third one, the corner opposite the first;
      // min and abs below make the corner order irrelevant.
      float x0 = v[0], y0 = v[1], x1 = v[8], y1 = v[9];
      line.blocks.push_back({std::min(x0, x1) * layout.scale, lineTop + std::min(y0, y1) * layout.scale,
                             std::abs(x1 - x0) * layout.scale, std::abs(y1 - y0) * layout.scale});
    }
    layout.lines.push_back(std::move(line));
  }
  layout.height = static_cast<float>(layout.lines.size()) * kLineUnits * layout.scale;
  return layout;
}

}  // namespace Frontend
