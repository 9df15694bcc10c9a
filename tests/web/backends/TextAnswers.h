#pragma once
// The text rules each build's back ends answer: case mapping by language and the decimal mark of
// a locale. The browser's answers must be the desktop's, or a screen reads differently there.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Testing::TextAnswers {

// The answers for fixed texts and locales.
nlohmann::json WriteAll();

// Where `written` (another build's WriteAll) answers differently from this build, one line each.
std::vector<std::string> Faults(const nlohmann::json& written);

}  // namespace Testing::TextAnswers
