#pragma once
// A shared library opened at run time (dlopen) rather than by the loader before main(), and kept
// open for the rest of the run; its functions are looked up by name. Every failure is kept as one
// text ("cannot open libx.so.1: …", "libx.so.1 has no x_init"), the first one found.
#include <string>

namespace Engine {

class LoadedLibrary {
 public:
  explicit LoadedLibrary(std::string name);

  template <class F>
  void Find(const char* symbol, F& function) {
    function = reinterpret_cast<F>(Symbol(symbol));
  }
  bool Ok() const { return failure.empty(); }
  const std::string& Failure() const { return failure; }
  void Fail(const std::string& why);

 private:
  void* Symbol(const char* symbol);

  std::string name, failure;
  void* handle = nullptr;
};

}  // namespace Engine
