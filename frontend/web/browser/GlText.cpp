#include "frontend/web/browser/GlText.h"

#include <emscripten.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "frontend/host/ForgetUnused.h"
#include "frontend/host/TextFit.h"

namespace Frontend {
namespace {

// Font faces from the files' bytes (copied: the heap may grow under them). `ready` is set once
// both have loaded or failed; a failure falls back to the browser's sans-serif.
// clang-format off
EM_JS(void, lawnslide_text_load_fonts, (const std::uint8_t* regular, int regularSize, const std::uint8_t* bold,
                                        int boldSize), {
  var text = Module.lawnslideText = Module.lawnslideText || {};
  if (text.loading) return;  // the faces stay in the page when the canvas is made anew
  text.loading = true;
  text.family = '"LawnslideDejaVu", "DejaVu Sans", sans-serif';
  text.ready = false;
  var faces = [];
  function add(ptr, size, weight) {
    if (!size) return;
    var face = new FontFace("LawnslideDejaVu", HEAPU8.slice(ptr, ptr + size), {weight : weight});
    document.fonts.add(face);
    faces.push(face.load());
  }
  add(regular, regularSize, "400");
  add(bold, boldSize, "700");
  Promise.all(faces).then(function() { text.ready = true; }, function(e) {
    console.error("The game's font cannot be used: " + e);
    text.ready = true;
  });
});

EM_JS(void, lawnslide_text_no_fonts, (), {
  var text = Module.lawnslideText = Module.lawnslideText || {};
  text.family = '"DejaVu Sans", sans-serif';
  text.ready = true;
});

EM_JS(int, lawnslide_text_ready, (), { return Module.lawnslideText && Module.lawnslideText.ready ? 1 : 0; });

// Chooses the font of the next measures and the next draw. Each character advances the pen by its
// own width rounded to whole pixels, with no kerning, as the desktop's font renderer sets text: so
// lines break and labels sit where they do on the desktop. The widths are kept per font.
EM_JS(void, lawnslide_text_font, (int pixelSize, int bold), {
  var text = Module.lawnslideText;
  if (!text.canvas) {
    text.canvas = document.createElement("canvas");
    text.context = text.canvas.getContext("2d");
    text.advances = new Map();
    text.advance = function(ch) {
      var key = text.font + "|" + ch;
      var width = text.advances.get(key);
      if (width === undefined) {
        width = Math.round(text.context.measureText(ch).width);
        text.advances.set(key, width);
      }
      return width;
    };
  }
  text.font = (bold ? "700 " : "400 ") + pixelSize + "px " + text.family;
  text.context.font = text.font;
});

EM_JS(double, lawnslide_text_measure, (const char* run, int size), {
  var text = Module.lawnslideText, width = 0;
  for (var ch of UTF8ToString(run, size)) width += text.advance(ch);
  return width;
});

// Draws the lines ('\n' between them) white into a width × height canvas, each placed across it by
// column (0 left, 1 centre, 2 right), and uploads it to the texture bound to TEXTURE_2D.
EM_JS(void, lawnslide_text_upload, (const char* lines, int width, int height, int lineHeight, int ascent, int column), {
  var text = Module.lawnslideText;
  var canvas = text.canvas, context = text.context;
  canvas.width = width;
  canvas.height = height;
  context.font = text.font;
  context.fillStyle = "#fff";
  context.textBaseline = "alphabetic";
  UTF8ToString(lines).split("\n").forEach(function(line, i) {
    var lineWidth = 0;
    for (var ch of line) lineWidth += text.advance(ch);
    var x = Math.floor((width - lineWidth) * column / 2);
    for (var ch of line) {
      if (ch !== " ") context.fillText(ch, x, i * lineHeight + ascent);
      x += text.advance(ch);
    }
  });
  GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, canvas);
});
// clang-format on

bool ReadAll(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !bytes.empty();
}

}  // namespace

GlText::GlText(const std::vector<std::filesystem::path>& fontDirs) {
  std::vector<std::uint8_t> regular, bold;
  for (const auto& dir : fontDirs) {
    if (!ReadAll(dir / "DejaVuSans.ttf", regular)) continue;
    if (!ReadAll(dir / "DejaVuSans-Bold.ttf", bold))
      Engine::Log::Warning("No DejaVuSans-Bold.ttf in {}: bold text is drawn by the browser", dir.string());
    lawnslide_text_load_fonts(regular.data(), static_cast<int>(regular.size()), bold.data(),
                              static_cast<int>(bold.size()));
    return;
  }
  Engine::Log::Error("No DejaVuSans.ttf in the game's data: text is drawn with the browser's own font");
  lawnslide_text_no_fonts();
}

GlText::~GlText() {
  for (auto& [key, entry] : entries) glDeleteTextures(1, &entry.texture);
}

bool GlText::Ready() const { return lawnslide_text_ready() != 0; }

const GlText::Entry* GlText::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int boxHeight,
                                 int column) {
  if (text.empty()) return nullptr;
  TextKey key(text, pixelSize, bold, wrapWidth, boxHeight, column);
  if (Entry* drawn = FindUsed(entries, key, frame)) return drawn;
  int fontSet = 0;  // the canvas's font is set only when the size tried changes
  auto measure = [bold, &fontSet](int size, std::string_view run) {
    if (size != fontSet) lawnslide_text_font(fontSet = size, bold ? 1 : 0);
    return lawnslide_text_measure(run.data(), static_cast<int>(run.size()));
  };
  FittedText fitted = FitText(text, key.pixelSize, wrapWidth, boxHeight, measure,
                              [](int size) { return DejaVuLineMetrics(size).lineHeight; });
  lawnslide_text_font(fitted.pixelSize, bold ? 1 : 0);
  LineMetrics metrics = DejaVuLineMetrics(fitted.pixelSize);
  const TextBlock& block = fitted.block;
  std::string joined = JoinedLines(block);
  Entry entry{0, block.width, block.height, frame};
  glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  lawnslide_text_upload(joined.c_str(), block.width, block.height, metrics.lineHeight, metrics.ascent, key.column);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return &(entries[key] = entry);
}

void GlText::EndFrame() {
  ForgetUnused(entries, ++frame, 120, 300, [](Entry& entry) { glDeleteTextures(1, &entry.texture); });
}

}  // namespace Frontend
