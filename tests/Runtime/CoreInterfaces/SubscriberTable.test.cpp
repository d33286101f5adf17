// The aggregator's storage: lists are found by exact type, created once, and stay where they
// are while the table grows past its first capacity.

#include "Runtime/CoreInterfaces/SubscriberTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace CI = dorvane::VantorGames::CoreInterfaces;

namespace {
// Each number makes a distinct empty type, which gives the tests as many different identities as
// they need.
template <int N>
struct Tag {};

// The pack expansion yields one identity per number, in order: a sequence of 200 gives Tag<0> to
// Tag<199>.
template <int... N>
std::vector<CI::TypeIdentity> Identities(std::integer_sequence<int, N...>) {
    return {CI::TypeIdentity::Of<Tag<N>>()...};
}
}  // namespace

TEST(SubscriberTable, HasNoListForATypeNobodySubscribed) {
    CI::SubscriberTable table;
    EXPECT_EQ(table.Find(CI::TypeIdentity::Of<Tag<0>>()), nullptr);
}

TEST(SubscriberTable, CreatesOneListPerType) {
    CI::SubscriberTable table;
    CI::SubscriberTable::List& a = table.FindOrCreate(CI::TypeIdentity::Of<Tag<1>>());
    CI::SubscriberTable::List& again = table.FindOrCreate(CI::TypeIdentity::Of<Tag<1>>());
    EXPECT_EQ(&a, &again);
    EXPECT_EQ(table.Find(CI::TypeIdentity::Of<Tag<1>>()), &a);
    EXPECT_EQ(table.Find(CI::TypeIdentity::Of<Tag<2>>()), nullptr);
    // Still one, although Tag<2> was looked up just before: Find must not create a list.
    EXPECT_EQ(table.TypeCount(), 1u);
}

TEST(SubscriberTable, KeepsListsInPlaceWhileGrowing) {
    CI::SubscriberTable table;
    const std::vector<CI::TypeIdentity> ids = Identities(std::make_integer_sequence<int, 200>());
    std::vector<CI::SubscriberTable::List*> lists;
    lists.reserve(ids.size());
    // Addresses are taken while the table is still growing and compared only after the last
    // insertion, so a list that moved along the way would no longer match its stored pointer.
    for (const CI::TypeIdentity& id : ids) lists.push_back(&table.FindOrCreate(id));
    ASSERT_EQ(table.TypeCount(), ids.size());
    for (std::size_t n = 0; n < ids.size(); ++n) EXPECT_EQ(table.Find(ids[n]), lists[n]) << n;
}
