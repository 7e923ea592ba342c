/*
 * Checks a sorted list of distinct integers: inserting, overwriting, removing, nearest look-up and
 * its stored bytes. Lists are built by inserting one value at a time, and the indexes taken by
 * SetAt, RemoveAt and GetAt count from 1.
 */
#include "document/PositionList.h"

#include "platform/Archive.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;

TPositionList ListOf(std::initializer_list<int> values)
{
    TPositionList list;
    for (const int value : values)
        list.Insert(value);
    return list;
}

TEST(PositionList, StaysSortedAndDistinct)
{
    TPositionList list = ListOf({300, 100, 300, 200});
    EXPECT_THAT(list.Values(), ElementsAre(100, 200, 300));
    list.SetAt(1, 250);
    EXPECT_THAT(list.Values(), ElementsAre(200, 250, 300));
    // Index 1 holds 200, and 300 is already present, so the overwrite merges the two and the list
    // shrinks to two entries.
    list.SetAt(1, 300);
    EXPECT_THAT(list.Values(), ElementsAre(250, 300));
    EXPECT_EQ(list.IndexOf(300), 2);
    EXPECT_EQ(list.IndexOf(260), -1);
}

TEST(PositionList, IgnoresIndexesOutOfRange)
{
    TPositionList list = ListOf({100, 200});
    for (const int index : {INT_MIN, 0, 3}) {
        list.SetAt(index, 5);
        list.RemoveAt(index);
        EXPECT_EQ(list.GetAt(index), kNoPosition);
    }
    EXPECT_THAT(list.Values(), ElementsAre(100, 200));
}

TEST(PositionList, FindsTheNearestAndPrefersTheSmaller)
{
    const TPositionList list = ListOf({100, 200});
    // 150 is 50 away from both entries, and the tie goes to 100.
    const std::pair<int, int> cases[] = {{INT_MIN, 100}, {150, 100}, {151, 200}, {200, 200}, {INT_MAX, 200}};
    for (const auto& [value, nearest] : cases)
        EXPECT_EQ(list.Nearest(value), nearest) << value;
    EXPECT_EQ(ListOf({}).Nearest(7), 7);
    // The distance from 1 to -INT_MAX is INT_MAX + 1, which overflows an int.
    EXPECT_EQ(ListOf({-INT_MAX, INT_MAX}).Nearest(1), INT_MAX);
}

// The guidelines of a drawing read over another were once the union of both.
TEST(PositionList, LoadingReplacesWhatIsThere)
{
    Archive stored;
    ListOf({150, 50}).Serialize(stored);
    // A four-byte count, low byte first, precedes the sorted positions.
    EXPECT_EQ(stored.Stored(), (Bytes{2, 0, 0, 0, 50, 0, 0, 0, 150, 0, 0, 0}));

    TPositionList list = ListOf({150, 70});
    Archive loaded(stored.Stored());
    list.Serialize(loaded);
    EXPECT_THAT(list.Values(), ElementsAre(50, 150));

    const Bytes empty{0, 0, 0, 0};
    Archive none(empty);
    list.Serialize(none);
    EXPECT_THAT(list.Values(), ElementsAre());
}

} // namespace
} // namespace ovk::test
