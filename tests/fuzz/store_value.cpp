// The encrypted store's value decoder: Base64 → DES-CBC → UTF-16LE → text → typed value.
// The first byte picks the layer the rest of the input enters at:
//   0: the stored Base64 text itself (almost always refused at the Base64 or padding step),
//   1: the deciphered bytes (enciphered here first, so the UTF-16 reader sees them),
//   2: the deciphered text, read as int, float and bool.
// Whatever decodes must encode back to what was decoded.
#include <cmath>

#include "game/save/storage/StoreCipher.h"
#include "game/save/storage/ValueText.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace Cipher = CoreScripts::Saves::StoreCipher;
namespace Values = CoreScripts::Saves::ValueText;
using CoreScripts::Saves::CipherError;

namespace {

// Any key and vector will do: the decoder's paths do not depend on their values.
const CoreScripts::Saves::DesBlock kKey = {0x6c, 0x61, 0x77, 0x6e, 0x73, 0x6c, 0x69, 0x64};
const CoreScripts::Saves::DesBlock kIv = {0x65, 0x66, 0x75, 0x7a, 0x7a, 0x69, 0x76, 0x21};

void ReadValues(std::string_view text) {
  if (auto i = Values::ParseInt(text)) FUZZ_CHECK(Values::ParseInt(Values::FormatInt(*i)) == *i);
  if (auto f = Values::ParseFloat(text)) {
    auto back = Values::ParseFloat(Values::FormatFloat(*f));
    FUZZ_CHECK(back.has_value());
    // Seven significant digits keep every float within a rounding step; NaN stays NaN.
    if (std::isnan(*f))
      FUZZ_CHECK(std::isnan(*back));
    else if (std::isinf(*f))
      FUZZ_CHECK(*back == *f);
    else
      FUZZ_CHECK(std::fabs(*back - *f) <= std::fabs(*f) * 1e-6f + 1e-38f);
  }
  if (auto b = Values::ParseBool(text)) FUZZ_CHECK(Values::ParseBool(Values::FormatBool(*b)) == *b);
}

std::optional<std::string> Decode(std::string_view stored) {
  try {
    return Cipher::Utf16LeToUtf8(Cipher::DesCbcDecrypt(Cipher::Base64Decode(stored), kKey, kIv));
  } catch (const CipherError&) {
    return std::nullopt;
  }
}

std::string Encode(std::string_view text) {
  return Cipher::Base64Encode(Cipher::DesCbcEncrypt(Cipher::Utf8ToUtf16Le(text), kKey, kIv));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view rest = Fuzz::Text(data + 1, size - 1);
  std::optional<std::string> text;
  switch (data[0] % 3) {
    case 0:
      text = Decode(rest);
      break;
    case 1:
      text = Decode(Cipher::Base64Encode(Cipher::DesCbcEncrypt(rest, kKey, kIv)));
      if (text) FUZZ_CHECK(Cipher::Utf8ToUtf16Le(*text) == rest);
      break;
    default:
      text = std::string(rest);
      break;
  }
  if (!text) return 0;
  ReadValues(*text);
  try {
    FUZZ_CHECK(Decode(Encode(*text)) == *text);
  } catch (const std::invalid_argument&) {
    FUZZ_CHECK(data[0] % 3 == 2);  // only raw input may be other than UTF-8
  }
  return 0;
}
