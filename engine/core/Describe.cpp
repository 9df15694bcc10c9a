/*
 * Builds log names from run-time type information, falling back to the raw type name when
 * demangling fails.
 */
#include "engine/core/Describe.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Component.h"

namespace Engine {

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string Describe(const Object* object) {
  if (!object) return "<destroyed>";
  if (auto* component = dynamic_cast<const Component*>(object))
    return component->gameObject().GetName() + " (" + DemangledName(typeid(*component)) + ")";
  return object->GetName();
}

}  // namespace Engine
