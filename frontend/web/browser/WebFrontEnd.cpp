#include "frontend/web/WebFrontEnd.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderFrame.h"
#include "frontend/host/ScreenChange.h"
#include "frontend/web/WebInput.h"
#include "frontend/web/browser/PageEvents.h"
#include "frontend/web/browser/PageMirror.h"
#include "frontend/web/browser/WebCanvas.h"

namespace Frontend {
namespace {

// The canvas's place in the page's viewport and its CSS size; 0 × 0 when it is not there.
// clang-format off
EM_JS(void, lawnslide_canvas_box, (const char* selector, double* box), {
  var canvas = document.querySelector(UTF8ToString(selector));
  var r = canvas ? canvas.getBoundingClientRect() : {left : 0, top : 0, width : 0, height : 0};
  HEAPF64[box >> 3] = r.left;
  HEAPF64[(box >> 3) + 1] = r.top;
  HEAPF64[(box >> 3) + 2] = r.width;
  HEAPF64[(box >> 3) + 3] = r.height;
});

// How many frames were drawn into the canvas, for the page's tests and anyone measuring:
// Module.lawnslideFramesDrawn (a still screen leaves it alone).
EM_JS(void, lawnslide_note_drawn, (), { Module.lawnslideFramesDrawn = (Module.lawnslideFramesDrawn || 0) + 1; });
// clang-format on

bool HasContent(const Engine::RenderFrame& frame) { return frame.hasCamera || !frame.ui.empty(); }

// Leaves the new context current, which the WebCanvas constructor relies on. Emscripten reports
// failure as zero or a negative handle, and that becomes an exception, so a State is never built
// without a context.
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE CreateContext(const std::string& selector) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;  // the page behind never shows through
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;             // as the desktop draws; multisampling costs a software GL dearly
  attributes.preserveDrawingBuffer = EM_TRUE;  // the picture can be read back between frames (tests, screenshots)
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
  if (context <= 0) throw std::runtime_error("no WebGL 2 context on the canvas " + selector);
  emscripten_webgl_make_context_current(context);
  return context;
}

}  // namespace

struct WebFrontEnd::State {
  State(Engine::World& world, WebFrontEndDef frontEndDef)
      : def(std::move(frontEndDef)),
        context(CreateContext(def.canvasSelector)),
        input(world),
        events(def.canvasSelector, input),
        canvas(std::make_unique<WebCanvas>(def.fontDirs)) {
    // A phone takes the GPU from a page in the background; asking for it back (true) lets the
    // browser restore the context, with every GL object gone.
    emscripten_set_webglcontextlost_callback(def.canvasSelector.c_str(), this, EM_FALSE,
                                             [](int, const void*, void*) -> EM_BOOL { return EM_TRUE; });
    emscripten_set_webglcontextrestored_callback(def.canvasSelector.c_str(), this, EM_FALSE,
                                                 [](int, const void*, void* self) -> EM_BOOL {
                                                   static_cast<State*>(self)->restored = true;
                                                   return EM_TRUE;
                                                 });
  }
  ~State() {
    emscripten_set_webglcontextlost_callback(def.canvasSelector.c_str(), nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(def.canvasSelector.c_str(), nullptr, EM_FALSE, nullptr);
    canvas.reset();
    emscripten_webgl_destroy_context(context);
  }
  // False while the context is lost; after a restore the canvas's GL objects are made anew.
  bool CanDraw() {
    if (emscripten_is_webgl_context_lost(context)) return false;
    if (restored) {
      restored = false;
      emscripten_webgl_make_context_current(context);
      canvas->Forget();
      canvas = std::make_unique<WebCanvas>(def.fontDirs);
      change.Invalidate();  // the canvas lost its picture with the context
    }
    return true;
  }
  // Whether drawing the frame would change the canvas: its picture, the canvas's size, or text
  // drawn before the fonts were ready.
  bool NeedsDraw() const {
    return change.Changed(frame) || layout.canvasWidth != drawnCanvas.x || layout.canvasHeight != drawnCanvas.y ||
           !(layout.viewport == drawnField) || (!drawnWithText && canvas->TextReady());
  }
  void Draw() {
    canvas->Draw(frame, layout);
    change.Drawn(frame);
    drawnCanvas = {layout.canvasWidth, layout.canvasHeight};
    drawnField = layout.viewport;
    drawnWithText = canvas->TextReady();
  }

  WebFrontEndDef def;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context;
  CanvasLayout layout;
  WebInput input;
  PageEvents events;
  PageMirror mirror;
  std::unique_ptr<WebCanvas> canvas;
  Engine::RenderFrame frame;
  bool firstFrameMarked = false;
  bool restored = false;
  bool presented = false;
  // What the canvas shows now (the drawing buffer is kept between frames).
  ScreenChange change;
  struct {
    int x = 0, y = 0;
  } drawnCanvas;
  PixelRect drawnField;
  bool drawnWithText = false;
};

WebFrontEnd::WebFrontEnd(Engine::World& world, WebFrontEndDef def)
    : state(std::make_unique<State>(world, std::move(def))) {}

WebFrontEnd::~WebFrontEnd() = default;

void WebFrontEnd::BeginFrame(Engine::World& world) {
  double box[4] = {0, 0, 0, 0};
  lawnslide_canvas_box(state->def.canvasSelector.c_str(), box);
  CanvasLayout layout = FitCanvas(box[2], box[3], emscripten_get_device_pixel_ratio(), state->def.aspect);
  if (layout.canvasWidth != state->layout.canvasWidth || layout.canvasHeight != state->layout.canvasHeight)
    emscripten_set_canvas_element_size(state->def.canvasSelector.c_str(), layout.canvasWidth, layout.canvasHeight);
  state->layout = layout;
  state->events.SetCanvasOrigin(box[0], box[1]);
  state->input.SetLayout(layout);
  world.App().screenWidth = layout.viewport.width;
  world.App().screenHeight = layout.viewport.height;
  state->mirror.BeforeFrame(world);
}

void WebFrontEnd::EndFrame(Engine::World& world) {
  CollectFrame(world, state->frame);
  state->presented = false;
  bool canDraw = state->CanDraw();  // first: a restored context must be drawn again
  bool changed = state->NeedsDraw();
  state->mirror.AfterFrame(world, state->layout, changed);  // the UI can only have changed with the picture
  if (!canDraw || !changed) return;
  state->Draw();
  state->presented = true;
  lawnslide_note_drawn();
  if (!state->firstFrameMarked && HasContent(state->frame) && state->canvas->TextReady()) {
    state->firstFrameMarked = true;
    EM_ASM({ performance.mark("lawnslide-first-frame"); });
  }
}

bool WebFrontEnd::Presented() const { return state->presented; }

void WebFrontEnd::SaveScreenshot(const std::filesystem::path& path) {
  if (!state->CanDraw()) throw std::runtime_error("cannot write " + path.string() + ": the WebGL context is lost");
  state->Draw();  // what was presented may be gone (read between frames, or never drawn)
  const PixelRect& field = state->layout.viewport;
  Engine::WritePngFile(path, {field.width, field.height, state->canvas->ReadField(state->layout)});
}

}  // namespace Frontend
