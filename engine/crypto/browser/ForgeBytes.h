#pragma once
// The C++ half of forge-bytes.js: a result the last forge call kept on the JavaScript side.
#include <string>

namespace Engine::Crypto::Browser {

// Copies out the `length` bytes the last call kept; a negative length (the call failed) throws
// CipherError with `what`.
std::string TakeKept(int length, const char* what);

}  // namespace Engine::Crypto::Browser
