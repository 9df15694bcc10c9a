#pragma once
// Coloured, textured triangles in field pixels drawn through one WebGL 2 program: vertices are
// gathered until the texture or the clip changes, then drawn in one call. Untextured shapes use a
// white texel, so a single shader draws the meshed world, the UI's boxes, its pictures and text.
#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "frontend/host/Letterbox.h"

namespace Frontend {

struct GlVertex {
  float x, y;  // field pixels from its top-left
  float u, v;
  std::uint8_t rgba[4];
};

class GlBatch {
 public:
  GlBatch();  // needs the context current
  ~GlBatch();
  GlBatch(const GlBatch&) = delete;
  GlBatch& operator=(const GlBatch&) = delete;

  // Clears the canvas to the bar colour and the field to `background`; the field is the viewport.
  void Begin(int canvasWidth, int canvasHeight, const PixelRect& field, Engine::Color background);
  // texture 0: the white texel.
  void Use(GLuint texture);
  // Field pixels from its top-left; an empty clip draws everywhere.
  void Clip(const Engine::Rect* clip);
  std::vector<GlVertex>& Vertices() { return vertices; }
  void Quad(const Engine::Rect& rect, const Engine::Rect& uv, Engine::Color color);
  void Flush();
  // The context was lost: its objects are gone, so none is deleted.
  void Forget() { program = buffer = arrays = white = 0; }

 private:
  GLuint program = 0, buffer = 0, arrays = 0, white = 0;
  GLint sizeUniform = -1;
  GLuint texture = 0;
  int canvasHeight = 1;
  PixelRect field;
  std::vector<GlVertex> vertices;
};

// 0..1 → 0..255, rounded, as the desktop's renderer takes colours.
std::uint8_t ColorByte(float value);

}  // namespace Frontend
