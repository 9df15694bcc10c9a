#include "frontend/web/WebFrontEnd.h"

#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <stdexcept>

#include "engine/core/World.h"

namespace Frontend {

struct WebFrontEnd::State {
  WebFrontEndDef def;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
};

WebFrontEnd::WebFrontEnd(Engine::World&, WebFrontEndDef def) : state(std::make_unique<State>()) {
  state->def = std::move(def);
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.alpha = false;
  attributes.antialias = true;
  state->context = emscripten_webgl_create_context(state->def.canvasSelector.c_str(), &attributes);
  if (state->context <= 0) throw std::runtime_error("no WebGL 2 context on " + state->def.canvasSelector);
  emscripten_webgl_make_context_current(state->context);
}

WebFrontEnd::~WebFrontEnd() {
  if (state->context > 0) emscripten_webgl_destroy_context(state->context);
}

void WebFrontEnd::BeginFrame(Engine::World& world) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(state->def.canvasSelector.c_str(), &cssW, &cssH);
  double ratio = emscripten_get_device_pixel_ratio();
  int w = static_cast<int>(cssW * ratio + 0.5), h = static_cast<int>(cssH * ratio + 0.5);
  emscripten_set_canvas_element_size(state->def.canvasSelector.c_str(), w, h);
  world.App().screenWidth = w;
  world.App().screenHeight = h;
}

void WebFrontEnd::EndFrame(Engine::World&) {
  glClearColor(12 / 255.0f, 18 / 255.0f, 14 / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void WebFrontEnd::SaveScreenshot(const std::filesystem::path& path) {
  throw std::runtime_error("cannot write " + path.string() + ": screenshots are not written in the browser yet");
}

}  // namespace Frontend
