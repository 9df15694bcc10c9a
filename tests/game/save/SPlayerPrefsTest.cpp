/*
 * Tests the enciphered preferences layer from both sides: values written through SPlayerPrefs are
 * inspected in the plain store beneath it, and raw text planted there is read back through
 * SPlayerPrefs. A logical key becomes an MD5 name, and a value becomes Base64 of DES-CBC over
 * UTF-16LE text, with key, vector and salt coming from StoreSecrets::Current(). The fixture hashes
 * keys the same way, so it finds an entry under the secrets it was written with. The stored format
 * is checked twice, by a decipher written out here and by the openssl command.
 */
#include <gtest/gtest.h>
#include <nettle/des.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <locale>
#include <regex>

#include "engine/prefs/PrefsStore.h"
#include "game/save/storage/SPlayerPrefs.h"
#include "game/save/storage/StoreCipher.h"
#include "game/save/storage/StoreSecrets.h"
#include "tests/support/TestWorld.h"

namespace {

using CoreScripts::Saves::SPlayerPrefs;
using CoreScripts::Saves::StoreSecrets;
using Engine::PlayerPrefs;

// Comma as the decimal mark for C++ streams and, where such a locale is installed, for C too.
class CommaDecimalLocale {
 public:
  // The locale takes ownership of the new facet. A locale combined from a facet object has no
  // name, so std::locale::global leaves the C locale alone, and the C side needs its own setlocale
  // call below.
  CommaDecimalLocale() : previousCpp(std::locale::global(std::locale(std::locale::classic(), new Comma))) {
    // Copied into a string because a later setlocale call may overwrite the buffer this pointer
    // refers to.
    previousC = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE"})
      if (std::setlocale(LC_ALL, name)) break;
  }
  ~CommaDecimalLocale() {
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previousCpp);
  }

 private:
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
  };
  std::locale previousCpp;
  std::string previousC;
};

class SPlayerPrefsTest : public ::testing::Test {
 protected:
  Testing::TestWorld t;
  // The raw stored value of a logical key, as the plain store holds it.
  std::string Stored(const std::string& key) { return PlayerPrefs::GetString(SPlayerPrefs::Md5(key)); }
  void StoreRaw(const std::string& key, const std::string& raw) { PlayerPrefs::SetString(SPlayerPrefs::Md5(key), raw); }
};

TEST_F(SPlayerPrefsTest, TypedValuesReadBackAndBadOnesGiveTheDefault) {
  SPlayerPrefs::SetInt("int", -5);
  EXPECT_EQ(SPlayerPrefs::GetInt("int", 1), -5);
  SPlayerPrefs::SetString("text", "grass · трава");
  EXPECT_EQ(SPlayerPrefs::GetString("text"), "grass · трава");
  SPlayerPrefs::SetBool("flag", true);
  EXPECT_EQ(SPlayerPrefs::Decrypt(Stored("flag")), "True");
  SPlayerPrefs::SetBool("flag", false);
  EXPECT_EQ(SPlayerPrefs::Decrypt(Stored("flag")), "False");

  struct Case {
    const char* stored;  // the enciphered text
    int asInt;
    float asFloat;
    bool asBool;
  };
  // The defaults asked for are 1, 1.0f and true, so those values in a row can mean that the text
  // was refused. "1,234.5" is no int and gives 1, but as a float the comma groups thousands and
  // gives 1234.5. "2147483648" is one past the largest int, so GetInt gives 1 while GetFloat holds
  // it exactly.
  const Case cases[] = {
      {" -5 ", -5, -5.0f, true},     {"+7", 7, 7.0f, true},
      {"1,234.5", 1, 1234.5f, true}, {"1.5E-03", 1, 0.0015f, true},
      {"true", 1, 1.0f, true},       {" TRUE\n", 1, 1.0f, true},
      {"False", 1, 1.0f, false},     {"2147483648", 1, 2147483648.0f, true},
      {"", 1, 1.0f, true},
  };
  for (const Case& c : cases) {
    StoreRaw("k", SPlayerPrefs::Encrypt(c.stored));
    EXPECT_EQ(SPlayerPrefs::GetInt("k", 1), c.asInt) << c.stored;
    EXPECT_EQ(SPlayerPrefs::GetFloat("k", 1.0f), c.asFloat) << c.stored;
    EXPECT_EQ(SPlayerPrefs::GetBool("k", true), c.asBool) << c.stored;
  }
}

TEST_F(SPlayerPrefsTest, FloatsAreWrittenWithAFullStopUnderACommaLocale) {
  CommaDecimalLocale comma;
  SPlayerPrefs::SetFloat("volume", 0.5f);
  EXPECT_EQ(SPlayerPrefs::Decrypt(Stored("volume")), "0.5");
  EXPECT_EQ(SPlayerPrefs::GetFloat("volume", 1.0f), 0.5f);
  // Seven significant digits are kept, so 1.2345678 rounds to 1.234568 before the exponent.
  SPlayerPrefs::SetFloat("big", 12345678.0f);
  EXPECT_EQ(SPlayerPrefs::Decrypt(Stored("big")), "1.234568E+07");
  SPlayerPrefs::SetFloat("small", 0.00001f);
  EXPECT_EQ(SPlayerPrefs::Decrypt(Stored("small")), "1E-05");
  EXPECT_EQ(SPlayerPrefs::GetFloat("small"), 0.00001f);
}

TEST_F(SPlayerPrefsTest, UndecipherableStoredValuesGiveTheDefault) {
  std::string good = SPlayerPrefs::Encrypt("42");
  // "42" is 4 bytes of UTF-16, padded to one 8-byte block, which makes 12 Base64 characters.
  // Dropping the first 4 leaves 8 well-formed characters that stand for 5 bytes, so that entry
  // passes Base64 and fails on the block size.
  const std::string raws[] = {
      "not Base64!",                          // outside the alphabet
      good.substr(0, good.size() - 1),        // wrong padding: one character short
      good + "==",                            // padding after a whole group
      "QUJD",                                 // Base64, but not whole DES blocks
      SPlayerPrefs::Encrypt("42").substr(4),  // whole groups, broken blocks
      "",                                     // present but empty
  };
  for (const std::string& raw : raws) {
    StoreRaw("k", raw);
    EXPECT_EQ(SPlayerPrefs::GetInt("k", 9), 9) << raw;
    EXPECT_EQ(SPlayerPrefs::GetString("k", "dflt"), "dflt") << raw;
  }
  PlayerPrefs::SetInt(SPlayerPrefs::Md5("k"), 42);  // another type in the plain store
  EXPECT_EQ(SPlayerPrefs::GetInt("k", 9), 9);
  EXPECT_EQ(SPlayerPrefs::GetInt("absent", 3), 3);
}

TEST_F(SPlayerPrefsTest, KeyNamesAre32LowerHexAndDependOnTheDevice) {
  const std::regex hex32("[0-9a-f]{32}");
  for (const std::string& key : {std::string(), std::string("Data"), std::string(5000, 'x')})
    EXPECT_TRUE(std::regex_match(SPlayerPrefs::Md5(key), hex32)) << key.size();
  // An independent MD5 of the concatenation (RFC 1321 test vector for "abc").
  auto& secrets = StoreSecrets::Current();
  // The name is the MD5 of key, secret and device identifier in that order: "a" + "b" + "c" gives
  // "abc".
  secrets.SecretKey = "b";
  secrets.DeviceIdentifier = "c";
  EXPECT_EQ(SPlayerPrefs::Md5("a"), "900150983cd24fb0d6963f7d28e17f72");

  secrets.SecretKey = "tornel.quibbish";
  secrets.DeviceIdentifier = "device-one";
  SPlayerPrefs::SetInt("Data", 1);
  secrets.DeviceIdentifier = "device-two";
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));  // a store copied to another device holds no save there
  EXPECT_EQ(SPlayerPrefs::GetInt("Data", 0), 0);
}

TEST_F(SPlayerPrefsTest, SecretsComeFromTheSettings) {
  Testing::TestWorld other;
  // The variables must be set before Current() is called. They are removed before the checks, so a
  // failed check can't leave them behind for later tests, and the values are in the object by
  // then.
  setenv("LAWNSLIDE_SAVE_SECRET", "another.salt", 1);
  setenv("LAWNSLIDE_SAVE_KEY", "0123456789abcdef", 1);
  auto& secrets = StoreSecrets::Current();
  unsetenv("LAWNSLIDE_SAVE_SECRET");
  unsetenv("LAWNSLIDE_SAVE_KEY");
  EXPECT_EQ(secrets.SecretKey, "another.salt");
  EXPECT_EQ(secrets.Key, (CoreScripts::Saves::DesBlock{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef}));
}

// Deciphers by hand: Base64 by table, DES block by block with the chaining done here.
std::string IndependentDecipher(const std::string& text, const StoreSecrets& secrets) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned bits = 0, buffer = 0;
  for (char c : text) {
    if (c == '=') break;
    // Each character adds 6 bits, and a byte is taken off the top once 8 are there. For "QUJD", Q
    // (16) and U (20) make 12 bits; shifting right by 4 gives 65, 'A', and 4 bits wait for the
    // next character. Older bits stay in the buffer, but the 0xff mask hides them.
    buffer = (buffer << 6) | static_cast<unsigned>(alphabet.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((buffer >> bits) & 0xff);
    }
  }
  des_ctx context;
  des_set_key(&context, secrets.Key.data());
  std::uint8_t chain[8];
  std::copy(secrets.InitializationVector.begin(), secrets.InitializationVector.end(), chain);
  std::string plain;
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    std::uint8_t block[8], out[8];
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.data() + at), 8, block);
    des_decrypt(&context, 8, out, block);
    for (int i = 0; i < 8; ++i) plain += static_cast<char>(out[i] ^ chain[i]);
    // CBC chains on the enciphered block, not on the plain one, so the input is kept here after
    // the XOR. The first block uses the initialization vector instead.
    std::copy_n(block, 8, chain);
  }
  // The last plain byte says how many padding bytes to drop, from 1 to 8. The text must therefore
  // hold at least one block.
  plain.resize(plain.size() - static_cast<std::uint8_t>(plain.back()));
  return plain;
}

std::string Hex(const CoreScripts::Saves::DesBlock& block) {
  std::string hex;
  char digits[3];
  for (auto byte : block) {
    std::snprintf(digits, sizeof digits, "%02x", byte);
    hex += digits;
  }
  return hex;
}

TEST_F(SPlayerPrefsTest, StoredValueIsStandardDesCbcOfUtf16Le) {
  const std::string text = "Level 7 · Ёж";
  // The explicit length keeps the embedded zero bytes, which would otherwise end the string. The
  // literal is split before the 7 because "\07" would be read as one octal escape. At 24 bytes the
  // text fills three blocks, so the padding is a whole fourth block.
  const std::string utf16le(
      "L\0e\0v\0e\0l\0 \0"
      "7\0 \0\xb7\0 \0\x01\x04\x36\x04",
      24);
  SPlayerPrefs::SetString("Data", text);
  const std::string stored = Stored("Data");
  EXPECT_EQ(stored.size() % 4, 0u);
  EXPECT_EQ(IndependentDecipher(stored, StoreSecrets::Current()), utf16le);

  // The openssl command, where it has DES (OpenSSL 3 keeps it in the legacy provider).
  Testing::TempDir dir;
  // The temporary stream closes at the end of this statement, so the file is complete before
  // openssl reads it.
  std::ofstream(dir.path() / "value.b64") << stored << "\n";
  const auto& secrets = StoreSecrets::Current();
  std::string command = "openssl enc -d -des-cbc -base64 -provider legacy -provider default -K " + Hex(secrets.Key) +
                        " -iv " + Hex(secrets.InitializationVector) + " -in " + (dir.path() / "value.b64").string() +
                        " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char chunk[256];
  while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
  // A nonzero status skips the rest, but the comparison with the decipher above has already been
  // made.
  if (pclose(pipe) != 0) GTEST_SKIP() << "no openssl with DES here; the hand-made decipher above passed";
  EXPECT_EQ(out, utf16le);
}

}  // namespace
