/*
 * Gathers triangles in field pixels and draws them in runs that share a texture and a clip. A
 * frame starts with Begin, which sets all the GL state the draws rely on and drops vertices left
 * over; then Use and Clip flush what was gathered under the old state before changing it, which
 * keeps the drawing order. The last run is drawn only when the caller calls Flush.
 */
#include "frontend/web/browser/GlBatch.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Frontend {
namespace {

// Maps field pixels, y down, to clip space, y up: in a field 360 wide, x 0, 180 and 360 become -1,
// 0 and 1, while y 0 becomes 1, the top. The version line must be the very first text of the
// source, so nothing may come between the bracket and it.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 fieldSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4(position.x / fieldSize.x * 2.0 - 1.0, 1.0 - position.y / fieldSize.y * 2.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = texture(picture, vUv) * vColor; })";

// Returns a shader the caller owns, or throws with up to 511 characters of the driver's log.
GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  throw std::runtime_error(std::string("WebGL shader does not compile: ") + log);
}

// The vertex shader fixes its attribute locations itself, so none are bound here before linking;
// the constructor's indices 0, 1 and 2 must match them.
GLuint Link() {
  GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("WebGL program does not link");
  return program;
}

}  // namespace

// Clamps first, since converting an out-of-range float to a byte is undefined. Adding 0.5 rounds:
// 0.5 gives 128, and 1 gives 255.5, cut to 255.
std::uint8_t ColorByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

GlBatch::GlBatch() {
  program = Link();
  sizeUniform = glGetUniformLocation(program, "fieldSize");
  glGenVertexArrays(1, &arrays);
  // The vertex array remembers the attribute pointers and the buffer bound when each was set, so
  // it and the buffer must be bound before them.
  glBindVertexArray(arrays);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(offsetof(GlVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(offsetof(GlVertex, u)));
  glEnableVertexAttribArray(2);
  // Normalized, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex),
                        reinterpret_cast<void*>(offsetof(GlVertex, rgba)));
  const std::uint8_t texel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  // The default minifying filter wants mipmaps; without this the one-level texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlBatch::~GlBatch() {
  // Zero after Forget, when the GL objects went with their context.
  if (!program) return;
  glDeleteTextures(1, &white);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &arrays);
  glDeleteProgram(program);
}

void GlBatch::Begin(int canvasW, int canvasH, const PixelRect& fieldRect, Engine::Color background) {
  canvasHeight = canvasH;
  field = fieldRect;
  // glClear obeys the scissor, which the last frame left on, so it must be off for the bars to be
  // cleared.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, canvasW, canvasH);
  glClearColor(12 / 255.0f, 18 / 255.0f, 14 / 255.0f, 1);  // the bars, as on the desktop
  glClear(GL_COLOR_BUFFER_BIT);
  // GL counts rows from the bottom.
  int bottom = canvasHeight - field.y - field.height;
  glEnable(GL_SCISSOR_TEST);
  // The viewport does not limit glClear; this scissor keeps the background inside the field. On a
  // canvas 800 high, a field at y 100 and 500 high has its bottom at 200.
  glScissor(field.x, bottom, field.width, field.height);
  glClearColor(ColorByte(background.r) / 255.0f, ColorByte(background.g) / 255.0f, ColorByte(background.b) / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(field.x, bottom, field.width, field.height);
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "picture"), 0);
  glUniform2f(sizeUniform, static_cast<float>(field.width), static_cast<float>(field.height));
  glBindVertexArray(arrays);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so the canvas stays opaque: half-transparent over opaque gives
  // 0.5 + 0.5 = 1. With the colour's factor it would be 0.75 and the page could show through.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  texture = white;
  vertices.clear();
}

void GlBatch::Use(GLuint next) {
  if (next == 0) next = white;
  if (next == texture) return;
  Flush();
  texture = next;
}

void GlBatch::Clip(const Engine::Rect* clip) {
  // The scissor acts at draw time, so vertices gathered under the old clip must be drawn before it
  // changes.
  Flush();
  int bottom = canvasHeight - field.y - field.height;
  if (!clip) {
    glScissor(field.x, bottom, field.width, field.height);
    return;
  }
  // Within the field only; a clip that leaves nothing draws nothing.
  int x0 = std::max(0, static_cast<int>(clip->x)), y0 = std::max(0, static_cast<int>(clip->y));
  int x1 = std::min(field.width, static_cast<int>(clip->x + clip->width));
  int y1 = std::min(field.height, static_cast<int>(clip->y + clip->height));
  // Flips the clip to GL's rows: in a field 500 high, a clip at y 50 and 100 high ends at 150, so
  // its lower edge is 350 above the field's bottom. Sizes stop at 0 because GL rejects negative
  // ones.
  glScissor(field.x + x0, bottom + field.height - std::max(y0, y1), std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void GlBatch::Quad(const Engine::Rect& r, const Engine::Rect& uv, Engine::Color color) {
  GlVertex corner{0, 0, 0, 0, {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)}};
  auto at = [&](float x, float y, float u, float v) {
    GlVertex out = corner;
    out.x = x;
    out.y = y;
    out.u = u;
    out.v = v;
    return out;
  };
  GlVertex tl = at(r.x, r.y, uv.x, uv.y), tr = at(r.x + r.width, r.y, uv.x + uv.width, uv.y);
  GlVertex bl = at(r.x, r.y + r.height, uv.x, uv.y + uv.height);
  GlVertex br = at(r.x + r.width, r.y + r.height, uv.x + uv.width, uv.y + uv.height);
  // Two triangles sharing the diagonal from top left to bottom right, six vertices since no index
  // buffer is used.
  vertices.insert(vertices.end(), {tl, tr, br, tl, br, bl});
}

void GlBatch::Flush() {
  if (vertices.empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture);  // uploads since Use may have bound another
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  vertices.clear();
}

}  // namespace Frontend
