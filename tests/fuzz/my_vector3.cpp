// MyVector3's text form "x,y,z" and its JSON record form, as read from stored data. The first
// byte picks the form. Text: TryParse says yes exactly when Parse reads three parts, a failing
// Parse throws std::invalid_argument only, and a parsed vector's own text reads back to it (each
// part within its three decimals). JSON: a record that reads writes and reads back the same.
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "game/foundation/extensions/MyVector3.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using CoreScripts::BaseScripts::MyVector3;

int Commas(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), ',')); }

// Three decimals, of at most seven significant digits.
bool Close(float read, float written) {
  if (std::isnan(written)) return std::isnan(read);
  if (std::isinf(written)) return read == written;
  return std::fabs(read - written) <= 0.0005f + 1e-6f * std::fabs(written);
}

void Text(const std::string& text) {
  bool fits = MyVector3::TryParse(text);
  std::optional<MyVector3> parsed;
  try {
    parsed = MyVector3::Parse(text);
  } catch (const std::invalid_argument&) {
  }
  FUZZ_CHECK(!fits || (parsed && Commas(text) == 2));
  if (Commas(text) == 2) FUZZ_CHECK(fits == parsed.has_value());
  if (!parsed) return;
  std::string written = parsed->ToString();
  FUZZ_CHECK(MyVector3::TryParse(written));
  MyVector3 again = MyVector3::Parse(written);
  FUZZ_CHECK(Close(again.x, parsed->x) && Close(again.y, parsed->y) && Close(again.z, parsed->z));
}

void Record(const std::string& text) {
  MyVector3 read;
  try {
    read = Engine::JsonUtility::FromJson<MyVector3>(text);
  } catch (const Engine::JsonError&) {
    return;
  }
  MyVector3 again = Engine::JsonUtility::FromJson<MyVector3>(Engine::JsonUtility::ToJson(read));
  FUZZ_CHECK((again.x == read.x || (std::isnan(again.x) && std::isnan(read.x))) &&
             (again.y == read.y || (std::isnan(again.y) && std::isnan(read.y))) &&
             (again.z == read.z || (std::isnan(again.z) && std::isnan(read.z))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  if (size == 0) return 0;
  std::string text(Fuzz::Text(data + 1, size - 1));
  if (data[0] % 2 == 0)
    Text(text);
  else
    Record(text);
  return 0;
}
