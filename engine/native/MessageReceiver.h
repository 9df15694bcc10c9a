#pragma once
// What a component inherits to take messages from the native side by name:
//
//   class SdkObject : public Engine::Component, public Engine::MessageReceiver {
//     void OnCreate() override { RegisterMessage("MessageHandler", &SdkObject::MessageHandler); }
//     void MessageHandler(const std::string& message);
//   };
//
// Messages arrive on the main thread, in a frame after they were sent (see NativeBridge).
#include <functional>
#include <map>
#include <string>

namespace Engine {

class MessageReceiver {
 public:
  using Handler = std::function<void(const std::string& argument)>;
  virtual ~MessageReceiver() = default;

  void RegisterMessage(std::string method, Handler handler) { handlers[std::move(method)] = std::move(handler); }
  template <class C>
  void RegisterMessage(std::string method, void (C::*member)(const std::string&)) {
    C* self = static_cast<C*>(this);
    RegisterMessage(std::move(method), [self, member](const std::string& argument) { (self->*member)(argument); });
  }
  void UnregisterMessage(const std::string& method) { handlers.erase(method); }

  bool HasMessage(const std::string& method) const { return handlers.contains(method); }
  // False when no handler of that name is registered.
  bool HandleMessage(const std::string& method, const std::string& argument) const {
    auto it = handlers.find(method);
    if (it == handlers.end()) return false;
    Handler handler = it->second;  // the handler may unregister itself
    handler(argument);
    return true;
  }

 private:
  std::map<std::string, Handler> handlers;
};

}  // namespace Engine
