#pragma once
// A shared library opened at run time (dlopen) rather than by the loader before main(), and kept
// open for the rest of the run; its functions are looked up by name. Every failure is kept as one
// text ("cannot open libx.so.1: …", "libx.so.1 has no x_init"), the first one found.
#include <mutex>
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

// The library `name`, opened once (the first call, on any thread) with `find` filling the table of
// its functions; nullptr when it cannot be, with *error set to the first failure. One table per type.
template <class Table>
const Table* OpenOnce(const char* name, void (*find)(LoadedLibrary&, Table&), std::string* error = nullptr) {
  static Table table;
  static std::string failure;
  static std::once_flag once;
  std::call_once(once, [name, find] {
    static LoadedLibrary loaded(name);
    find(loaded, table);
    failure = loaded.Failure();
  });
  if (!failure.empty() && error) *error = failure;
  return failure.empty() ? &table : nullptr;
}

}  // namespace Engine
