/*
 * Decides whether a transfer may start by scanning the slots now held. Free only answers; the
 * caller then records the transfer with Take and releases it by id with Give.
 */
#include "engine/web/TransferSlots.h"

#include <algorithm>
#include <cctype>

namespace Engine::Web {

std::string_view AddressOf(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

std::string HostOf(std::string_view url) {
  std::string_view address = AddressOf(url);
  std::size_t scheme = address.find("://");
  if (scheme == std::string_view::npos) return std::string(address);
  std::size_t end = address.find('/', scheme + 3);
  std::string host(address.substr(0, end));
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  return host;
}

TransferBounds TransferSlots::Sane(TransferBounds b) {
  b.total = std::max<std::size_t>(b.total, 1);
  // total is raised to 1 first, since std::clamp needs its upper limit no lower than its lower
  // one. A perHost of 4 with a total of 2 becomes 2.
  b.perHost = std::clamp<std::size_t>(b.perHost, 1, b.total);
  return b;
}

bool TransferSlots::Free(std::string_view url) const {
  // SetBounds may lower the total beneath what is already taken, hence >= and not ==.
  if (slots.size() >= bounds.total) return false;
  std::string host = HostOf(url);
  std::string_view address = AddressOf(url);
  std::size_t sameHost = 0;
  for (const Slot& slot : slots) {
    if (slot.address == address) return false;
    if (slot.host == host) ++sameHost;
  }
  return sameHost < bounds.perHost;
}

void TransferSlots::Take(std::uint64_t id, std::string_view url) {
  slots.push_back({id, HostOf(url), std::string(AddressOf(url))});
}

void TransferSlots::Give(std::uint64_t id) {
  std::erase_if(slots, [id](const Slot& slot) { return slot.id == id; });
}

bool TransferSlots::Holds(std::uint64_t id) const {
  return std::any_of(slots.begin(), slots.end(), [id](const Slot& slot) { return slot.id == id; });
}

}  // namespace Engine::Web
