#pragma once
// SDL_ttf, opened by the thread that chooses the fonts (TextCache::ChooseAhead, beside SDL's video
// start) instead of by the loader before main(): it brings FreeType, HarfBuzz, GLib and their
// libraries, several milliseconds of every start, and a headless run draws no text at all.
#include <SDL_ttf.h>

#include <string>

// Every function the text cache calls.
// clang-format off
#define LAWNSLIDE_TTF_FUNCTIONS(X)                                                         \
  X(TTF_Init) X(TTF_WasInit) X(TTF_OpenFontRW) X(TTF_CloseFont) X(TTF_RenderUTF8_Blended)  \
  X(TTF_RenderUTF8_Blended_Wrapped) X(TTF_SetFontWrappedAlign) X(TTF_SizeUTF8)             \
  X(TTF_FontLineSkip)
// clang-format on

namespace Frontend {

struct TtfLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): a declarator, not an expression
#define LAWNSLIDE_TTF_POINTER(name) decltype(&::name) name = nullptr;
  LAWNSLIDE_TTF_FUNCTIONS(LAWNSLIDE_TTF_POINTER)
#undef LAWNSLIDE_TTF_POINTER

  // The library, opened once (any thread); throws std::runtime_error naming the library and why
  // when it cannot be.
  static const TtfLibrary& Get();
};

}  // namespace Frontend
