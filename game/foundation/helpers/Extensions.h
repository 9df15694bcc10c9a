#pragma once
// Small extension operations on components, integers, lists, objects, transforms, events and
// vectors.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/Random.h"
#include "game/foundation/events/EventConcrete.h"

namespace Kestrova::Helpers::Extensions {

class ExtensionsComponent {
 public:
  template <class T>
  using Copier = std::function<T*(T& original, Engine::GameObject* parent)>;

  // Element index of the active T components on self's object and below, in hierarchy order
  // (cachedChildren is filled on the first call). Past the end, copies of element 0 are made
  // under element 0's parent until index exists; the last copy is returned. Our engine copies
  // objects through their recipes, so copy says how one more element is made.
  template <class T>
  static T* GetChildOrClone(const Engine::Component& self, int index, std::optional<std::vector<T*>>& cachedChildren,
                            const Copier<T>& copy) {
    if (!cachedChildren) cachedChildren = self.gameObject().GetComponentsInChildren<T>();
    std::vector<T*>& list = *cachedChildren;
    if (index < 0 || list.empty()) return nullptr;
    if (index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
    Engine::GameObject* parent = list[0]->gameObject().ParentObject();
    while (static_cast<int>(list.size()) <= index) {
      T* made = copy(*list[0], parent);
      if (!made) throw std::runtime_error("GetChildOrClone: the copy of the first element failed");
      list.push_back(made);
    }
    return list.back();
  }
};

class ExtensionsInt {
 public:
  // From 0 to period − 1 for a positive period, also for a negative self. Worked in 64 bits, so
  // values near the int range do not wrap. A period of 0 is an error.
  static int Mod(int self, int period) {
    if (period == 0) throw std::domain_error("Mod by a period of 0");
    long long p = period;
    return static_cast<int>(((self % p) + p) % p);
  }
};

class ExtensionsList {
 public:
  template <class T>
  static T GetRandom(const std::vector<T>& self) {
    return self.empty() ? T{} : self[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(self.size())))];
  }
  // Every position swaps with one drawn from the whole list.
  template <class T>
  static void Shuffle(std::vector<T>& self) {
    int count = static_cast<int>(self.size());
    for (int i = 0; i < count; ++i) {
      int j = Engine::Random::Range(0, count);
      std::swap(self[static_cast<std::size_t>(i)], self[static_cast<std::size_t>(j)]);
    }
  }
};

class ExtensionsObject {
 public:
  // Coin(3) with postfix 4 becomes Coin(4); with an empty postfix, Coin.
  static void SetNamePostfix(Engine::Object& self, const std::string& postfix) {
    std::string name = self.GetName();
    auto open = name.rfind('(');
    if (name.ends_with(")") && open != std::string::npos && open > 0) name = name.substr(0, open);
    if (!postfix.empty()) name = name + "(" + postfix + ")";
    self.SetName(name);
  }
};

class ExtensionsTransform {
 public:
  // The T on the child that name designates (a child's name or a path "a/b"), or null.
  template <class T>
  static T* Find(const Engine::Transform& self, const std::string& name) {
    Engine::Transform* child = self.Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
  }
};

class ExtensionsEvent {
 public:
  // Subscribes call (when self is present), then calls it once at once with the initial values
  // (when call is present). Returns the subscription, 0 without an event.
  template <class... Args>
  static Engine::SubscriptionId AddListener(Events::EventConcrete<Args...>* self,
                                            std::type_identity_t<std::function<void(Args...)>> call,
                                            std::type_identity_t<Args>... initial) {
    Engine::SubscriptionId id = 0;
    if (self) id = self->AddListener(call);
    if (call) call(initial...);
    return id;
  }
};

class ExtensionsVector {
 public:
  static Engine::Vector2 RotateTowards(Engine::Vector2 self, Engine::Vector2 target, float maxRadiansDelta,
                                       float maxMagnitudeDelta) {
    constexpr float pi = std::numbers::pi_v<float>;
    float a = std::atan2(self.y, self.x);
    float d = std::atan2(target.y, target.x) - a;
    if (d > pi) d -= 2 * pi;
    if (d < -pi) d += 2 * pi;
    d = std::clamp(d, -maxRadiansDelta, maxRadiansDelta);
    float m = self.Magnitude();
    float grow = std::clamp(target.Magnitude() - m, -maxMagnitudeDelta, maxMagnitudeDelta);
    return Engine::Vector2(std::cos(a + d), std::sin(a + d)) * (m + grow);
  }

  static Engine::Vector3 Div(Engine::Vector3 self, Engine::Vector3 other) {
    return {self.x / other.x, self.y / other.y, self.z / other.z};
  }
  static Engine::Vector3 Div(Engine::Vector3 self, Engine::Vector3Int other) {
    return Div(self,
               Engine::Vector3(static_cast<float>(other.x), static_cast<float>(other.y), static_cast<float>(other.z)));
  }

  static Engine::Vector2 SubX(Engine::Vector2 self, float v) { return {v, self.y}; }
  static Engine::Vector2 SubY(Engine::Vector2 self, float v) { return {self.x, v}; }
  static Engine::Vector3 SubZ(Engine::Vector2 self, float z) { return {self.x, self.y, z}; }
  static Engine::Vector3 SubX(Engine::Vector3 self, float v) { return {v, self.y, self.z}; }
  static Engine::Vector3 SubY(Engine::Vector3 self, float v) { return {self.x, v, self.z}; }
  static Engine::Vector3 SubZ(Engine::Vector3 self, float v) { return {self.x, self.y, v}; }

  static float ManhattanDistance(Engine::Vector2 a, Engine::Vector2 b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y);
  }
  static float ManhattanDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
  }
  static float ManhattanDistance(Engine::Color a, Engine::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a);
  }
};

}  // namespace Kestrova::Helpers::Extensions
