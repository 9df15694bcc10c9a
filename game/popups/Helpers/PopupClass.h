#pragma once
// PopupClass: a popup class as a value, so type-erased code (the controller, the queue, the
// template registry) can ask "is this popup exactly of class T?" and "is it T or derived from T?"
// without knowing T at compile time.
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/TypeName.h"

namespace PopupSystemAsset::Core::Scripts {
class BasePopup;
}

namespace PopupSystemAsset::Core::Scripts::Helpers {

template <class T>
concept PopupClassType = std::is_base_of_v<BasePopup, T>;

class PopupClass {
 public:
  template <class T>
  static const PopupClass& Of() {
    static const PopupClass value(typeid(T), Engine::FullTypeName<T>(), &ThrowPointer<T>, &CatchAs<T>);
    return value;
  }

  // The class of a live popup object (its most derived class).
  static bool IsExactly(const BasePopup& popup, const PopupClass& type);

  std::type_index Type() const { return type; }
  // Namespace-qualified, dotted ("WinPopup", "Tests.SmallPopup").
  const std::string& FullName() const { return fullName; }

  bool operator==(const PopupClass& other) const { return type == other.type; }
  // Whether this class is `base` or derives from it (publicly).
  bool IsKindOf(const PopupClass& base) const { return base.catchAs(throwPointer); }

 private:
  using Thrower = void (*)();
  using Catcher = bool (*)(Thrower);
  PopupClass(const std::type_info& info, std::string name, Thrower thrower, Catcher catcher)
      : type(info), fullName(std::move(name)), throwPointer(thrower), catchAs(catcher) {}

  // The language's own derived-to-base test: a thrown U* is caught by a handler for T* exactly
  // when U is T or publicly derives from it. It runs only when a popup is queued.
  template <class U>
  [[noreturn]] static void ThrowPointer() {
    throw static_cast<U*>(nullptr);
  }
  template <class T>
  static bool CatchAs(Thrower thrower) {
    try {
      thrower();
    } catch (T*) {
      return true;
    } catch (...) {
    }
    return false;
  }

  std::type_index type;
  std::string fullName;
  Thrower throwPointer;
  Catcher catchAs;
};

}  // namespace PopupSystemAsset::Core::Scripts::Helpers
