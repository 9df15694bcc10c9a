/*
 * Carries calls and messages between the game and named native classes. Outgoing calls run at
 * once: the static functions turn their arguments into text and look up class and method in the
 * current world's registry. Incoming messages are only queued under a lock, then handed to the
 * target object's components when the input-phase hook runs. An unknown class, method or object is
 * logged as a warning instead of throwing.
 */
#include "engine/native/NativeBridge.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// Names come from the native side: keep a log line one line.
std::string Printable(const std::string& text) {
  std::string out = text;
  // The unsigned char parameter matters: iscntrl is undefined for negative values, which bytes of
  // 0x80 and up become where char is signed.
  std::replace_if(
      out.begin(), out.end(), [](unsigned char c) { return std::iscntrl(c); }, ' ');
  return out;
}

NativeArgs Texts(std::initializer_list<NativeArg> args) {
  NativeArgs texts;
  texts.reserve(args.size());
  for (const NativeArg& arg : args) texts.push_back(arg.Text());
  return texts;
}

}  // namespace

// Formatting as a float keeps 0.1f as "0.1"; widened to double first, it would read
// 0.10000000149011612.
NativeArg::NativeArg(float value) : text(fmt::format("{}", value)) {}
NativeArg::NativeArg(double value) : text(fmt::format("{}", value)) {}

NativeClass& NativeClass::AddStatic(const std::string& name, Method method) {
  // Adding a name again replaces the earlier method.
  methods[name] = std::move(method);
  return *this;
}

NativeClass& NativeClass::AddStaticVoid(const std::string& name, VoidMethod method) {
  // A void method answers with an empty string, so an empty optional from Call still means that no
  // such method exists.
  return AddStatic(name, [method = std::move(method)](const NativeArgs& args) {
    method(args);
    return std::string();
  });
}

std::optional<std::string> NativeClass::Call(const std::string& name, const NativeArgs& args) const {
  auto it = methods.find(name);
  if (it == methods.end()) return std::nullopt;
  return it->second(args);
}

NativeRegistry::NativeRegistry(World& world) : world(world) {
  hook = world.AddPhaseHook(FramePhase::Input, [this] { DeliverQueued(); });
}

// The hook captures this, so it must not outlive the registry.
NativeRegistry::~NativeRegistry() { world.RemovePhaseHook(FramePhase::Input, hook); }

// Creates the class on first use and returns the existing entry afterwards, so its methods can be
// added over several calls.
NativeClass& NativeRegistry::RegisterClass(const std::string& className) { return classes[className]; }

void NativeRegistry::UnregisterClass(const std::string& className) { classes.erase(className); }

std::optional<std::string> NativeRegistry::CallStatic(const std::string& className, const std::string& method,
                                                      const NativeArgs& args) {
  auto it = classes.find(className);
  if (it == classes.end()) {
    Log::Warning("Native class {} is not available; {} does nothing", className, method);
    return std::nullopt;
  }
  auto result = it->second.Call(method, args);
  if (!result) Log::Warning("Native class {} has no static method {}", className, method);
  return result;
}

void NativeRegistry::SendMessage(std::string objectName, std::string methodName, std::string argument) {
  std::lock_guard guard(queueLock);
  queue.push_back({std::move(objectName), std::move(methodName), std::move(argument)});
}

std::size_t NativeRegistry::QueuedCount() const {
  std::lock_guard guard(queueLock);
  return queue.size();
}

void NativeRegistry::DeliverQueued() {
  std::vector<Message> batch;
  {
    std::lock_guard guard(queueLock);
    // Swapping keeps the lock short and lets handlers run without it. A message sent by a handler
    // lands in the emptied queue and waits for the next drain, so this loop always works on a
    // fixed batch.
    batch.swap(queue);
  }
  for (const Message& message : batch) Deliver(message);
}

void NativeRegistry::Deliver(const Message& message) {
  // The name is resolved at delivery, not at sending, so the object need only exist by now.
  GameObject* target = world.Find(message.objectName);
  if (!target) {
    Log::Warning("Native message {} to {} dropped: no such object", Printable(message.methodName),
                 Printable(message.objectName));
    return;
  }
  bool handled = false;
  std::vector<Ref<Component>> components;
  // Handlers may change the component list, so the loop walks a snapshot of references and skips
  // those that have become empty.
  for (const auto& c : target->Components()) components.emplace_back(c.get());
  for (auto& c : components) {
    auto* receiver = dynamic_cast<MessageReceiver*>(c.Get());
    if (!c || !receiver || !receiver->HasMessage(message.methodName)) continue;
    // Set before the handler runs: it records that a receiver had the method, whatever the
    // outcome. The loop goes on, so several components can take the same message.
    handled = true;
    world.Guard(c.Get(), message.methodName.c_str(),
                [&] { receiver->HandleMessage(message.methodName, message.argument); });
  }
  if (!handled)
    Log::Warning("Native message {} to {} dropped: no receiver has that method", Printable(message.methodName),
                 Printable(message.objectName));
}

NativeClass& NativeBridge::RegisterClass(const std::string& className) {
  return World::Current().Service<NativeRegistry>().RegisterClass(className);
}

void NativeBridge::CallStatic(const std::string& className, const std::string& method, Args args) {
  World::Current().Service<NativeRegistry>().CallStatic(className, method, Texts(args));
}

std::string NativeBridge::CallStaticString(const std::string& className, const std::string& method, Args args) {
  // A missing class or method gives the same empty text as a method that returned nothing.
  return World::Current().Service<NativeRegistry>().CallStatic(className, method, Texts(args)).value_or("");
}

bool NativeBridge::CallStaticBool(const std::string& className, const std::string& method, Args args) {
  // Only the exact text "true" counts; "1", "True" and a missing method all give false.
  return NativeArg::ToBool(CallStaticString(className, method, args));
}

void NativeBridge::SendMessage(const std::string& objectName, const std::string& methodName,
                               const std::string& argument) {
  World::Current().Service<NativeRegistry>().SendMessage(objectName, methodName, argument);
}

}  // namespace Engine
