#pragma once
// Every kind of ciphered value the game stores, made from fixed inputs by whichever crypto back
// end this program was built with: the desktop's (nettle) or the browser's (node-forge). One build
// writes, the other checks, so a save made in either deciphers in the other.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Testing::StoredValues {

// The fixed inputs, written as the game writes them.
nlohmann::json WriteAll();

// What in `written` (another build's WriteAll) does not read back to the fixed inputs, one line
// each; empty when everything does.
std::vector<std::string> Faults(const nlohmann::json& written);

}  // namespace Testing::StoredValues
