// The enabled-members list behind the render registry: enable order, holes, compaction, and
// members that go away while listed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/EnabledList.h"

namespace {

struct Member {
  explicit Member(int id) : id(id) {}
  int id;
  Engine::EnabledList<Member>::Slot slot;
};

std::vector<int> Ids(const Engine::EnabledList<Member>& list) {
  std::vector<int> ids;
  for (Member* m : list) ids.push_back(m->id);
  return ids;
}

TEST(EnabledList, KeepsEnableOrderThroughRemovalsAndCompaction) {
  Engine::EnabledList<Member> list;
  std::vector<std::unique_ptr<Member>> members;
  for (int i = 0; i < 100; ++i) {
    members.push_back(std::make_unique<Member>(i));
    list.Add(members.back().get(), members.back()->slot);
  }
  list.Add(members[5].get(), members[5]->slot);  // listed already: stays where it is
  for (int i = 0; i < 100; i += 3) list.Remove(members[i]->slot);
  list.Remove(members[0]->slot);  // twice is harmless
  std::vector<int> expected;
  for (int i = 0; i < 100; ++i)
    if (i % 3) expected.push_back(i);
  EXPECT_EQ(Ids(list), expected);
  EXPECT_EQ(list.size(), expected.size());
  // Enough holes for the next add to compact: order and every slot must survive it.
  for (int i = 1; i < 100; i += 3) list.Remove(members[i]->slot);
  list.Add(members[0].get(), members[0]->slot);
  expected.clear();
  for (int i = 2; i < 100; i += 3) expected.push_back(i);
  expected.push_back(0);
  EXPECT_EQ(Ids(list), expected);
  for (int i = 2; i < 100; i += 3) list.Remove(members[i]->slot);
  EXPECT_EQ(Ids(list), std::vector<int>{0});
}

TEST(EnabledList, RemovingDuringALoopKeepsItsPlace) {
  Engine::EnabledList<Member> list;
  Member a{1}, b{2}, c{3};
  for (Member* m : {&a, &b, &c}) list.Add(m, m->slot);
  std::vector<int> seen;
  for (Member* m : list) {
    seen.push_back(m->id);
    if (m == &a) list.Remove(b.slot);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

TEST(EnabledList, AMemberThatGoesAwayListedLeavesNoDanglingEntry) {
  Engine::EnabledList<Member> list;
  Member kept{1};
  list.Add(&kept, kept.slot);
  {
    Member gone{2};
    list.Add(&gone, gone.slot);
  }
  EXPECT_EQ(Ids(list), std::vector<int>{1});
  auto shortLived = std::make_unique<Engine::EnabledList<Member>>();
  Member outlives{3};
  shortLived->Add(&outlives, outlives.slot);
  shortLived.reset();
  EXPECT_FALSE(outlives.slot.Listed());  // and its destructor touches no freed list
}

}  // namespace
