#pragma once
// How many transfers may run at once: a few per host and a fixed number in all, and one at a time
// per address (the address without its query), so that a request that is retried (the server
// clock, analytics uploads, prices) never has two attempts on the wire. A transfer holds its slot
// until it has really ended, not when its request completes: one stopped during a hung name
// lookup still holds a thread until the lookup gives up, and must count until then.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Web {

struct TransferBounds {
  std::size_t total = 8;    // transfers at once, all hosts together
  std::size_t perHost = 4;  // at once to one scheme, host and port
};

// "http://Host:80" of "http://Host:80/a?b"; lower-cased host, the address itself when it has no "://".
std::string HostOf(std::string_view url);
// The address up to its query or fragment.
std::string_view AddressOf(std::string_view url);

class TransferSlots {
 public:
  explicit TransferSlots(TransferBounds bounds = {}) : bounds(Sane(bounds)) {}

  void SetBounds(TransferBounds newBounds) { bounds = Sane(newBounds); }
  const TransferBounds& Bounds() const { return bounds; }
  // Whether a transfer to url may start now.
  bool Free(std::string_view url) const;
  void Take(std::uint64_t id, std::string_view url);
  // The transfer has ended; unknown ids change nothing.
  void Give(std::uint64_t id);
  bool Holds(std::uint64_t id) const;
  std::size_t Taken() const { return slots.size(); }

 private:
  struct Slot {
    std::uint64_t id;
    std::string host;
    std::string address;
  };
  static TransferBounds Sane(TransferBounds b);

  TransferBounds bounds;
  std::vector<Slot> slots;  // a handful: a scan is cheaper than an index
};

}  // namespace Engine::Web
