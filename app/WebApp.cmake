# The game for the browser: app/lawnslide built as lawnslide.js + lawnslide.wasm.
