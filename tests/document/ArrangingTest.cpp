/*
 * Changes the stacking order of shapes, groups and ungroups them, and checks the order, the
 * selection, the undo history and the messages sent to the owner. The tests start from five shapes
 * with the keys 1 to 5, bottom to top, so the next new shape or group gets 6. The messages from
 * adding them are taken out beforehand, which leaves only those of the operations under test.
 */
#include "support/DocumentFixture.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Arranging : public DocumentFixture {
protected:
    Arranging()
    {
        AddRow(5);
        Owner.Take();
    }
};

TEST_F(Arranging, ReorderedShapesKeepTheirOrderAmongThemselves)
{
    // Shapes moved together end up side by side in their old order, whatever the order of the
    // keys. Sending {5, 3} backward starts from the lower one: 3 passes 2 and 5 follows it, giving
    // 1, 3, 5, 2, 4. The missing key 99 is ignored.
    const struct {
        Op Code;
        TShapeIDList Keys;
        TShapeIDList Order;
    } cases[] = {
        {Op::SendToBack, {4, 2}, {2, 4, 1, 3, 5}},   {Op::BringToFront, {4, 2}, {1, 3, 5, 2, 4}},
        {Op::SendBackward, {5, 3}, {1, 3, 5, 2, 4}}, {Op::BringForward, {3, 1}, {2, 4, 1, 3, 5}},
        {Op::SendBackward, {2}, {2, 1, 3, 4, 5}},    {Op::BringForward, {4, 99}, {1, 2, 3, 5, 4}},
    };
    Doc.WindowOp(Op::SelectAll);
    Owner.Take();
    Doc.View.PaintingEnabled = false;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Doc.WindowOp(each.Code, each.Keys);
        EXPECT_EQ(ShapeKeys(), each.Order);
        EXPECT_EQ(SelectedKeys(), each.Order);
        EXPECT_EQ(Doc.Shapes.At(4)->ZOrder, 4);
        Doc.Undo();
        EXPECT_THAT(ShapeKeys(), ElementsAre(1, 2, 3, 4, 5));
        EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgModified, kMsgModified));
    }
}

TEST_F(Arranging, WhatCannotBeDoneIsNeitherRecordedNorReported)
{
    // Shape 1 is already at the bottom, so the pair stays put although 3 could still move.
    Doc.WindowOp(Op::SendBackward, TShapeIDList{3, 1});
    Doc.WindowOp(Op::BringForward, TShapeIDList{5});
    Doc.WindowOp(Op::SendToBack, TShapeIDList{99});
    Doc.WindowOp(Op::Ungroup, TShapeIDList{1, 99});
    // A group needs two different shapes, all of them present: {1, 1} counts as one, and 99 spoils
    // {1, 2, 99}.
    for (const TShapeIDList& keys : {TShapeIDList{}, {1}, {1, 1}, {1, 2, 99}})
        EXPECT_EQ(Group(keys), kNone);
    EXPECT_EQ(Doc.GroupSelection(), kNone);
    EXPECT_FALSE(Doc.UngroupSelection());
    Doc.Undo();
    Doc.Redo();

    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_FALSE(Doc.History.CanUndo());
    EXPECT_THAT(Owner.Take(), IsEmpty());
}

TEST_F(Arranging, AGroupGoesOnTopAndItsMembersLeaveTheSelection)
{
    Select({1, 2});
    Owner.Take();
    EXPECT_EQ(Group({3, 1}), 6);
    EXPECT_THAT(ShapeKeys(), ElementsAre(2, 4, 5, 6));
    EXPECT_THAT(ShapeOf(6).Members->GetKeyList(), ElementsAre(1, 3));
    EXPECT_THAT(SelectedKeys(), ElementsAre(2));
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgModified));
}

TEST_F(Arranging, GroupingTheSelectionSelectsTheGroupAlsoOnRedo)
{
    Select({2, 4});
    EXPECT_EQ(Doc.GroupSelection(), 6);
    EXPECT_THAT(SelectedKeys(), ElementsAre(6));
    Doc.Undo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(SelectedKeys(), ElementsAre(2, 4));
    Doc.Redo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 3, 5, 6));
    EXPECT_THAT(SelectedKeys(), ElementsAre(6));
}

TEST_F(Arranging, UngroupedMembersTakeTheGroupsPlace)
{
    const int outer = Group({Group({1, 3}), 4});
    Doc.WindowOp(Op::SendToBack, TShapeIDList{outer});
    Select({outer, 5});
    Owner.Take();

    EXPECT_TRUE(Doc.UngroupSelection());
    // The order before was outer, 2, 5. Both levels dissolve at once, and 4, 1, 3 fill the place
    // of outer below 2.
    EXPECT_THAT(ShapeKeys(), ElementsAre(4, 1, 3, 2, 5));
    EXPECT_THAT(SelectedKeys(), IsEmpty());
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgModified));
    EXPECT_EQ(ShapeOf(3).BaseRect, Rect(2100, 300, 2700, 900));

    Doc.Undo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(outer, 2, 5));
    Doc.Redo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(4, 1, 3, 2, 5));
}

TEST_F(Arranging, GroupsNestNoDeeperThanAFileMay)
{
    Doc.View.PaintingEnabled = false;
    int group = 1;
    for (int depth = 0; depth < kMaxGroupDepth; ++depth)
        group = Group({group, AddRow(1).front()});
    // A refusal would pass kNone on as a key to the following Group, so checking the last result
    // covers them all.
    ASSERT_NE(group, kNone);
    EXPECT_EQ(Group({group, 2}), kNone);
}

} // namespace
} // namespace ovk::test
