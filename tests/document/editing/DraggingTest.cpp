/*
 * Plays mouse and key input into a document in a window and checks the shapes, the undo history,
 * the messages to the host and the pixels on the screen. A drag is a press, any number of moves
 * and a release; the shape keeps its old place until the release, and the moves draw an outline.
 * Two fixtures prepare a selected shape, one a rectangle to move, resize and turn, the other an
 * open polygon whose points are edited. Mouse positions are window pixels, while shapes are
 * measured in twips, which Twips() makes from pixels.
 */
#include "document/editing/Editing.h"
#include "platform/KeyState.h"
#include "platform/ScopedValue.h"
#include "support/DocumentFixture.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Rect kBox = Twips(100, 100, 200, 160);
constexpr Point kInside{150, 130};
constexpr Point kCorner{200, 160};

// One selected rectangle.
struct Dragging : DocumentFixture {
    // Key is initialised before this body runs, so the click finds the shape and selects it.
    // Taking the notifications here lets a test see just what it caused itself.
    Dragging()
    {
        Click(kInside);
        Owner.Take();
    }

    Rect Box() const { return ShapeOf(Key).BaseRect; }

    // Leaves the button down 20 pixels right and 10 down from the press, so a test can interfere
    // before FinishMoving() goes on to 40 and 20.
    void StartMoving()
    {
        Press(kInside);
        DragTo({170, 140});
    }

    void FinishMoving()
    {
        DragTo({190, 150});
        Release({190, 150});
    }

    int Key = AddShape(kBox);
};

TEST_F(Dragging, AMoveReachesTheShapeAtTheReleaseAsOneUndoStep)
{
    StartMoving();
    EXPECT_EQ(Box(), kBox);
    EXPECT_TRUE(HasMouse(Doc));
    FinishMoving();

    // The whole way from (150, 130) to (190, 150) counts, which is (40, 20). The intermediate stop
    // adds nothing of its own.
    EXPECT_EQ(Box(), Twips(140, 120, 240, 180));
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgShapeClicked, kMsgModified));
    EXPECT_FALSE(HasMouse(Doc));
    Doc.Undo();
    EXPECT_EQ(Box(), kBox);
    // One undo empties the history, so neither adding the shape nor selecting it was recorded.
    EXPECT_FALSE(Doc.History.CanUndo());
}

TEST_F(Dragging, OnlyTheLatestOutlineIsOnTheScreen)
{
    StartMoving();
    // The first outline has its bottom edge at y = 170 and the second at y = 180. The strips start
    // at x = 210, to the right of the shape itself, so they see the outlines alone.
    EXPECT_GT(Screen().InkCount(Rect(210, 169, 230, 172)), 0);
    DragTo({190, 150});
    EXPECT_EQ(Screen().InkCount(Rect(210, 169, 230, 172)), 0);
    EXPECT_GT(Screen().InkCount(Rect(210, 179, 230, 182)), 0);
}

TEST_F(Dragging, HandlesResize)
{
    const struct {
        Point From, To;
        UINT Keys;
        Rect Expected;
    } cases[] = {
        {kCorner, {250, 190}, 0, Twips(100, 100, 250, 190)},
        {kCorner, {300, 165}, MK_SHIFT, Twips(100, 100, 300, 220)},
        {{100, 130}, {50, 90}, 0, Twips(50, 100, 200, 160)},
    };
    for (const auto& each : cases) {
        Owner.Take();
        Drag(each.From, each.To, each.Keys);
        EXPECT_EQ(Box(), each.Expected);
        EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgModified, kMsgSelectionResized));
        // Each row starts from kBox again. What the undo reports is dropped by the Take() at the
        // top of the loop.
        Doc.Undo();
    }
}

TEST_F(Dragging, NoHandleStaysBehindWhereTheShapeWas)
{
    // Without a fill, a click in the interior does not select the shape. The old corner lies in
    // the interior of the enlarged one, so the click there must hit nothing.
    Doc.SetShapeProp({Key}, Prop::Filled, false);
    Drag(kCorner, {300, 300});
    Doc.WindowOp(Op::ClearSelection);
    Click(kCorner);
    EXPECT_THAT(SelectedKeys(), IsEmpty());
}

TEST_F(Dragging, ACornerTurnsTheShapeInTheRotateMode)
{
    Doc.SetEnvProp(EnvProp::EditMode, ovkRotate);
    Drag(kCorner, {180, 80}); // (50, 30) from the centre to (30, -50)
    // Both arms are equally long and at right angles, which makes a quarter turn anticlockwise on
    // the screen. The turn is kept in the angle, and the base rectangle stays as it was.
    EXPECT_NEAR(ShapeOf(Key).GetAngle(), 90, 1);
    EXPECT_EQ(Box(), kBox);
}

TEST_F(Dragging, WhatIsNotAllowedChangesNothing)
{
    // The first three rows withdraw the permission for the very drag they try. In the last two the
    // permission concerns deleting, so there the mode has to refuse the drag.
    const struct {
        ovkEditMode Mode;
        bool TPermissions::*Permission;
        Point From;
    } cases[] = {
        {ovkResize, &TPermissions::AllowMove, kInside},       {ovkResize, &TPermissions::AllowResize, kCorner},
        {ovkRotate, &TPermissions::AllowRotate, kCorner},     {ovkView, &TPermissions::AllowDelete, kInside},
        {kIdleEditMode, &TPermissions::AllowDelete, kInside},
    };
    for (const auto& each : cases) {
        Doc.SetEnvProp(EnvProp::EditMode, each.Mode);
        const ScopedValue forbidden(Doc.Permissions.*each.Permission, false);
        Drag(each.From, {300, 300});
        EXPECT_FALSE(Doc.History.CanUndo()) << each.Mode;
        EXPECT_FALSE(HasMouse(Doc));
    }
}

TEST_F(Dragging, AReleaseThatChangedNothingRecordsNothing)
{
    Click(kInside);

    // A drag that returns to its start ends like a click, although outlines were drawn on the way.
    StartMoving();
    DragTo(kInside);
    Release(kInside);
    EXPECT_EQ(StalePixels(), 0);

    // Snapping must not move a corner that the pointer did not move, even if no grid line runs
    // through it.
    Doc.Snap.ToGrid = true;
    Press(kCorner);
    DragTo(kCorner);
    Release(kCorner);

    EXPECT_FALSE(Doc.History.CanUndo());
    EXPECT_EQ(Owner.Count(kMsgModified) + Owner.Count(kMsgSelectionResized), 0);
}

TEST_F(Dragging, EscapeCancelsWhileTheButtonIsHeld)
{
    const TestCanvas before = Screen();
    StartMoving();
    // This holds down the system's left button, which IsMouseButtonDown() has to report when
    // Escape arrives. The button state is shared by the whole desktop, so it must be let go again
    // before the test ends.
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    EXPECT_TRUE(IsMouseButtonDown());
    Doc.OnKeyDown(VK_ESCAPE, 1, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    // The moves and the release that still arrive after Escape must find no drag to finish.
    FinishMoving();

    EXPECT_EQ(Box(), kBox);
    EXPECT_FALSE(Doc.History.CanUndo());
    EXPECT_EQ(Screen().DifferenceFrom(before), 0);
    Drag(kCorner, {250, 190});
    EXPECT_EQ(Box(), Twips(100, 100, 250, 190)) << "the handles still work";
}

TEST_F(Dragging, ARepaintNeitherDropsTheDragNorLeavesATrace)
{
    Press(kCorner);
    DragTo({220, 170});
    EXPECT_EQ(StalePixels(), 0);
    // The host changes the shape in the middle of the drag. The release must apply the new size to
    // the changed shape and not bring back the old colour.
    Doc.SetShapeProp({Key}, Prop::FillColor, RGB(255, 0, 0));
    DragTo({250, 190});
    EXPECT_EQ(StalePixels(), 0);
    Release({250, 190});

    EXPECT_EQ(Box(), Twips(100, 100, 250, 190));
    EXPECT_EQ(ShapeOf(Key).FillColor, RGB(255, 0, 0));
}

// The press selects the other shape, whose handles must be on the screen under the first outline.
TEST_F(Dragging, ADragRightAfterAChangeOutlinesTheDrawingAsItIsAndLeavesNoTrace)
{
    AddShape(Twips(300, 100, 400, 160));
    LetPaint();
    Press({350, 130});
    DragTo({370, 150});
    // Screenshot() reads the window as it stands, without waiting for a paint. If the first
    // outline had been drawn on an outdated picture, the paint that follows would make a
    // difference.
    const TestCanvas during = Screenshot(Canvas.Handle());
    EXPECT_EQ(Screen().DifferenceFrom(during), 0);
    DragTo({380, 160});
    Release({380, 160});
    EXPECT_EQ(StalePixels(), 0);
}

// Handles are found where they were drawn, so the press waits until those of the host's selection are.
TEST_F(Dragging, AHandleOfWhatTheHostSelectsAtThePressCanBeDragged)
{
    const int other = AddShape(Twips(300, 100, 400, 160));
    LetPaint();
    Owner.Once(WM_LBUTTONDOWN, [&] { Select({other}); });
    Drag({400, 160}, {420, 180});
    EXPECT_EQ(ShapeOf(other).BaseRect, Twips(300, 100, 420, 180));
}

TEST_F(Dragging, WhateverTakesTheShapeOrTheMouseAwayCancels)
{
    const int other = AddShape(Twips(400, 300, 450, 350));
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"selection", [&] { Select({other}); }},
        {"mode", [&] { Doc.SetEnvProp(EnvProp::EditMode, ovkRotate); }},
        {"capture", [] { ReleaseCapture(); }},
        {"undo", [&] { Doc.Undo(); }},
        {"delete",
         [&] {
             // The undo brings the shape back, so that Box() can find it. It must return to its
             // old place, and the drag must not resume with it.
             Doc.OnKeyDown(VK_DELETE, 1, 0);
             Doc.Undo();
         }},
    };
    Drag({425, 325}, {435, 325}); // something to undo
    for (const auto& [name, interrupt] : interruptions) {
        StartMoving();
        interrupt();
        FinishMoving();
        EXPECT_EQ(Box(), kBox) << name;
        EXPECT_EQ(StalePixels(), 0) << name;
    }
}

// Losing the mouse before the release cancels a move, but here the release has already arrived
// when the host lets go of the mouse, so the move has to be completed.
TEST_F(Dragging, AHostThatTakesTheMouseInItsMouseUpEventKeepsTheMove)
{
    StartMoving();
    Owner.Once(WM_LBUTTONUP, [] { ReleaseCapture(); });
    FinishMoving();
    EXPECT_EQ(Box(), Twips(140, 120, 240, 180));
}

// The host is called in the middle of handling a press, so the code after each report has to cope
// with a shape, or even a window, that no longer exists.
TEST_F(Dragging, AHostMayDeleteTheShapeOrTheWindowInItsEvents)
{
    Owner.Once(kMsgShapeClicked, [&] { Doc.WindowOp(Op::DeleteShapes, TShapeIDList{Key}); });
    Drag(kInside, {190, 150});
    EXPECT_THAT(ShapeKeys(), IsEmpty());

    Key = AddShape(kBox);
    Owner.Once(kMsgSelectionChanged, [&] { Canvas.Destroy(); });
    Press(kInside);
    EXPECT_EQ(Doc.Canvas, nullptr);
    EXPECT_FALSE(Doc.Drag.IsActive());
}

TEST_F(Dragging, TheRubberBandSelectsWhatItEncloses)
{
    const int second = AddShape(Twips(300, 100, 340, 140));
    const int third = AddShape(Twips(400, 100, 440, 140));

    // The band spans x from 280 to 420. It encloses the second shape, which ends at 340, but cuts
    // through the third, which reaches from 400 to 440, and a shape that is cut does not count.
    // Dragging up and to the left must work as well as the other way.
    Press({420, 200});
    DragTo({280, 50});
    EXPECT_GT(Screen().InkCount(Rect(280, 50, 420, 51)), 0);
    Release({280, 50});
    EXPECT_THAT(SelectedKeys(), ElementsAre(second));
    EXPECT_EQ(Owner.Count(WM_LBUTTONUP), 1);
    EXPECT_EQ(StalePixels(), 0);

    // With Shift the enclosed shape joins the selection instead of replacing it.
    Drag({380, 50}, {460, 200}, MK_SHIFT);
    EXPECT_THAT(SelectedKeys(), ElementsAre(second, third));

    // The press on empty paper still clears the selection, but no band selects anything new.
    Doc.Permissions.AllowDragSelect = false;
    Drag({20, 20}, {600, 400});
    EXPECT_THAT(SelectedKeys(), IsEmpty());
}

TEST_F(Dragging, ClicksAreReportedInTheViewModeButNotWhileSelectingIsForbidden)
{
    Doc.SetEditMode(ovkView);
    Click(kInside);
    SendMouse(WM_RBUTTONDOWN, kInside, MK_RBUTTON);
    EXPECT_THAT(Owner.Take(), ElementsAre(Notification{kMsgShapeClicked, MK_LBUTTON, Key},
                                          Notification{kMsgShapeClicked, MK_RBUTTON, Key}));

    Doc.SetEditMode(ovkResize);
    Doc.Permissions.AllowSelect = false;
    Click(kInside);
    EXPECT_THAT(Owner.Take(), IsEmpty());
}

TEST_F(Dragging, DeleteRemovesTheSelectionWhereThatIsAllowed)
{
    // The two refusals are tried one at a time: first the permission is missing in a mode that
    // allows deleting, then the mode is wrong although the permission is there.
    Doc.Permissions.AllowDelete = false;
    Doc.OnKeyDown(VK_DELETE, 1, 0);
    Doc.Permissions.AllowDelete = true;
    Doc.SetEditMode(ovkView);
    Doc.OnKeyDown(VK_DELETE, 1, 0);
    EXPECT_THAT(ShapeKeys(), ElementsAre(Key));

    Doc.SetEditMode(ovkResize);
    Doc.OnKeyDown(VK_DELETE, 1, 0);
    EXPECT_THAT(ShapeKeys(), IsEmpty());
}

TEST_F(Dragging, AConnectorStaysOnShapesThatMoveWithIt)
{
    const int other = AddShape(Twips(300, 300, 340, 340));
    const int link = Doc.LinkShapes(Key, other);
    Doc.WindowOp(Op::SelectAll);
    Drag({120, 115}, {220, 115});
    LetPaint(); // which makes connectors follow their ends

    const TShape& connector = ShapeOf(link);
    EXPECT_EQ(connector.SourceEnd->Target.Key, Key);
    EXPECT_EQ(connector.DestinationEnd->Target.Key, other);
    // The centre of the first shape was at (150, 130) and has moved 100 pixels to the right, so
    // the connector has followed it.
    EXPECT_EQ(connector.VertexToPage(connector.Vertices.front()), Twips(250, 130));
}

// A selected open polygon through (100, 100), (200, 200) and (300, 100).
struct EditingPoints : DocumentFixture {
    EditingPoints()
    {
        // Vertices are fractions of the base rectangle, with kFixedOne for its full width or
        // height. Half of 200 pixels from x = 100 puts the middle vertex at x = 200.
        Doc.SetShapeProp({Key}, Prop::Vertices, TPointList{{0, 0}, {kFixedOne / 2, kFixedOne}, {kFixedOne, 0}});
        Doc.SetEditMode(ovkEditPoints);
        Click({150, 150});
    }

    // Gives the vertices as places on the page, so that they can be compared even after the base
    // rectangle has changed and the fractions with it.
    TPointList Points() const
    {
        TPointList points = ShapeOf(Key).Vertices;
        for (Point& point : points)
            point = ShapeOf(Key).VertexToPage(point);
        return points;
    }

    int Key = AddShape(Twips(100, 100, 300, 200), ovkFreeform);
};

TEST_F(EditingPoints, AVertexIsDraggedAndTheRectangleFollows)
{
    Drag({200, 200}, {200, 260});
    EXPECT_THAT(Points(), ElementsAre(Twips(100, 100), Twips(200, 260), Twips(300, 100)));
    // The rectangle grows to hold the lowered vertex. The other two keep their places on the page,
    // so their fractions have to be worked out anew.
    EXPECT_EQ(ShapeOf(Key).BaseRect, Twips(100, 100, 300, 260));
}

TEST_F(EditingPoints, OnlyTheDraggedFigureIsOutlined)
{
    Select({Key, AddShape(Twips(400, 300, 500, 360))});
    const TestCanvas before = Screen();
    Press({200, 200});
    DragTo({200, 260});
    const TestCanvas during = Screen();
    EXPECT_GT(during.InkCount(Rect(195, 255, 205, 262)), 0);
    // The area reaches five pixels beyond the other selected shape, so its handles are compared
    // too.
    EXPECT_EQ(during.DifferenceFrom(before, Rect(395, 295, 505, 365)), 0);
    Release({200, 260});
}

TEST_F(EditingPoints, DraggingASegmentMakesAVertexButClickingItDoesNot)
{
    Click({250, 150});
    Click({200, 200});
    EXPECT_FALSE(Doc.History.CanUndo());

    // Lowering the last vertex to y = 120 changes the second segment, whose middle is now (250,
    // 160). The next drag takes hold there and puts a vertex between the two ends.
    Drag({300, 100}, {300, 120});
    EXPECT_EQ(Points().size(), 3u);
    Drag({250, 160}, {280, 200});
    EXPECT_THAT(Points(), ElementsAre(Twips(100, 100), Twips(200, 200), Twips(280, 200), Twips(300, 120)));
}

TEST_F(EditingPoints, AShiftClickDeletesAVertexInOneStep)
{
    Doc.Permissions.AllowDeletePoints = false;
    Click({300, 100}, MK_SHIFT);
    EXPECT_EQ(Points().size(), 3u);

    Doc.Permissions.AllowDeletePoints = true;
    Click({300, 100}, MK_SHIFT);
    EXPECT_THAT(Points(), ElementsAre(Twips(100, 100), Twips(200, 200)));
    // With the right-hand vertex gone, the rectangle shrinks to the two that remain. Vertices and
    // rectangle must come back with a single undo.
    EXPECT_EQ(ShapeOf(Key).BaseRect, Twips(100, 100, 200, 200));
    Doc.Undo();
    EXPECT_EQ(Points().size(), 3u);
    EXPECT_FALSE(Doc.History.CanUndo());
}

TEST_F(EditingPoints, AConnectorsEndIsDraggedToAnotherPort)
{
    const int first = AddShape(Twips(40, 300, 100, 360));
    const int second = AddShape(Twips(240, 300, 300, 360));
    const int third = AddShape(Twips(440, 300, 500, 360));
    const int link = Doc.LinkShapes(first, second);
    Select({link});
    // The drag starts at the centre of the second shape, where the connector ends, and stops six
    // pixels short of the third. The port at the middle of its left side pulls the end the rest of
    // the way.
    Drag({270, 330}, {434, 333});
    EXPECT_EQ(ShapeOf(link).DestinationEnd->Target.Key, third);
    EXPECT_EQ(ShapeOf(link).DestinationEnd->Position, Twips(440, 330));
}

} // namespace
} // namespace ovk::test
