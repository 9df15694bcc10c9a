// Which transfer may start: one at a time per address, a share per host, a bound in all.
#include <gtest/gtest.h>

#include "engine/web/TransferSlots.h"

using Engine::Web::TransferSlots;

namespace {

TEST(TransferSlotsTest, HostsAndAddressesLeaveOutPathQueryAndCase) {
  struct Case {
    const char* url;
    const char* host;
    const char* address;
  };
  const Case cases[] = {
      {"https://API.example.invalid/timestamp.php?key=1", "https://api.example.invalid",
       "https://API.example.invalid/timestamp.php"},
      {"http://127.0.0.1:8765/2/httpapi", "http://127.0.0.1:8765", "http://127.0.0.1:8765/2/httpapi"},
      {"http://h.invalid?q#f", "http://h.invalid", "http://h.invalid"},
      {"not an address", "not an address", "not an address"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Engine::Web::HostOf(c.url), c.host) << c.url;
    EXPECT_EQ(Engine::Web::AddressOf(c.url), c.address) << c.url;
  }
}

TEST(TransferSlotsTest, AnAddressRunsOnceAHostItsShareAndAllTheBound) {
  TransferSlots slots({.total = 3, .perHost = 2});
  slots.Take(1, "http://a.invalid/time?x=1");
  EXPECT_FALSE(slots.Free("http://a.invalid/time?x=2"));  // the same address, another query
  EXPECT_TRUE(slots.Free("http://a.invalid/other"));
  slots.Take(2, "http://a.invalid/other");
  EXPECT_FALSE(slots.Free("http://a.invalid/third"));  // the host's share is used up
  EXPECT_TRUE(slots.Free("http://b.invalid/x"));
  slots.Take(3, "http://b.invalid/x");
  EXPECT_FALSE(slots.Free("http://c.invalid/x"));  // all three slots are taken
  slots.Give(1);
  slots.Give(99);  // unknown: nothing changes
  EXPECT_EQ(slots.Taken(), 2u);
  EXPECT_TRUE(slots.Free("http://a.invalid/time"));
}

TEST(TransferSlotsTest, BoundsBelowOneStillLetOneThrough) {
  TransferSlots slots({.total = 0, .perHost = 9});
  EXPECT_EQ(slots.Bounds().total, 1u);
  EXPECT_EQ(slots.Bounds().perHost, 1u);
  EXPECT_TRUE(slots.Free("http://a.invalid/"));
}

}  // namespace
