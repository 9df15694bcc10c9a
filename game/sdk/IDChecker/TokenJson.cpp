#include "game/sdk/IDChecker/TokenJson.h"

#include "engine/core/Log.h"

namespace Kestrova::IDChecker {

namespace {

std::pair<std::size_t, std::size_t> LineAndColumn(const std::string& text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i + 1 < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// nlohmann's message without the "last read" part, which quotes the text.
std::string Reason(const nlohmann::json::parse_error& error) {
  std::string message = error.what();
  auto start = message.find(" - ");
  start = start == std::string::npos ? 0 : start + 3;
  auto end = message.find("; last read", start);
  return message.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

std::optional<nlohmann::json> ParseTokenObject(const std::string& text, std::string_view assetName) {
  try {
    nlohmann::json parsed = nlohmann::json::parse(text);
    if (parsed.is_object()) return parsed;
    Engine::Log::Error("{}: the configuration is not a JSON object", assetName);
  } catch (const nlohmann::json::parse_error& error) {
    auto [line, column] = LineAndColumn(text, error.byte);
    Engine::Log::Error("{}: the configuration is not valid JSON (line {}, column {}: {})", assetName, line, column,
                       Reason(error));
  } catch (const nlohmann::json::out_of_range&) {
    // A number too large for a double (1e400); the parser's message would quote it.
    Engine::Log::Error("{}: the configuration is not valid JSON (a number is out of range)", assetName);
  }
  return std::nullopt;
}

std::string TokenText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string TrimSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  auto begin = text.find_first_not_of(kSpace);
  if (begin == std::string_view::npos) return {};
  auto end = text.find_last_not_of(kSpace);
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace Kestrova::IDChecker
