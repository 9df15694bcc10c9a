#pragma once
// What a video front end does around each frame of the shared frame loop (FrameLoop.h): the SDL
// window, the browser's canvas and the headless runner are the three; the loop is written once.
#include <chrono>
#include <filesystem>
#include <thread>

namespace Engine {
class World;
}

namespace Frontend {

class IVideoFrontEnd {
 public:
  virtual ~IVideoFrontEnd() = default;
  // Before the world's frame: OS input into the world, the screen's size.
  virtual void BeginFrame(Engine::World& world) = 0;
  // After the world's frame: the snapshot drawn and shown, if it shows anything new.
  virtual void EndFrame(Engine::World& world) = 0;
  // Whether the last EndFrame put a new picture on screen; false while the screen is still.
  virtual bool Presented() const { return true; }
  // Waits up to `seconds` for the next frame while the screen is still. A front end with input of
  // its own returns as soon as some arrives, so the frame that answers it runs at once.
  virtual void WaitForInput(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
  // The player closed the window (the world's own quit request is the loop's business).
  virtual bool CloseRequested() const = 0;
  // Writes the last drawn picture as PNG; throws std::runtime_error naming the file.
  virtual void SaveScreenshot(const std::filesystem::path& path) = 0;
};

}  // namespace Frontend
