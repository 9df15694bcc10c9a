#pragma once
// Stored or received bytes that do not decode or decipher (bad Base64, wrong length, bad
// padding, a wrong key).
#include <stdexcept>

namespace Engine::Crypto {

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine::Crypto
