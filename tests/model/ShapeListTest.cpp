/*
 * Checks that a TShapeList finds its shapes by key, ID and name after each kind of change.
 * Positions count from 1, and a failed search gives kNone or a null pointer. The list keeps
 * indexes for its searches, so the tests search before and after a change to expose a stale entry.
 * Changes can be applied at once or queued in Pending, and the last tests use 40000 shapes to show
 * that neither searches nor single changes walk the list.
 */
#include "model/Shape.h"

#include "ResourceIds.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ovk::test {
namespace {

// The ID is ten times the key, so that mixing them up shows.
std::unique_ptr<TShape> MakeShape(int key)
{
    auto shape = std::make_unique<TShape>(key, ovkRectangle, Rect(0, 0, 100, 100));
    shape->ID = key * 10;
    return shape;
}

TShapeList MakeList(const TIDList& keys)
{
    TShapeList list;
    for (const int key : keys)
        list.Append(MakeShape(key));
    return list;
}

// Also leaves both indexes built, for the next change to invalidate.
void ExpectFindsInOrder(const TShapeList& list, const TIDList& keys)
{
    // Has to be an ASSERT: with too few shapes the positions below would not match the expected
    // keys at all.
    ASSERT_EQ(list.GetKeyList(), keys);
    for (int position = 1; position <= list.GetCount(); ++position) {
        EXPECT_EQ(list.IndexOfKey(list.At(position)->Key), position);
        EXPECT_EQ(list.IndexOfID(list.At(position)->ID), position);
    }
}

TEST(ShapeList, FindsNothingOutsideItself)
{
    // Key 0 also gives ID 0. The key can be used, but 0 is never found as an ID. 4 is only a key
    // and 40 only an ID, so each search must miss the other's number.
    const TShapeList list = MakeList({0, 4});
    EXPECT_EQ(list.At(0), nullptr);
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(list.FindByID(4), nullptr);
    EXPECT_EQ(list.IndexOfKey(40), kNone);
    EXPECT_EQ(list.IndexOfID(0), kNone);
    EXPECT_EQ(list.IndexByName("Shape4"), 2);
    EXPECT_EQ(list.IndexByName("shape4"), kNone);

    list.At(1)->Name.clear();
    EXPECT_EQ(list.IndexByName(""), kNone);
}

TEST(ShapeList, LookUpsFollowEveryChange)
{
    TShapeList list = MakeList({5, 3});
    ExpectFindsInOrder(list, {5, 3});
    list.Append(MakeList({9, 1}));
    ExpectFindsInOrder(list, {5, 3, 9, 1});
    list.InsertBefore(2, MakeList({7, 8}));
    ExpectFindsInOrder(list, {5, 7, 8, 3, 9, 1});

    // The extracted shapes come in list order, not in the order asked, and the unknown 999 is
    // skipped.
    EXPECT_EQ(list.Extract({90, 70, 999}).GetKeyList(), (TIDList{7, 9}));
    ExpectFindsInOrder(list, {5, 8, 3, 1});
    EXPECT_EQ(list.FindByKey(7), nullptr);

    // Replace goes by key. The copy has an ID other than 80, so the old ID must vanish from the
    // index while the position stays.
    EXPECT_TRUE(list.Replace(std::make_unique<TShape>(*list.FindByKey(8))));
    EXPECT_FALSE(list.Replace(MakeShape(7)));
    ExpectFindsInOrder(list, {5, 8, 3, 1});
    EXPECT_EQ(list.FindByID(80), nullptr);

    list.SortByZOrder();
    ExpectFindsInOrder(list, {1, 3, 5, 8});
    // Changing an ID through the list has to reach the index as well; key 3 stands second after
    // sorting.
    list.ApplyPropertyChange({{30}, Prop::ID, 77});
    EXPECT_EQ(list.IndexOfID(77), 2);

    TShapeList other = MakeList({6});
    // Builds the indexes of the target first, so that entries left over from it would show after
    // the move.
    ExpectFindsInOrder(other, {6});
    other = std::move(list);
    ExpectFindsInOrder(other, {1, 3, 5, 8});
    other.Clear();
    other.Append(MakeShape(8));
    ExpectFindsInOrder(other, {8});
}

// Copies and files may repeat a name; the first shape in drawing order that has it is the one found.
TEST(ShapeList, NamesAreFoundInDrawingOrderThroughEveryChange)
{
    TShapeList list = MakeList({1, 2, 3});
    EXPECT_EQ(list.IndexByName("Shape2"), 2);
    // Shape 3 is renamed first, but the search must still give shape 2, which is drawn earlier.
    list.ApplyPropertyChange({{30, 20}, Prop::Name, "Door"});
    EXPECT_EQ(list.IndexByName("Door"), 2);
    EXPECT_EQ(list.IndexByName("Shape2"), kNone);
    EXPECT_EQ(list.IndexByName("Shape3"), kNone);

    auto renamed = std::make_unique<TShape>(*list.At(2));
    renamed->Name = "Gate";
    ASSERT_TRUE(list.Replace(std::move(renamed)));
    // Shape 3 had the same name behind shape 2 and now has to come to light.
    EXPECT_EQ(list.IndexByName("Door"), 3);
    EXPECT_EQ(list.IndexByName("Gate"), 2);

    list.Append(MakeList({4}));
    list.ApplyPropertyChange({{40}, Prop::Name, "Gate"});
    EXPECT_EQ(list.IndexByName("Gate"), 2);
    // The lowest ZOrder brings the last shape to the front of the list, so the same name now leads
    // to another position.
    list.At(4)->ZOrder = 0;
    list.SortByZOrder();
    EXPECT_EQ(list.IndexByName("Gate"), 1);
    list.DeleteShapes({40});
    EXPECT_EQ(list.IndexByName("Gate"), 2);
    // The replaced shape no longer has the ID 20, so its ID is read from the list.
    list.ApplyPropertyChange({{list.At(2)->ID}, Prop::Name, ""});
    EXPECT_EQ(list.IndexByName("Gate"), kNone);
    EXPECT_EQ(list.IndexByName(""), kNone);
}

TEST(ShapeList, CopiesInTheOrderAskedButTranslatesInItsOwn)
{
    const TShapeList list = MakeList({3, 5, 7});
    // CopyShapes keeps the order asked and KeysToIDs that of the list. Both skip the unknown 99,
    // and the repeated 7 is translated once.
    EXPECT_EQ(list.CopyShapes({70, 99, 30}).GetKeyList(), (TIDList{7, 3}));
    EXPECT_EQ(list.KeysToIDs({7, 99, 3, 7}), (TIDList{30, 70}));
}

TEST(ShapeList, OfShapesWithOneKeyTheFirstIsFoundAndAllAreTranslated)
{
    TShapeList list = MakeList({3, 5, 3});
    list.At(3)->ID = 31;
    EXPECT_EQ(list.IndexOfKey(3), 1);
    EXPECT_EQ(list.KeysToIDs({3}), (TIDList{30, 31}));

    // With the first holder gone, the second must be found, so an index cannot simply drop the
    // key.
    list.DeleteShapes({30});
    EXPECT_EQ(list.FindByKey(3)->ID, 31);
}

TEST(ShapeList, AChangeStopsAtTheFirstMissingShape)
{
    TShapeList list = MakeList({1, 2});
    EXPECT_FALSE(list.ApplyPropertyChange({{10, 99, 20}, Prop::LineWidth, 40}));
    // The change made before the missing shape stays; nothing is rolled back.
    EXPECT_EQ(list.At(1)->LineWidth, 40);
    EXPECT_EQ(list.At(2)->LineWidth, 0);
}

TEST(ShapeList, QueuedChangesOwnTheirValues)
{
    TShapeList list(std::make_unique<TShape>(1, ovkFreeform, Rect(0, 0, 100, 100)));
    {
        // Long enough to be allocated separately, so a queued change that merely pointed to it
        // would not keep its text.
        std::string name = "a name too long for the string's own buffer";
        TPointList points{{0, 0}, {kFixedOne, 0}, {0, kFixedOne}};
        TDib dib;
        ASSERT_TRUE(dib.LoadFromResource(IDB_PATTERN_FIRST));
        TPictureValue picture(dib);

        // Both name changes go to one shape and are applied in the order queued, so the later one
        // wins.
        list.Pending = {{{1}, Prop::Name, "overwritten"},
                        {{1}, Prop::Name, name},
                        {{1}, Prop::Vertices, points},
                        {{1}, Prop::FillPicture, picture}};
        // The sources are overwritten and then go out of scope before the queue is applied. A
        // change that only referred to them would show here.
        name.assign(name.size(), 'x');
        points.assign(points.size(), {});
        picture = {};
    }
    list.ApplyPending();

    const TShape& shape = *list.At(1);
    EXPECT_EQ(shape.Name, "a name too long for the string's own buffer");
    EXPECT_EQ(shape.Vertices, (TPointList{{0, 0}, {kFixedOne, 0}, {0, kFixedOne}}));
    EXPECT_NE(shape.FillPicture.GetDib(), nullptr);
    EXPECT_TRUE(list.Pending.empty());
}

// Visiting the list in each round would take minutes.
TEST(ShapeList, AppendingFindingAndReplacingDoNotVisitTheList)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    TShapeList list;
    for (int key = 1; key <= 40000; ++key) {
        // Each round both changes the list and searches it. Rebuilding an index or walking the
        // list each time would cost up to 40000 * 40000 = 1.6 billion visits.
        list.Append(MakeList({key}));
        ASSERT_EQ(list.KeysToIDs({key}), TIDList{key * 10});
        ASSERT_EQ(list.IndexOfID(key * 10), key);
        ASSERT_TRUE(list.Replace(std::make_unique<TShape>(*list.At(key))));
        // Checked inside the loop, so a slow list fails at the deadline instead of running to the
        // end.
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << key;
    }
}

// As a host names each shape: no other may have the name yet.
TEST(ShapeList, NamingEachShapeDoesNotVisitTheList)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    TShapeList list;
    for (int key = 1; key <= 40000; ++key)
        list.Append(MakeShape(key));
    for (int key = 1; key <= 40000; ++key) {
        const std::string name = "Door" + std::to_string(key);
        // Here the usual answer is that the name is free, so a miss has to be as quick as a hit,
        // and the renaming must update the index rather than discard it.
        ASSERT_EQ(list.IndexByName(name), kNone);
        list.ApplyPropertyChange({{key * 10}, Prop::Name, name});
        ASSERT_EQ(list.IndexByName(name), key);
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << key;
    }
}

} // namespace
} // namespace ovk::test
