#pragma once
// Opening a web address with the platform (the desktop's browser). The engine cannot start a
// browser by itself: the application installs how (SetHandler) when it starts. Until then, and
// for anything that is not an http:// or https:// address, nothing is opened and a warning says
// why. A per-world service; the static OpenURL talks to the current world's.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class UrlOpener {
 public:
  // Opens the address; false when it was not opened.
  using Handler = std::function<bool(const std::string& url)>;

  void SetHandler(Handler value) { handler = std::move(value); }
  bool HasHandler() const { return static_cast<bool>(handler); }
  bool Open(const std::string& url) const;

  static bool OpenURL(const std::string& url);
  // Whether the address starts with http:// or https:// (any letter case) and names more.
  static bool IsWebAddress(std::string_view url);

 private:
  Handler handler;
};

}  // namespace Engine
