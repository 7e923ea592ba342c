#include "document/Selection.h"
#include "support/DocumentFixture.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shapes of a row have their centres at (600, 600), (1500, 600), (2400, 600) and so on.
class Connectors : public DocumentFixture {
protected:
    TShapeIDList ConnectionsOf(int key) { return std::get<TShapeIDList>(Doc.WindowOp(Op::GetConnections, key)); }
};

TEST_F(Connectors, LinkTheCentresOfTwoShapes)
{
    AddRow(2);
    Owner.Take();
    ASSERT_EQ(std::get<int>(Doc.WindowOp(Op::AddConnection, TShapeIDList{2, 1})), 3);
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgModified, kMsgBeforeShapeAdded, kMsgShapeAdded));

    const TShape& link = ShapeOf(3);
    EXPECT_EQ(link.SourceEnd->Target, (TPortRef{2, 0}));
    EXPECT_EQ(link.VertexToAbsolute(link.Vertices.front()), (Point{1500, 600}));
    EXPECT_EQ(link.VertexToAbsolute(link.Vertices.back()), (Point{600, 600}));
    EXPECT_FALSE(ShapeOf(Doc.LinkShapes(1, 99)).DestinationEnd->IsAttached());
}

TEST_F(Connectors, AreListedForAShapeInAscendingOrder)
{
    AddRow(3);
    Doc.LinkShapes(1, 2);
    Doc.LinkShapes(2, 3);
    Doc.LinkShapes(1, 1);
    Doc.LinkShapes(3, 99);
    Doc.WindowOp(Op::BringToFront, TShapeIDList{4});
    EXPECT_THAT(ConnectionsOf(1), ElementsAre(4, 6));
    EXPECT_THAT(ConnectionsOf(kNone), IsEmpty());
}

TEST_F(Connectors, StayFreeWhenTheDeletionOfTheirShapeIsUndone)
{
    AddRow(2);
    Doc.LinkShapes(1, 2);
    Select({2});
    Doc.DeleteSelection();
    LetPaint(); // which frees the end
    Doc.Undo();
    EXPECT_THAT(ConnectionsOf(2), IsEmpty());
    EXPECT_THAT(ConnectionsOf(1), ElementsAre(3));
}

TEST_F(Connectors, MovedWithTheirShapesKeepThemEvenUnderAnother)
{
    AddRow(2);
    const int link = Doc.LinkShapes(1, 2);
    AddShape({1200, 1800, 1800, 2400});
    Doc.SetShapeProp({1, 2, link}, Prop::Offset, Point{0, 1500});
    EXPECT_THAT(ConnectionsOf(2), ElementsAre(link));
}

TEST_F(Connectors, FindPortsOfMembersWhereverTheyAreGrouped)
{
    AddRow(3);
    const int inner = Group({1, 2});
    const std::optional<Point> port = Doc.GetPortPoint({2, 1});
    ASSERT_TRUE(port);
    EXPECT_EQ(Doc.GetPortAngle({2, 1}), kNone);

    const int outer = Group({inner, 3});
    Doc.SetShapeProp({outer}, Prop::Offset, Point{0, 1500});
    EXPECT_EQ(Doc.GetPortPoint({2, 1}), (*port + Point{0, 1500}));
    EXPECT_FALSE(Doc.GetPortPoint({2, 99}));
    Doc.WindowOp(Op::DeleteShapes, TShapeIDList{outer});
    EXPECT_FALSE(Doc.GetPortPoint({2, 1}));
}

TEST_F(Connectors, TheNearestPortIsOnTheShapeHitOrElseOnTheNearestOne)
{
    EXPECT_FALSE(Doc.FindPortNearPoint({0, 0}, kNone));
    AddRow(1);
    EXPECT_FALSE(Doc.FindPortNearPoint({0, 0}, 1));
    AddShape({1200, 300, 1800, 900}, ovkEllipse);

    const std::optional<TFoundPort> above = Doc.FindPortNearPoint({1480, 0}, kNone);
    ASSERT_TRUE(above);
    EXPECT_EQ(above->Ref, (TPortRef{2, 1}));
    EXPECT_EQ(above->Position, (Point{1500, 300}));
    EXPECT_EQ(above->Angle, 90);
    EXPECT_EQ(Doc.FindPortNearPoint({1480, 0}, 2).value().Ref.Key, 1);
    EXPECT_EQ(Doc.FindPortNearPoint({1480, 600}, 2).value().Ref, (TPortRef{2, 0}));
}

TEST_F(Connectors, ObstaclesFollowEveryChange)
{
    const auto obstacles = [&] {
        const std::span<const Rect> found = Doc.GetObstacles();
        return std::vector(found.begin(), found.end());
    };
    AddRow(2);
    Doc.LinkShapes(1, 2);
    EXPECT_THAT(obstacles(), ElementsAre(ShapeOf(1).GetBounds(), ShapeOf(2).GetBounds()));
    Doc.SetShapePropBatch({2}, Prop::Offset, Point{0, 500});
    EXPECT_THAT(obstacles(), ElementsAre(ShapeOf(1).GetBounds(), ShapeOf(2).GetBounds()));
    Select({1});
    Doc.DeleteSelection();
    EXPECT_THAT(obstacles(), ElementsAre(ShapeOf(2).GetBounds()));
    Doc.SetZoom(20);
    EXPECT_THAT(obstacles(), ElementsAre(ShapeOf(2).GetBounds()));
}

TEST_F(Connectors, HangOnTheSelectionWhenAnEndsShapeIsInIt)
{
    AddRow(3);
    const int link = Doc.LinkShapes(1, 2);
    Select({link, 3});
    EXPECT_FALSE(IsLinkAttachedToSelection(Doc, ShapeOf(link)));
    Select({link, 2});
    EXPECT_TRUE(IsLinkAttachedToSelection(Doc, ShapeOf(link)));
}

} // namespace
} // namespace ovk::test
