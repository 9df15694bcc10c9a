#pragma once
// The C++ half of forge-bytes.js: a result the last forge call kept on the JavaScript side.
#include <string>
#include <string_view>

namespace Engine::Crypto::Browser {

// Copies out the `length` bytes the last call kept; a negative length (the call failed) throws
// CipherError with `what`.
std::string TakeKept(int length, const char* what);

// A byte count as the JavaScript side takes it.
inline int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

}  // namespace Engine::Crypto::Browser
