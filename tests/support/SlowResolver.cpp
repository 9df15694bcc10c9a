#include "tests/support/SlowResolver.h"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

namespace Testing {
namespace {

// Process-wide: the lookups run on libcurl's own threads and may outlive any one stand-in.
struct State {
  std::mutex lock;
  std::condition_variable changed;
  bool installed = false;
  unsigned long releases = 0;  // each Release, and each stand-in's end, lets the lookups waiting then go
  int waiting = 0;
  int begun = 0;
  int loopbackLookups = 0;
};

State& Shared() {
  static State* state = new State;  // never destroyed: a lookup may still be leaving at exit
  return *state;
}

using LookupFunction = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

LookupFunction RealLookup() {
  static LookupFunction real = reinterpret_cast<LookupFunction>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return real;
}

// True when the lookup of node is one to hang.
bool HangLookup(const char* node) {
  State& state = Shared();
  std::unique_lock guard(state.lock);
  if (!state.installed || !node || std::strcmp(node, SlowResolver::Host) != 0) return false;
  ++state.waiting;
  ++state.begun;
  state.changed.notify_all();
  unsigned long release = state.releases;
  state.changed.wait_for(guard, SlowResolver::GiveUpAfter, [&] { return state.releases != release; });
  --state.waiting;
  state.changed.notify_all();
  return true;
}

// True (and counted) when node is the name that stands for 127.0.0.1.
bool CountedLoopback(const char* node) {
  if (!node || std::strcmp(node, SlowResolver::LoopbackHost) != 0) return false;
  State& state = Shared();
  std::lock_guard guard(state.lock);
  ++state.loopbackLookups;
  return true;
}

}  // namespace

int SlowResolver::LoopbackLookups() {
  std::lock_guard guard(Shared().lock);
  return Shared().loopbackLookups;
}

SlowResolver::SlowResolver() {
  RealLookup();  // resolved before any lookup thread needs it
  std::lock_guard guard(Shared().lock);
  Shared().installed = true;
  Shared().begun = 0;
}

SlowResolver::~SlowResolver() {
  State& state = Shared();
  std::unique_lock guard(state.lock);
  state.installed = false;
  ++state.releases;
  state.changed.notify_all();
  // The next stand-in starts with none waiting.
  state.changed.wait_for(guard, std::chrono::seconds(10), [&] { return state.waiting == 0; });
}

int SlowResolver::Waiting() const {
  std::lock_guard guard(Shared().lock);
  return Shared().waiting;
}

bool SlowResolver::WaitForLookups(int count, std::chrono::milliseconds longest) const {
  std::unique_lock guard(Shared().lock);
  return Shared().changed.wait_for(guard, longest, [&] { return Shared().begun >= count; });
}

void SlowResolver::Release() {
  std::lock_guard guard(Shared().lock);
  ++Shared().releases;
  Shared().changed.notify_all();
}

}  // namespace Testing

// Takes the C library's place for the whole program; see SlowResolver.h.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
  if (Testing::HangLookup(node)) return EAI_NONAME;
  if (Testing::CountedLoopback(node)) return Testing::RealLookup()("127.0.0.1", service, hints, result);
  return Testing::RealLookup()(node, service, hints, result);
}
