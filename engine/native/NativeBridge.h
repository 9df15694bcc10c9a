#pragma once
// The bridge to native code. Native classes (the desktop stand-ins of the phone's native side)
// register static methods by class and method name; game code calls them by name and gets text
// back. The native side answers with messages to live objects by name, delivered on the main
// thread at the start of a later frame to every MessageReceiver component of that object.
//
// A call to a class or method nobody registered does nothing and returns "" (false), with a
// warning; a message to a missing object or method is dropped with a warning.
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/native/MessageReceiver.h"
#include "engine/native/NativeArg.h"

namespace Engine {

class World;

class NativeClass {
 public:
  using Method = std::function<std::string(const NativeArgs&)>;
  using VoidMethod = std::function<void(const NativeArgs&)>;

  NativeClass& AddStatic(const std::string& name, Method method);
  NativeClass& AddStaticVoid(const std::string& name, VoidMethod method);
  bool HasStatic(const std::string& name) const { return methods.contains(name); }
  // nullopt when there is no such method.
  std::optional<std::string> Call(const std::string& name, const NativeArgs& args) const;

 private:
  std::map<std::string, Method> methods;
};

// Per-world registry and message queue.
class NativeRegistry {
 public:
  explicit NativeRegistry(World& world);
  ~NativeRegistry();
  NativeRegistry(const NativeRegistry&) = delete;
  NativeRegistry& operator=(const NativeRegistry&) = delete;

  // The class of that name, created empty on first use.
  NativeClass& RegisterClass(const std::string& className);
  void UnregisterClass(const std::string& className);
  bool HasClass(const std::string& className) const { return classes.contains(className); }

  // Main thread. nullopt (and a warning) when the class or method is unknown.
  std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                        const NativeArgs& args);

  // Any thread: queues the message for the next frame.
  void SendMessage(std::string objectName, std::string methodName, std::string argument);
  std::size_t QueuedCount() const;
  // Delivers what was queued before this call; the frame hook runs it.
  void DeliverQueued();

 private:
  struct Message {
    std::string objectName;
    std::string methodName;
    std::string argument;
  };
  void Deliver(const Message& message);
  World& world;
  SubscriptionId hook = 0;
  std::map<std::string, NativeClass> classes;
  mutable std::mutex queueLock;
  std::vector<Message> queue;
};

// Static facade on the current world's registry.
class NativeBridge {
 public:
  using Args = std::initializer_list<NativeArg>;
  static NativeClass& RegisterClass(const std::string& className);
  static void CallStatic(const std::string& className, const std::string& method, Args args = {});
  static std::string CallStaticString(const std::string& className, const std::string& method, Args args = {});
  static bool CallStaticBool(const std::string& className, const std::string& method, Args args = {});
  // From the main thread; other threads hold the registry and call its SendMessage.
  static void SendMessage(const std::string& objectName, const std::string& methodName, const std::string& argument);
};

}  // namespace Engine
