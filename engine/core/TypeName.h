#pragma once
// FullTypeName<T>(): the dotted namespace + class name of T ("GameLogic.LevelLogic.LevelLogicSettings"),
// taken from the compiler's own spelling of the type so it never drifts from the code.
#include <string>
#include <string_view>

namespace Engine {
namespace detail {

template <class T>
constexpr std::string_view RawTypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  auto start = name.find(marker) + marker.size();
  auto end = name.find_first_of(";]", start);
  return name.substr(start, end - start);
}

std::string DottedTypeName(std::string_view raw);

}  // namespace detail

template <class T>
const std::string& FullTypeName() {
  static const std::string name = detail::DottedTypeName(detail::RawTypeName<T>());
  return name;
}

// The class name alone, without namespaces ("LevelLogicSettings").
template <class T>
const std::string& ShortTypeName() {
  static const std::string name = [] {
    const std::string& full = FullTypeName<T>();
    auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
  }();
  return name;
}

}  // namespace Engine
