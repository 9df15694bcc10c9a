#pragma once
// Injected read failures for tests: a root user opens any file whatever its mode, so the engine's
// file reader asks here first. Process-wide; one fault at a time.
#include <string>

namespace Engine::ReadFaults {

// Every read of a file named `fileName` (the last part of its path; "" for every file) fails
// with this errno value (EACCES, EIO, EMFILE, …) until cleared.
void Inject(int errorNumber, std::string fileName = "");
void Clear();
// The errno value for reading this file's name, or 0.
int For(const std::string& fileName);

class Scope {
 public:
  explicit Scope(int errorNumber, std::string fileName = "") { Inject(errorNumber, std::move(fileName)); }
  ~Scope() { Clear(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

}  // namespace Engine::ReadFaults
