#pragma once
// Object: what every engine thing (game object, component, asset) shares: a name, an id and a
// liveness flag that Ref<T> reads, so a handle to a destroyed object reads as null instead of
// touching freed memory.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

struct Liveness {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& GetName() const { return name; }
  virtual void SetName(std::string value) { name = std::move(value); }
  std::uint64_t InstanceId() const { return id; }
  bool IsAlive() const { return life->alive; }
  const std::shared_ptr<Liveness>& Life() const { return life; }

 protected:
  void MarkDestroyed() { life->alive = false; }

 private:
  std::shared_ptr<Liveness> life = std::make_shared<Liveness>();
  std::string name;
  std::uint64_t id;
};

// True for a live object; false for null and for a destroyed one.
inline bool IsLive(const Object* object) { return object && object->IsAlive(); }

// Weak handle to an Object. Reads as null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                                    // NOLINT
  Ref(T* object) : ptr(object), life(object ? LifeOf(object) : nullptr) {}  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : ptr(other.Raw()), life(other.LifeToken()) {}  // NOLINT

  T* Get() const { return (life && life->alive) ? ptr : nullptr; }
  T* operator->() const {
    T* object = Get();
    if (!object) throw std::logic_error("the object behind this reference has been destroyed or was never set");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  void Reset() {
    ptr = nullptr;
    life.reset();
  }

  // The pointer as stored, alive or not: for casts and comparisons only.
  T* Raw() const { return ptr; }
  const std::shared_ptr<Liveness>& LifeToken() const { return life; }

 private:
  static std::shared_ptr<Liveness> LifeOf(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return object->Life();
    } else {
      auto* base = dynamic_cast<Object*>(object);
      return base ? base->Life() : std::make_shared<Liveness>();
    }
  }
  T* ptr = nullptr;
  std::shared_ptr<Liveness> life;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace Engine
