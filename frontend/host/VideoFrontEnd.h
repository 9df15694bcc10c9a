#pragma once
// What a video front end does around each frame of the shared frame loop (FrameLoop.h): the SDL
// window and the headless runner are the two; the loop itself is written once.
#include <filesystem>

namespace Engine {
class World;
}

namespace Frontend {

class IVideoFrontEnd {
 public:
  virtual ~IVideoFrontEnd() = default;
  // Before the world's frame: OS input into the world, the screen's size.
  virtual void BeginFrame(Engine::World& world) = 0;
  // After the world's frame: the snapshot drawn and shown.
  virtual void EndFrame(Engine::World& world) = 0;
  // The player closed the window (the world's own quit request is the loop's business).
  virtual bool CloseRequested() const = 0;
  // Writes the last drawn picture as PNG; throws std::runtime_error naming the file.
  virtual void SaveScreenshot(const std::filesystem::path& path) = 0;
};

}  // namespace Frontend
