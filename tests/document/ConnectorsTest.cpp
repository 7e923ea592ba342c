/*
 * Checks how connectors hold on to shapes: linking, routing, listing, finding ports, and what
 * becomes of an end when its shape is moved, grouped, deleted or brought back. An attached end
 * names a shape by key and one of its ports, while an end that has lost its shape stays at its
 * last place on the page. Routes catch up with their shapes when the window paints, so the tests
 * that move shapes or undo let it paint before they look at a route.
 */
#include "document/Selection.h"
#include "support/DocumentFixture.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// In window pixels: two boxes, and a point inside the first.
constexpr Rect kFirstBox = Twips(100, 100, 200, 160);
constexpr Rect kSecondBox = Twips(300, 250, 400, 310);
constexpr Point kInFirst{150, 130};

// The shapes of a row have their centres at (600, 600), (1500, 600), (2400, 600) and so on.
class Connectors : public DocumentFixture {
protected:
    // Vertices are relative to the shape, so equal ones can lie at different places on the page.
    // Comparing the frame as well pins the place down.
    struct Route {
        TPointList Vertices;
        Rect Frame;

        friend bool operator==(const Route&, const Route&) = default;
        friend void PrintTo(const Route& route, std::ostream* out)
        {
            *out << ::testing::PrintToString(route.Vertices) << " in " << ::testing::PrintToString(route.Frame);
        }
    };

    TShapeIDList ConnectionsOf(int key) { return std::get<TShapeIDList>(Doc.WindowOp(Op::GetConnections, key)); }

    // Connectors follow their ends when the window paints, so each of these steps lets it paint.
    // With the connector tool, from port to port; the key.
    int DrawLink(Point from, Point to)
    {
        Doc.SetEditMode(ovkCreateNew);
        Doc.SetCreationType(ovkLink);
        Hover(from);
        Drag(from, to);
        // The connector tool is put away again, so that the next drag moves shapes instead of
        // drawing another connector.
        Doc.SetEditMode(ovkResize);
        LetPaint();
        return ShapeKeys().back();
    }

    // Drags whatever lies under the point.
    void Move(Point from, Point by)
    {
        Drag(from, from + by);
        LetPaint();
    }

    void Step(void (TDrawDocument::*step)(), int times)
    {
        for (int done = 0; done < times; ++done) {
            (Doc.*step)();
            LetPaint();
        }
    }

    Route RouteOf(int key) const { return {ShapeOf(key).Vertices, ShapeOf(key).BaseRect}; }

    TPointList PageVerticesOf(int key) const
    {
        TPointList points = ShapeOf(key).Vertices;
        for (Point& point : points)
            point = ShapeOf(key).VertexToPage(point);
        return points;
    }

    // The operation and a drag of the shape under the point, undone and redone.
    void ExpectRouteToComeBack(int link, Point dragged, const std::function<void()>& operate)
    {
        const Route before = RouteOf(link);
        operate();
        LetPaint();
        // The operation and this drag are one undo step each, which is why two steps lead back to
        // the first route.
        Move(dragged, {40, 60});
        const Route after = RouteOf(link);
        // Without a changed route the comparisons below would hold even if Undo did nothing.
        ASSERT_NE(after, before);

        Step(&TDrawDocument::Undo, 2);
        EXPECT_EQ(RouteOf(link), before);
        Step(&TDrawDocument::Redo, 2);
        EXPECT_EQ(RouteOf(link), after);
    }
};

TEST_F(Connectors, LinkTheCentresOfTwoShapes)
{
    AddRow(2);
    Owner.Take();
    // The first key is the source, so the connector runs from shape 2 to shape 1.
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
    // The links have the keys 4 to 7. Bringing 4 to the front puts it last in the stacking order,
    // so 4 before 6 shows that the list goes by key. Link 6 has both ends on shape 1 but appears
    // once, and the free end of 7 does not make it a connection of kNone.
    EXPECT_THAT(ConnectionsOf(1), ElementsAre(4, 6));
    EXPECT_THAT(ConnectionsOf(kNone), IsEmpty());
}

enum class Removal { DeleteKey, Cut };

struct DeletionCase {
    Removal Road;
    bool PaintBetween; // after each step, which frees the ends on a deleted shape

    friend void PrintTo(const DeletionCase& each, std::ostream* out)
    {
        *out << (each.Road == Removal::Cut ? "Cut" : "Delete key") << (each.PaintBetween ? ", painted" : ", at once");
    }
};

// Runs its test for both ways of deleting, with and without painting in between, because Undo must
// attach the ends again whether or not a paint has already freed them.
class ConnectorsOfADeletedShape : public Connectors, public ::testing::WithParamInterface<DeletionCase> {
protected:
    void Remove()
    {
        if (GetParam().Road == Removal::Cut) {
            ASSERT_TRUE(Doc.CopyToClipboard());
            Doc.DeleteSelection();
        } else {
            Doc.OnKeyDown(VK_DELETE, 1, 0);
        }
        Settle();
    }

    void Settle()
    {
        if (GetParam().PaintBetween)
            LetPaint();
    }
};

TEST_P(ConnectorsOfADeletedShape, HangOnItAgainWhenTheDeletionIsUndone)
{
    AddRow(3);
    const int into = Doc.LinkShapes(1, 2);
    const int from = Doc.LinkShapes(2, 3);
    LetPaint();
    const Route intoBefore = RouteOf(into);
    const Route fromBefore = RouteOf(from);

    Select({2});
    Remove();
    Doc.Undo();
    Settle();
    EXPECT_THAT(ConnectionsOf(2), ElementsAre(into, from));
    EXPECT_EQ(RouteOf(into), intoBefore);
    EXPECT_EQ(RouteOf(from), fromBefore);
    // Moving shape 2 shows that the ends are attached again and not merely back in place: its
    // centre goes from (1500, 600) to (1500, 2100), and the end must follow.
    Doc.SetShapeProp({2}, Prop::Offset, Point{0, 1500});
    LetPaint();
    EXPECT_EQ(PageVerticesOf(into).back(), (Point{1500, 2100}));

    // The host's move is no undo step and does not clear the redo, so this deletes shape 2 again.
    // The freed end stays at the centre's last place, (1500, 2100).
    Doc.Redo();
    Settle();
    EXPECT_THAT(ConnectionsOf(1), ElementsAre(into));
    EXPECT_FALSE(ShapeOf(into).DestinationEnd->IsAttached());
    EXPECT_FALSE(ShapeOf(from).SourceEnd->IsAttached());
    EXPECT_EQ(PageVerticesOf(into).back(), (Point{1500, 2100}));
}

INSTANTIATE_TEST_SUITE_P(, ConnectorsOfADeletedShape,
                         ::testing::Values(DeletionCase{Removal::DeleteKey, true},
                                           DeletionCase{Removal::DeleteKey, false}, DeletionCase{Removal::Cut, true},
                                           DeletionCase{Removal::Cut, false}));

// Bringing back only some of them would undo a part of what the host did.
TEST_F(Connectors, StayFreeWhenTheHostDeletedOneOfThemBeforeTheDeletionIsUndone)
{
    AddRow(3);
    const int into = Doc.LinkShapes(1, 2);
    const int from = Doc.LinkShapes(2, 3);
    Select({2});
    Doc.DeleteSelection();
    LetPaint();
    Doc.WindowOp(Op::DeleteShapes, TShapeIDList{from});
    Doc.Undo();
    // Shape 2 is back, the host's deletion of one connector stands, and the other connector is
    // kept without being attached again.
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 2, 3, into));
    EXPECT_THAT(ConnectionsOf(2), IsEmpty());
}

// The host has just moved the group that an undo takes away: what hung on it lets go where the group was then.
TEST_F(Connectors, LetGoOfAShapeThatAnUndoTakesAwayRightAfterItMoved)
{
    AddRow(3);
    const int group = Group({1, 2});
    const int link = Doc.LinkShapes(3, group);
    LetPaint();
    // Shapes 1 and 2 reach from 300 to 1800, so the group's centre is at (1050, 600) and this
    // moves it to (1050, 2100). No paint comes before the Undo, so the connector has not caught up
    // yet when the group disappears.
    Doc.SetShapeProp({group}, Prop::Offset, Point{0, 1500});
    Doc.Undo();
    LetPaint();
    EXPECT_FALSE(ShapeOf(link).DestinationEnd->IsAttached());
    EXPECT_EQ(PageVerticesOf(link).back(), (Point{1050, 2100}));
}

// Its ports are its corners, after the centre only while it is filled.
TEST_F(Connectors, KeepToTheCornerOfAnOpenFreeformThatAStepFills)
{
    for (const bool linkSelected : {false, true}) {
        SCOPED_TRACE(linkSelected ? "the connector selected too" : "the freeform alone selected");
        const int outline = AddShape({3000, 3000, 4000, 4000}, ovkFreeform);
        // These vertices run from 0 to 65536 across the frame, so the second one is its top right
        // corner, (4000, 3000) on the page.
        Doc.SetShapeProp({outline}, Prop::Vertices, TPointList{{0, 0}, {65536, 0}, {65536, 65536}});
        Doc.SetShapeProp({outline}, Prop::Filled, false);
        const int link = Doc.LinkShapes(AddRow(1).front(), outline);
        Doc.SetShapeProp({link}, Prop::ConnectDestination, TPortRef{outline, 1});
        LetPaint();
        const Route route = RouteOf(link);
        ASSERT_EQ(PageVerticesOf(link).back(), (Point{4000, 3000}));

        Select(linkSelected ? TShapeIDList{outline, link} : TShapeIDList{outline});
        Doc.Selection.Pending.push_back({Doc.Selection.GetIDList(), Prop::Filled, true});
        Doc.RecordUndoStep();
        // Port 1 of the open outline is its second corner. Filling adds the centre as port 0 and
        // turns that corner into port 2, so the number must change for the connector to stay where
        // it is. The null step looks at the state right after recording.
        for (const auto& [step, port] : {std::pair<void (TDrawDocument::*)(), int>{nullptr, 2},
                                         {&TDrawDocument::Undo, 1},
                                         {&TDrawDocument::Redo, 2}}) {
            if (step)
                (Doc.*step)();
            LetPaint();
            EXPECT_EQ(ShapeOf(link).DestinationEnd->Target, (TPortRef{outline, port}));
            EXPECT_EQ(RouteOf(link), route);
        }
    }
}

TEST_F(Connectors, MovedWithTheirShapesKeepThemEvenUnderAnother)
{
    AddRow(2);
    const int link = Doc.LinkShapes(1, 2);
    // Shape 2 will land on exactly this rectangle, since 300 + 1500 is 1800 and 900 + 1500 is
    // 2400, and lie under this newer shape. The connector must keep shape 2 and not take the
    // topmost one there.
    AddShape({1200, 1800, 1800, 2400});
    Doc.SetShapeProp({1, 2, link}, Prop::Offset, Point{0, 1500});
    EXPECT_THAT(ConnectionsOf(2), ElementsAre(link));
}

TEST_F(Connectors, FindPortsOfMembersWhereverTheyAreGrouped)
{
    AddRow(3);
    const int angle = Doc.GetPortAngle({2, 1});
    ASSERT_NE(angle, kNone);
    const int inner = Group({1, 2});
    const std::optional<Point> port = Doc.GetPortPoint({2, 1});
    ASSERT_TRUE(port);
    EXPECT_EQ(Doc.GetPortAngle({2, 1}), angle);

    const int outer = Group({inner, 3});
    Doc.SetShapeProp({outer}, Prop::Offset, Point{0, 1500});
    // A port is found by the member's own key even two groups deep, and its point is on the page:
    // moving the outer group by 1500 moves the port by as much.
    EXPECT_EQ(Doc.GetPortPoint({2, 1}), (*port + Point{0, 1500}));
    EXPECT_EQ(Doc.GetPortAngle({2, 1}), angle);
    EXPECT_EQ(Doc.GetPortAngle({2, 99}), kNone);
    EXPECT_FALSE(Doc.GetPortPoint({2, 99}));
    Doc.WindowOp(Op::DeleteShapes, TShapeIDList{outer});
    EXPECT_FALSE(Doc.GetPortPoint({2, 1}));
}

TEST_F(Connectors, OnGroupedShapesLeaveAndEnterAlongTheirPorts)
{
    const int first = AddShape(kFirstBox);
    const int second = AddShape(kSecondBox);
    // From the middle of the first box's right edge to the middle of the second's top.
    const int link = DrawLink({200, 130}, {350, 250});
    // The route leaves the right edge sideways and enters the top edge from above, which takes a
    // single corner at (350, 130).
    EXPECT_THAT(PageVerticesOf(link), ElementsAre(Twips(200, 130), Twips(350, 130), Twips(350, 250)));

    Group({first, second});
    Move(kInFirst, {40, 60});
    EXPECT_THAT(PageVerticesOf(link), ElementsAre(Twips(240, 190), Twips(390, 190), Twips(390, 310)));
}

TEST_F(Connectors, ComeBackAsTheyWereWhenTheirShapesGroupingIsUndone)
{
    const int first = AddShape(kFirstBox);
    const int second = AddShape(kSecondBox);
    // Right edge to left edge: the route turns down between the boxes, where a group of them lies in its way.
    const int link = DrawLink({200, 130}, {300, 280});
    ExpectRouteToComeBack(link, kInFirst, [&] { Group({first, second}); });
}

TEST_F(Connectors, ComeBackAsTheyWereWhenTheirShapesUngroupingIsUndone)
{
    const int first = AddShape(kFirstBox);
    const int second = AddShape(kSecondBox);
    const int link = DrawLink({200, 130}, {300, 280});
    const int group = Group({first, second});
    Move(kInFirst, {40, 60});
    // The group has been moved, so the point inside the first box is now (190, 190). Once
    // ungrouped, the drag takes that box alone.
    ExpectRouteToComeBack(link, kInFirst + Point{40, 60}, [&] { Doc.WindowOp(Op::Ungroup, TShapeIDList{group}); });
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
    // A point on a shape finds that shape's port even when its key is the one left out of the
    // search for the nearest.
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
    // Obstacles are in page units, so zooming must not change them.
    Doc.SetZoom(20);
    EXPECT_THAT(obstacles(), ElementsAre(ShapeOf(2).GetBounds()));
}

TEST_F(Connectors, HangOnTheSelectionWhenAnEndsShapeIsInIt)
{
    AddRow(3);
    const int link = Doc.LinkShapes(1, 2);
    Select({link, 3});
    // Selecting the connector itself does not count; a shape at one of its ends has to be
    // selected.
    EXPECT_FALSE(IsLinkAttachedToSelection(Doc, ShapeOf(link)));
    Select({link, 2});
    EXPECT_TRUE(IsLinkAttachedToSelection(Doc, ShapeOf(link)));
}

} // namespace
} // namespace ovk::test
