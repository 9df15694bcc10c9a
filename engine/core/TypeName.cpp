#include "engine/core/TypeName.h"

namespace Engine::detail {

std::string DottedTypeName(std::string_view raw) {
  // Drop template arguments' noise such as "class " or "struct " and turn "::" into ".".
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw.compare(i, 2, "::") == 0) {
      out.push_back('.');
      ++i;
    } else {
      out.push_back(raw[i]);
    }
  }
  return out;
}

}  // namespace Engine::detail
