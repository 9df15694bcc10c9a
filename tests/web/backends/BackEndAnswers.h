#pragma once
// What one build's back ends write for the fixed inputs: {"stored": the ciphered stored values,
// "texts": the text rules' answers}; the other build checks it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Testing::BackEndAnswers {

nlohmann::json WriteAll();

// Everything in `written` that does not decipher or answers differently, one line each; a
// malformed document is one fault.
std::vector<std::string> Faults(const nlohmann::json& written);

}  // namespace Testing::BackEndAnswers
