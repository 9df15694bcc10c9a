#pragma once
// A name-lookup stand-in for a resolver that gets no answer: while a SlowResolver exists, every
// lookup of SlowResolver::Host blocks until Release() (or the stand-in's end), then fails as an
// unknown name; other names are looked up as usual. It replaces the C library's getaddrinfo in
// the programs that use it (libcurl's resolver threads call it), so the lookup really hangs
// inside libcurl, as on a machine whose DNS server does not answer.
//
// A hung lookup also gives up by itself after GiveUpAfter, so that a program that waits for one
// on its main thread fails its test instead of hanging it. Long enough that a test on a loaded
// machine (sanitizers, every core busy) still finds its lookup hanging when it looks: a wait that
// blocks the main thread shows as a lookup that gave up, however late it is noticed.
#include <chrono>

namespace Testing {

class SlowResolver {
 public:
  static constexpr const char* Host = "slow-lookup.lawnslide.invalid";
  // A name the stand-in answers at once with 127.0.0.1 (whether one exists or not), counting how
  // often it was asked: for what is looked up again and what is remembered.
  static constexpr const char* LoopbackHost = "loopback.lawnslide.invalid";
  static int LoopbackLookups();
  static constexpr std::chrono::seconds GiveUpAfter{30};

  SlowResolver();   // one at a time
  ~SlowResolver();  // releases every waiting lookup
  SlowResolver(const SlowResolver&) = delete;
  SlowResolver& operator=(const SlowResolver&) = delete;

  // Lookups of Host blocked right now.
  int Waiting() const;
  // Waits (up to `longest` of real time) until at least count lookups have begun since the start.
  bool WaitForLookups(int count, std::chrono::milliseconds longest = std::chrono::seconds(10)) const;
  // Lets every waiting lookup fail now; later ones hang again.
  void Release();
};

}  // namespace Testing
