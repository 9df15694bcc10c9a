/*
 * Checks raw JSON text in one pass, without building any value, and reports a broken limit as the
 * same error type the parser throws. A fixed tag in that error's message lets the short reason be
 * cut back out later.
 */
#include "engine/json/LimitedJson.h"

#include <spdlog/fmt/fmt.h>

namespace Engine {
namespace {

constexpr std::string_view kTag = "input limit - ";

nlohmann::json::parse_error LimitError(std::size_t byte, const std::string& reason) {
  return nlohmann::json::parse_error::create(101, byte, std::string(kTag) + reason, nullptr);
}

}  // namespace

std::optional<nlohmann::json::parse_error> JsonLimitError(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes)
    return LimitError(limits.maxBytes + 1, fmt::format("JSON text larger than {} bytes", limits.maxBytes));
  std::size_t depth = 0;
  bool inString = false, escaped = false;
  // Brackets inside a string do not nest, so the scan tracks quotes, and an escaped quote does not
  // end the string.
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[[" is refused at i = 2, reported as byte 3.
      if (++depth > limits.maxDepth)
        return LimitError(i + 1, fmt::format("JSON nested deeper than {} levels", limits.maxDepth));
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A stray closer at depth 0 is skipped, since the unsigned count would wrap; rejecting it is
      // left to the parser.
      --depth;
    }
  }
  return std::nullopt;
}

std::string JsonLimitReason(const nlohmann::json::parse_error& error) {
  std::string_view message = error.what();
  auto at = message.find(kTag);
  return std::string(at == std::string_view::npos ? message : message.substr(at + kTag.size()));
}

}  // namespace Engine
