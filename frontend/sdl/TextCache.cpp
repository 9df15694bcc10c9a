#include "frontend/sdl/TextCache.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "frontend/host/ForgetUnused.h"
#include "frontend/sdl/TtfLibrary.h"

namespace Frontend {
namespace {

constexpr int kProbeSize = 16;

// Throws when the library cannot be opened. TTF_GetError is SDL_GetError under another name, so it
// needs no pointer here.
const TtfLibrary& Ttf() { return TtfLibrary::Get(); }

// The stream reads `bytes` in place, so the buffer must stay alive and unchanged while the font is
// open; moving the vector keeps its buffer. The 1 hands the stream to SDL_ttf, which closes it
// with the font, or at once if opening fails.
TTF_Font* OpenFace(const std::vector<std::uint8_t>& bytes, int pixelSize) {
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return memory ? Ttf().TTF_OpenFontRW(memory, 1, pixelSize) : nullptr;
}

// Why the font cannot be used, or empty when it opens and renders a line of text.
std::string Unusable(const std::vector<std::uint8_t>& bytes) {
  TTF_Font* font = OpenFace(bytes, kProbeSize);
  if (!font) return TTF_GetError();
  SDL_Surface* line = Ttf().TTF_RenderUTF8_Blended(font, "Ag", SDL_Color{255, 255, 255, 255});
  // The error text is copied before the clean-up calls, which could replace it.
  std::string why = line ? "" : std::string("cannot render text: ") + TTF_GetError();
  SDL_FreeSurface(line);
  Ttf().TTF_CloseFont(font);
  return why;
}

// Far above any real font (the largest, with every CJK glyph, are about 30 MB): a file past it is
// a mistake, and reading it whole would cost its size in memory before the font library says so.
constexpr std::size_t kMaxFontBytes = std::size_t{64} << 20;

// Why the file cannot be read, or empty with its bytes read.
std::string ReadFont(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes) {
  try {
    std::optional<std::string> text = Engine::ReadWholeFile(file, kMaxFontBytes);
    if (!text) return "no such file";
    bytes.assign(text->begin(), text->end());
    return "";
  } catch (const Engine::FileReadError& e) {
    return e.code() == std::errc::file_too_large
               ? "larger than " + std::to_string(kMaxFontBytes >> 20) + " MB, far more than any font"
               : e.what();
  }
}

}  // namespace

std::vector<std::filesystem::path> TextCache::FontDirs() {
  std::vector<std::filesystem::path> places;
  // A variable set to an empty string counts as unset.
  if (const char* dir = std::getenv("LAWNSLIDE_FONT_DIR"); dir && *dir) places.emplace_back(dir);
#ifdef LAWNSLIDE_SOURCE_DIR
  places.emplace_back(std::filesystem::path(LAWNSLIDE_SOURCE_DIR) / "assets" / "fonts");
#endif
  places.emplace_back("assets/fonts");
  places.emplace_back("/usr/share/fonts/truetype/dejavu");
  return places;
}

bool TextCache::Choose(const std::vector<std::filesystem::path>& fontDirs, const char* name, LoadedFont& chosen,
                       std::string& failures) {
  for (const auto& dir : fontDirs) {
    std::filesystem::path file = dir / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    std::vector<std::uint8_t> bytes;
    std::string why = ReadFont(file, bytes);
    if (why.empty()) why = Unusable(bytes);
    if (why.empty()) {
      chosen = {file, std::move(bytes)};
      return true;
    }
    Engine::Log::Warning("Font file {} cannot be used ({}); trying the next one", file.string(), why);
    failures += "\n  " + file.string() + ": " + why;
  }
  return false;
}

TextCache::TextCache(SDL_Renderer* renderer) : TextCache(renderer, FontDirs()) {}

void TextCache::InitTtf() {
  // SDL_ttf counts its initialisations, so a second cache must not add another.
  if (Ttf().TTF_WasInit() == 0 && Ttf().TTF_Init() != 0)
    throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

TextCache::TextCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> fontDirs)
    : renderer(renderer), fontDirs(std::move(fontDirs)) {
  InitTtf();
  std::string failures;
  // `this->` is needed: the parameter of the same name has already been moved from.
  if (!Choose(this->fontDirs, "DejaVuSans.ttf", regularFont, failures))
    throw std::runtime_error("no usable DejaVuSans.ttf found (install fonts-dejavu-core, or set LAWNSLIDE_FONT_DIR)" +
                             failures);
}

std::shared_future<std::shared_ptr<TextCache::Chosen>> TextCache::ChooseAhead(
    std::vector<std::filesystem::path> fontDirs) {
  // The async policy starts a thread at once rather than at the first get(). An exception from
  // InitTtf is kept in the future and surfaces in the constructor that takes it.
  return std::async(std::launch::async, [dirs = std::move(fontDirs)] {
    InitTtf();  // before any other thread uses SDL_ttf: the result is waited for first
    auto chosen = std::make_shared<Chosen>();
    chosen->hasRegular = Choose(dirs, "DejaVuSans.ttf", chosen->regular, chosen->regularFailures);
    std::string boldFailures;
    // Without a regular font the constructor throws anyway, so bold is not tried.
    if (chosen->hasRegular) chosen->hasBold = Choose(dirs, "DejaVuSans-Bold.ttf", chosen->bold, boldFailures);
    SDL_TLSCleanup();  // SDL's per-thread error text, on a thread SDL did not make
    return chosen;
  });
}

TextCache::TextCache(SDL_Renderer* renderer, const std::shared_future<std::shared_ptr<Chosen>>& ahead)
    : renderer(renderer), fontDirs(FontDirs()) {
  const std::shared_ptr<Chosen>& chosen = ahead.get();  // rethrows a failed TTF_Init
  if (!chosen->hasRegular)
    throw std::runtime_error("no usable DejaVuSans.ttf found (install fonts-dejavu-core, or set LAWNSLIDE_FONT_DIR)" +
                             chosen->regularFailures);
  // The fonts are moved out of the shared result, so one future serves one cache only.
  regularFont = std::move(chosen->regular);
  boldFont = std::move(chosen->bold);
  // Set even when no bold font was found, so Bold() does not search the folders again.
  boldChosen = true;
  if (!chosen->hasBold)
    Engine::Log::Warning("No usable DejaVuSans-Bold.ttf: bold text is drawn with {}", regularFont.file.string());
}

const TextCache::LoadedFont& TextCache::Bold() {
  // Chosen on the first bold text, so start-up reads one font file, not two.
  if (!boldChosen) {
    // Set before the search, so a failed one is neither repeated nor logged for each bold label.
    boldChosen = true;
    std::string failures;
    if (!Choose(fontDirs, "DejaVuSans-Bold.ttf", boldFont, failures))
      Engine::Log::Warning("No usable DejaVuSans-Bold.ttf: bold text is drawn with {}", regularFont.file.string());
  }
  return boldFont.bytes.empty() ? regularFont : boldFont;
}

const std::filesystem::path& TextCache::FontFile(bool bold) { return (bold ? Bold() : regularFont).file; }

TextCache::~TextCache() {
  // This body runs before the members are destroyed, so the faces close while their font bytes
  // still exist.
  for (auto& [key, entry] : entries) SDL_DestroyTexture(entry.texture);
  for (auto& [key, font] : fonts) Ttf().TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  const LoadedFont& face = bold ? Bold() : regularFont;
  TTF_Font* font = OpenFace(face.bytes, pixelSize);
  if (!font)
    Engine::Log::Error("Font file {} cannot be opened at {} px: {}", face.file.string(), pixelSize, TTF_GetError());
  fonts[key] = font;  // a failure too, so it is reported once
  return font;
}
// The result points into the map, whose nodes do not move when others are added, but EndFrame may
// drop it. Failures are not stored: null is returned and the next call tries again.
const TextCache::Entry* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int boxHeight,
                                       int column) {
  if (text.empty()) return nullptr;
  TextKey key(text, pixelSize, bold, wrapWidth, boxHeight, column);
  if (Entry* drawn = FindUsed(entries, key, frame)) return drawn;
  // The entry is filed under the size asked for, not the fitted one, so the next call finds it
  // without fitting again.
  FittedText fitted = Fit(text, key.pixelSize, bold, wrapWidth, boxHeight);
  TTF_Font* font = Font(fitted.pixelSize, bold);
  if (!font) return nullptr;
  SDL_Surface* surface = Render(font, text, fitted.block, wrapWidth, key.column);
  if (!surface) return nullptr;
  Entry entry;
  entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
  entry.width = surface->w;
  entry.height = surface->h;
  entry.pixelSize = fitted.pixelSize;
  entry.lastUsed = frame;
  SDL_FreeSurface(surface);
  if (!entry.texture) return nullptr;
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return &(entries[key] = entry);
}

SDL_Surface* TextCache::Render(TTF_Font* font, const std::string& text, const TextBlock& block, int wrapWidth,
                               int column) {
  SDL_Color white{255, 255, 255, 255};
  // Without wrapping the whole text is drawn as it is; `block` and `column` play no part.
  if (wrapWidth <= 0) return Ttf().TTF_RenderUTF8_Blended(font, text.c_str(), white);
  // The lines as laid out, broken at '\n' only: SDL_ttf's own wrapping breaks some lines the
  // fit measured as fitting.
  std::string lines = JoinedLines(block);
  // Each line sits across the block as the label is aligned (the font is shared by every label).
  Ttf().TTF_SetFontWrappedAlign(font, column);
  // A wrap length of 0 makes SDL_ttf break at newlines only.
  SDL_Surface* drawn = Ttf().TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), white, 0);
  Ttf().TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT);
  // A single line keeps its own width; only a block of several lines is padded.
  if (!drawn || block.lines.size() < 2 || drawn->w >= wrapWidth) return drawn;
  // Several lines are as wide as the wrap width, so the lines sit across the whole box.
  SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, wrapWidth, drawn->h, 32, drawn->format->format);
  if (wide) {
    // Copies alpha as it is; blending would mix the glyph edges with the empty surface.
    SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
    SDL_Rect at{(wrapWidth - drawn->w) * column / 2, 0, drawn->w, drawn->h};
    SDL_BlitSurface(drawn, nullptr, wide, &at);
  }
  SDL_FreeSurface(drawn);
  return wide;
}

FittedText TextCache::Fit(const std::string& text, int pixelSize, bool bold, int wrapWidth, int boxHeight) {
  auto measure = [this, bold](int size, std::string_view run) {
    TTF_Font* font = Font(size, bold);
    int w = 0, h = 0;
    // The run is copied because a string_view need not end in a null, which SDL_ttf expects. A
    // size that cannot be opened or measured counts as 0 wide.
    if (!font || Ttf().TTF_SizeUTF8(font, std::string(run).c_str(), &w, &h) != 0) return 0.0;
    return static_cast<double>(w);
  };
  auto lineHeight = [this, bold](int size) {
    TTF_Font* font = Font(size, bold);
    // Each size tried opens a face through Font, which keeps it for later fits and for drawing.
    return font ? Ttf().TTF_FontLineSkip(font) : size;
  };
  return FitText(text, pixelSize, wrapWidth, boxHeight, measure, lineHeight);
}

void TextCache::EndFrame() {
  // Entry does not free its texture itself, so the callback must.
  ForgetUnused(entries, ++frame, 120, 300, [](Entry& entry) { SDL_DestroyTexture(entry.texture); });
}

}  // namespace Frontend
