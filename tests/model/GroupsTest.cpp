/*
 * Compares the outlines of shapes before and after grouping, changing and ungrouping, with a few
 * units of tolerance for rounding. Group takes over a list and makes one shape of it. Look traces
 * a list into points, so the comparison goes by what is drawn and not by how rectangles and angles
 * are divided between group and member. UngroupInto adds the leaves to another list and leaves the
 * group traceable.
 */
#include "model/PlaneGeometry.h"
#include "platform/Archive.h"
#include "support/FakeHost.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// AddToGroup replaces the initial rectangle with the bounds of the members.
std::unique_ptr<TShape> Group(TShapeList members)
{
    auto group = std::make_unique<TShape>(100, kGroupShape, Rect(0, 0, 1, 1));
    group->AddToGroup(std::move(members));
    return group;
}

// The outlines as they are drawn, one after the other.
TPointList Look(const TShapeList& shapes)
{
    TPointList look;
    for (const TShape& shape : shapes) {
        // With as many pixels to the inch as units, the outline is not scaled down and keeps its
        // precision.
        const TPointList outline = shape.TraceOutline({.DPI = kTwipsPerInch}, false, false).Points;
        look.insert(look.end(), outline.begin(), outline.end());
    }
    return look;
}

void ExpectSameLook(const TPointList& actual, const TPointList& expected)
{
    // Each change of frame or pivot rounds once more.
    constexpr double kTolerance = 5;
    // Two empty outlines would otherwise pass as the same look.
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_LE(Distance(actual[i], expected[i]), kTolerance) << "point " << i;
}

class Groups : public testing::Test {
protected:
    // A turned group of lopsided shapes, and two more beside it.
    TShapeList MakeScene()
    {
        host_.Add(ovkRightTriangle, {1000, 1000, 2000, 1600}).Rotate(30);
        // The line runs from right to left and the arc below from bottom to top, so grouping has
        // to keep the direction of a rectangle as well as its bounds.
        host_.Add(ovkLine, {3000, 1000, 2200, 2500});
        host_.Add(ovkLeftArrow, {1000, 3000, 2000, 3500}).SetProperty(Prop::FlipH, true);
        TShapeList scene(Group(std::move(host_.Shapes)));
        scene.At(1)->Rotate(50);
        scene.Append(std::make_unique<TShape>(4, ovkArc, Rect(5000, 4000, 6000, 3000)));
        scene.Append(std::make_unique<TShape>(5, ovkIsoscelesTriangle, Rect(4000, 500, 4600, 1500))).FlipV = true;
        return scene;
    }

    // Two rectangles with the keys 1 and 2.
    void AddPair()
    {
        host_.Add(ovkRectangle, {0, 0, 100, 100});
        host_.Add(ovkRectangle, {200, 0, 300, 100});
    }

    FakeHost host_;
};

TEST_F(Groups, MembersAreFractionsAndGoWhereTheGroupGoes)
{
    AddPair();
    const auto group = Group(std::move(host_.Shapes));
    TShape& second = *group->Members->At(2);
    EXPECT_EQ(group->BaseRect, Rect(0, 0, 301, 101));
    // Position and size are rounded separately to fractions of 65536: 200 / 301 gives 43546, 100 /
    // 301 gives 21773, and their sum is 65319.
    EXPECT_EQ(second.BaseRect, Rect(43546, 0, 65319, 64887));

    // A member does not move on its own: only the group's 50 show up below.
    second.Offset({7, 7});
    group->Offset({50, 0});
    EXPECT_EQ(second.GetAbsoluteRect(), Rect(250, 0, 350, 100));

    group->Rotate(90); // about (200, 50)
    EXPECT_EQ(second.GetTotalAngle(), 90);
    // The member lay 50 to 150 to the right of the pivot and now lies as far above it, from y =
    // -100 to 0. The right and bottom edges are counted one further.
    EXPECT_EQ(second.GetAbsoluteRotatedRect(), Rect(150, -100, 251, 1));
}

TEST_F(Groups, GroupingTurnedShapesAndGroupsMovesNothing)
{
    TShapeList scene = MakeScene();
    const TPointList before = Look(scene);
    ExpectSameLook(Look(TShapeList(Group(std::move(scene)))), before);
}

TEST_F(Groups, UngroupingKeepsTheLookOfAFlippedTurnedOrResizedGroup)
{
    const std::pair<const char*, void (*)(TShape&)> changes[] = {
        {"unchanged", [](TShape&) {}},
        {"turned", [](TShape& group) { group.Rotate(333); }},
        {"flipped across", [](TShape& group) { group.SetProperty(Prop::FlipH, true); }},
        {"flipped down and turned",
         [](TShape& group) {
             group.SetProperty(Prop::FlipV, true);
             group.Rotate(70);
         }},
        {"dragged through itself",
         [](TShape& group) {
             group.Rotate(20);
             group.SaveRect();
             group.ResizeByHandle({-kFixedOne / 2, -kFixedOne}, Handle::BottomRight, 20);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const TShapeList grouped(Group(MakeScene()));
        change(*grouped.At(1));
        TShapeList leaves;
        grouped.At(1)->UngroupInto(leaves);
        // Three leaves come from the inner group, and two lay beside it.
        EXPECT_EQ(leaves.GetCount(), 5);
        ExpectSameLook(Look(leaves), Look(grouped));
    }
}

TEST_F(Groups, UngroupedShapesKeepTheirKeysAndStandAlone)
{
    AddPair();
    TShapeList leaves;
    // A shape that is not a group adds nothing to the list.
    host_.Shapes.At(1)->UngroupInto(leaves);
    EXPECT_TRUE(leaves.IsEmpty());

    Group(std::move(host_.Shapes))->UngroupInto(leaves);
    EXPECT_EQ(leaves.GetKeyList(), (TIDList{1, 2}));
    EXPECT_EQ(leaves.At(2)->Parent, nullptr);
    EXPECT_EQ(leaves.At(2)->BaseRect, Rect(200, 0, 300, 100));
}

TEST_F(Groups, AnUngroupedConnectorStaysWhereTheGroupTookIt)
{
    host_.Add(ovkFreeform, {}).MakeLink({.Position = {0, 0}}, {.Position = {2000, 1000}});
    const TShapeList grouped(Group(std::move(host_.Shapes)));
    grouped.At(1)->Offset({500, 500});
    grouped.At(1)->Rotate(90);

    TShapeList leaves;
    grouped.At(1)->UngroupInto(leaves);
    // Following the ends lays the route anew, so an end left at its old place would show here.
    leaves.At(1)->FollowLinkEnds();
    ExpectSameLook(Look(leaves), Look(grouped));
}

TEST_F(Groups, AGroupSqueezedFlatCanBeGroupedAgain)
{
    AddPair();
    TShapeList flat(Group(std::move(host_.Shapes)));
    // A height of 0 leaves nothing to divide by when the next group turns positions into
    // fractions.
    flat.At(1)->SetRect({0, 500, 301, 500});
    const auto outer = Group(std::move(flat));
    const TShape& leaf = *outer->Members->At(1)->Members->At(2);
    EXPECT_EQ(leaf.BaseRect.bottom, 0);
    EXPECT_EQ(leaf.GetAbsoluteRect(), Rect(200, 500, 300, 500));
}

TEST_F(Groups, WhatCanBeGroupedCanBeReadBack)
{
    TShapeList shapes(std::make_unique<TShape>(1, ovkRectangle, Rect(0, 0, 100, 100)));
    int depth = 0;
    // The bound of 100 ends the loop even if CanBeGrouped does not refuse at 64 levels.
    for (; depth < 100 && shapes.At(1)->CanBeGrouped(); ++depth)
        shapes = TShapeList(Group(std::move(shapes)));
    EXPECT_EQ(depth, 64);

    Archive out;
    shapes.Serialize(out);
    Archive in(out.Stored());
    TShapeList loaded;
    loaded.Serialize(in);
    EXPECT_EQ(loaded.At(1)->GetGroupDepth(), 64);
}

} // namespace
} // namespace ovk::test
