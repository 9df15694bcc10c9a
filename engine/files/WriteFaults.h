#pragma once
// Injected write failures for tests: a root user ignores file modes, and a full disk is hard to
// arrange in a unit test, so the engine's file writers ask here first. Process-wide; 0 means none.
namespace Engine::WriteFaults {

// Every durable write fails with this errno value (ENOSPC, EROFS, …) until cleared.
void Inject(int errorNumber);
void Clear();
int Active();

// Injects a fault for the life of a scope.
class Scope {
 public:
  explicit Scope(int errorNumber) { Inject(errorNumber); }
  ~Scope() { Clear(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

}  // namespace Engine::WriteFaults
