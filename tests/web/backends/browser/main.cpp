// The browser half of the back-end round trip: checks what the desktop wrote (handed to the page as
// window.lawnslideDesktopWritten) and writes the same values and answers with the browser's back ends.
// The answer lands in window.lawnslideRoundTrip = {written, faults, userLocale} for the test to read.
#include <emscripten.h>

#include <string>

#include "engine/device/UserLocale.h"
#include "tests/web/backends/BackEndAnswers.h"

// clang-format off
EM_JS(int, lawnslide_desktop_written_size, (), {
  var text = window.lawnslideDesktopWritten || "";
  return lengthBytesUTF8(text);
});

EM_JS(void, lawnslide_desktop_written, (char* out, int size),
      { stringToUTF8(window.lawnslideDesktopWritten || "", out, size); });

EM_JS(void, lawnslide_publish, (const char* answer), { window.lawnslideRoundTrip = JSON.parse(UTF8ToString(answer)); });
// clang-format on

namespace {

std::string DesktopWritten() {
  int size = lawnslide_desktop_written_size();
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  lawnslide_desktop_written(text.data(), size + 1);
  text.resize(static_cast<std::size_t>(size));
  return text;
}

}  // namespace

int main() {
  nlohmann::json answer;
  try {
    answer["written"] = Testing::BackEndAnswers::WriteAll();
    answer["userLocale"] = Engine::UserLocale(Engine::LocaleUse::Messages);
    std::string desktop = DesktopWritten();
    answer["faults"] = desktop.empty()
                           ? nlohmann::json::array({"the page was given nothing the desktop wrote"})
                           : nlohmann::json(Testing::BackEndAnswers::Faults(nlohmann::json::parse(desktop)));
  } catch (const std::exception& e) {
    answer["faults"] = nlohmann::json::array({std::string("the round trip stopped: ") + e.what()});
  }
  lawnslide_publish(answer.dump().c_str());
  return 0;
}
