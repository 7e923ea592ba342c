/*
 * Checks how a TShape starts out, how it is copied, and how settings travel through nested groups.
 * Several tests use a rectangle inside two groups, because a rule that reached only direct members
 * would look right with a single group. A copy is a tree of its own with new IDs and the old keys.
 * Flags go down from a group to its members, while a member looks upwards for its view.
 */
#include "model/Shape.h"

#include "support/FakeHost.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

constexpr Rect kRect(10, 20, 310, 220);

// Takes over the member and returns the group that now owns it.
std::unique_ptr<TShape> GroupAround(int key, std::unique_ptr<TShape> member)
{
    auto group = std::make_unique<TShape>(key, kGroupShape, Rect());
    group->AddToGroup(TShapeList(std::move(member)));
    return group;
}

std::unique_ptr<TShape> TwoGroupsAroundARectangle()
{
    return GroupAround(3, GroupAround(2, std::make_unique<TShape>(1, ovkRectangle, kRect)));
}

// Follows the first member downwards until a shape has no members. A shape that is no group is
// returned itself.
TShape& Innermost(TShape& shape)
{
    return shape.Members ? Innermost(*shape.Members->At(1)) : shape;
}

TEST(Shape, StartsWithTheDefaultsOfItsType)
{
    const struct {
        ovkShapeType Type;
        bool Filled, HasLine, FlipH;
        COLORREF FillColor;
        int FontSize;
        const char* FontName;
    } cases[] = {
        {ovkRectangle, true, true, false, 0xFFFFFF, 1440, "Times New Roman"},
        {ovkLine, true, true, true, 0xFFFFFF, 1440, "Times New Roman"},
        {ovkArc, false, true, true, 0xFFFFFF, 1440, "Times New Roman"},
        {ovkPlainText, true, false, false, 0, 1440, "Times New Roman"},
        {ovkDimensionBar, false, true, false, 0xFFFFFF, 400, "Arial"},
        {kBlankShape, false, false, false, 0xFFFFFF, 1440, "Times New Roman"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Type);
        // The left side, 100, lies beyond the right one, 10, while top and bottom are in order.
        // The line and the arc therefore start with FlipH but without FlipV.
        const TShape shape(7, expected.Type, {100, 50, 10, 80});
        EXPECT_EQ(shape.Filled, expected.Filled);
        EXPECT_EQ(shape.HasLine, expected.HasLine);
        EXPECT_EQ(shape.FlipH, expected.FlipH);
        EXPECT_FALSE(shape.FlipV);
        EXPECT_EQ(shape.FillColor, expected.FillColor);
        EXPECT_EQ(shape.FontSize, expected.FontSize);
        EXPECT_EQ(shape.FontName, expected.FontName);
    }
}

TEST(Shape, ACopyHasANewIDAndTheOldKey)
{
    TShape source(7, ovkFreeform, kRect);
    source.Vertices = {{0, 0}, {5, 5}};
    // Cleared first, so that a changed copy is known to be marked by the copying.
    source.SetChanged(false);

    const TShape copy(source);
    EXPECT_GT(copy.ID, 5000001);
    EXPECT_EQ(TShape(copy).ID, copy.ID + 1);
    EXPECT_EQ(copy.Key, 7);
    EXPECT_EQ(copy.Vertices, source.Vertices);
    EXPECT_TRUE(copy.Changed && copy.Edited);

    // The copy must look at the type: a shape that is no freeform hands on no vertices.
    source.Type = ovkRectangle;
    EXPECT_TRUE(TShape(source).Vertices.empty());
}

TEST(Shape, AKeyAmongTheIDsOfCopiesIsNotUsedAsAnID)
{
    const TShape copy(*TwoGroupsAroundARectangle());
    // The key is kept as given, but the ID may not follow it, because that number already belongs
    // to the copy.
    const TShape shape(copy.ID, ovkRectangle, kRect);
    EXPECT_EQ(shape.Key, copy.ID);
    EXPECT_GT(shape.ID, copy.ID);
}

TEST(Shape, ACopyOfAGroupOwnsItsMembers)
{
    auto source = TwoGroupsAroundARectangle();
    const int sourceID = Innermost(*source).ID;
    TShape copy(*source);
    // With the source gone, shared members or a Parent that still led into the source would show
    // in the checks below.
    source.reset();

    EXPECT_EQ(copy.GetGroupDepth(), 2);
    EXPECT_EQ(&Innermost(copy).GetTopGroup(), &copy);
    EXPECT_EQ(Innermost(copy).Key, 1);
    EXPECT_NE(Innermost(copy).ID, sourceID);
}

TEST(Shape, FlagsReachMembersAtEveryDepth)
{
    const auto group = TwoGroupsAroundARectangle();
    group->SetChanged(false);
    // This reaches the members but not the group's own flag, which stays true. That is why copying
    // the group turns the members' flag back to true.
    group->SetRotateContents(false);
    EXPECT_FALSE(Innermost(*group).Changed);
    EXPECT_FALSE(Innermost(*group).RotateContents);
    EXPECT_TRUE(group->RotateContents);

    TShape copy(*group);
    EXPECT_TRUE(Innermost(copy).RotateContents) << "copied members take the group's setting";
}

TEST(Shape, NormalizingLeavesWhatHasADirection)
{
    const Rect backwards(310, 220, 10, 20);
    for (const ovkShapeType type : {ovkRectangle, ovkLine, ovkArc}) {
        TShape shape(1, type, backwards);
        shape.NormalizeAfterEdit();
        // The order of the corners is the direction of a line or an arc, so swapping them would
        // turn it round. Left follows BaseRect either way: 10 for the rectangle, 310 for the
        // others.
        EXPECT_EQ(shape.BaseRect, type == ovkRectangle ? kRect : backwards) << type;
        EXPECT_EQ(shape.Left, shape.BaseRect.left);
        EXPECT_TRUE(shape.Edited);
    }
}

TEST(Shape, MembersAndTheirCopiesSeeTheViewOfTheTopGroup)
{
    FakeHost host;
    const auto group = TwoGroupsAroundARectangle();
    const TShape& member = Innermost(*group);
    host.View.Zoom = 250;
    // The group does not know the host yet, so this is the zoom without one.
    EXPECT_EQ(member.GetView().Zoom, 100);

    group->Host = &host;
    EXPECT_EQ(member.GetView().Zoom, 250);

    const TShape copy(member);
    EXPECT_EQ(copy.Parent, nullptr);
    EXPECT_EQ(copy.GetView().Zoom, 250);

    const TShape standIn = member.MakeStandIn();
    EXPECT_EQ(standIn.Parent, member.Parent);
    EXPECT_EQ(standIn.ID, member.ID);
}

} // namespace
} // namespace ovk::test
