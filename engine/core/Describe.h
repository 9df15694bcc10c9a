#pragma once
// Human-readable names of objects and types for log lines.
#include <string>
#include <typeinfo>

namespace Engine {

class Object;

std::string DemangledName(const std::type_info& type);
// "ObjectName (TypeName)" for components, the name for other objects, "<destroyed>" for null.
std::string Describe(const Object* object);

}  // namespace Engine
