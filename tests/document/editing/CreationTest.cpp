/*
 * Drives the drawing tools with simulated mouse and keyboard input and checks what ends up in the
 * drawing. A case picks a tool, makes a gesture in pixels, and compares the topmost shape with
 * twips. Until the gesture is finished the figure lives in the editing state, outside the drawing,
 * so it can be dropped without leaving a shape, an undo step or a message. Other cases interrupt
 * that stage through a new tool, a lost mouse capture, a destroyed window or a host that reacts to
 * messages.
 */
#include "document/editing/Editing.h"
#include "support/DocumentFixture.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Creating : DocumentFixture {
    void Choose(ovkShapeType type, ovkPolygonTypes polygon = ovkFreeformPoly)
    {
        Doc.SetEditMode(ovkCreateNew);
        Doc.SetCreationType(type);
        Doc.SetCreationPolygonType(polygon);
    }

    void ClickAlong(std::initializer_list<Point> pixels)
    {
        for (const Point pixel : pixels) {
            // A real pointer reaches a place before it presses there, so each click gets its move
            // first.
            Hover(pixel);
            Click(pixel);
        }
    }

    void Type(std::string_view text)
    {
        for (const char character : text)
            Doc.OnChar(character);
    }

    void StartTyping(std::string_view text)
    {
        Choose(ovkPlainText);
        Click({100, 100});
        Type(text);
    }

    // Takes the last key in z order, so the drawing must hold at least one shape.
    const TShape& Newest() const { return ShapeOf(ShapeKeys().at(ShapeKeys().size() - 1)); }
};

TEST_F(Creating, ADraggedShapeIsAddedSelectedAnnouncedAndUndoable)
{
    Choose(ovkEllipse);
    Drag({200, 150}, {100, 50});

    EXPECT_EQ(Newest().Type, ovkEllipse);
    EXPECT_EQ(Newest().BaseRect, Twips(100, 50, 200, 150));
    EXPECT_EQ(Newest().LineWidth, 1);
    EXPECT_THAT(SelectedKeys(), ElementsAre(1));
    // The shape is selected before it is announced. A shape added by a call instead sends the
    // modified message first, and carries 1 where this one carries 0.
    EXPECT_THAT(Owner.Take(), ElementsAre(Notification{kMsgSelectionChanged}, Notification{kMsgBeforeShapeAdded, 0, 1},
                                          Notification{kMsgModified}, Notification{kMsgShapeAdded, 0, 1}));
    EXPECT_FALSE(HasMouse(Doc));
    Doc.Undo();
    EXPECT_THAT(ShapeKeys(), IsEmpty());
}

TEST_F(Creating, ALineKeepsItsDirectionAndShiftMakesASquare)
{
    Choose(ovkLine);
    Drag({200, 100}, {100, 150});
    // Unlike the ellipse, a line keeps its corners as drawn. It runs leftwards and down, hence
    // flipped across but not vertically.
    EXPECT_EQ(Newest().BaseRect, Twips(200, 100, 100, 150));
    EXPECT_TRUE(Newest().FlipH && !Newest().FlipV);

    Choose(ovkDimensionBar);
    Drag({300, 100}, {310, 200});
    EXPECT_EQ(Newest().DimensionOrientation, BarOrientation::Vertical);

    Choose(ovkRectangle);
    Drag({300, 300}, {280, 350}, MK_SHIFT);
    // The drag is 20 wide and 50 high. The longer side sets the square, which grows leftwards from
    // the starting point, from 300 to 250.
    EXPECT_EQ(Newest().BaseRect, Twips(250, 300, 300, 350));
}

TEST_F(Creating, AClickMakesNothingButUsesAKey)
{
    Choose(ovkRectangle);
    Click({100, 100});
    EXPECT_THAT(Owner.Take(), IsEmpty());
    Drag({100, 100}, {150, 150});
    EXPECT_THAT(ShapeKeys(), ElementsAre(2));
}

TEST_F(Creating, APolygonEndsWhereItBegan)
{
    Doc.RepaintAll();
    Choose(ovkFreeform, ovkFreeformPoly);
    ClickAlong({{100, 100}, {200, 100}, {200, 200}});
    EXPECT_THAT(ShapeKeys(), IsEmpty());
    EXPECT_EQ(StalePixels(), 0);
    // Four and three pixels away from the first point is near enough to close the polygon. The
    // last vertex is set exactly on the first, so the box still begins at 100.
    ClickAlong({{104, 103}});

    EXPECT_THAT(Newest().Vertices,
                ElementsAre(Point{0, 0}, Point{kFixedOne, 0}, Point{kFixedOne, kFixedOne}, Point{0, 0}));
    EXPECT_EQ(Newest().BaseRect, Twips(100, 100, 200, 200));
    EXPECT_TRUE(Newest().Filled);
}

TEST_F(Creating, AShakyFirstClickDoesNotEndThePolygon)
{
    Choose(ovkFreeform, ovkFreeformPoly);
    // The release is close to the first point, as a closing click would be, but with one point
    // there is nothing to close.
    Drag({100, 100}, {102, 101});
    EXPECT_THAT(ShapeKeys(), IsEmpty());
}

TEST_F(Creating, ADoubleClickEndsAnOpenFigure)
{
    // A curve stores two control points between neighbouring anchors, so four clicks give 3 * 3 +
    // 1 = 10 points.
    for (const auto& [polygon, points] : {std::pair{ovkFreeformPoly, 4}, std::pair{ovkCurvePoly, 10}}) {
        Choose(ovkFreeform, polygon);
        ClickAlong({{100, 100}, {200, 150}, {300, 100}, {400, 200}});
        // Windows sends this in place of the second press, so it ends the figure on the point just
        // clicked without adding another.
        SendMouse(WM_LBUTTONDBLCLK, {400, 200}, MK_LBUTTON);
        Release({400, 200});

        EXPECT_EQ(Newest().PolygonType, polygon);
        EXPECT_EQ(Newest().GetVertexCount(), points);
        EXPECT_EQ(Newest().VertexToPage(Newest().GetVertex(2)), Twips(300, 100));
        EXPECT_FALSE(Newest().Filled);
    }
    EXPECT_EQ(ShapeKeys().size(), 2u);
}

TEST_F(Creating, AFigureThatNeverLeftItsFirstPointIsDropped)
{
    for (const ovkPolygonTypes polygon : {ovkFreeformPoly, ovkCurvePoly, ovkScribblePoly}) {
        SCOPED_TRACE(polygon);
        Choose(ovkFreeform, polygon);
        Hover({100, 100});
        Click({100, 100});
        SendMouse(WM_LBUTTONDBLCLK, {100, 100}, MK_LBUTTON);
        Release({100, 100});

        EXPECT_THAT(ShapeKeys(), IsEmpty());
        EXPECT_THAT(SelectedKeys(), IsEmpty());
        EXPECT_FALSE(Doc.History.CanUndo());
        EXPECT_FALSE(Doc.Editing.NewShape);
        EXPECT_EQ(Owner.Count(kMsgBeforeShapeAdded), 0);
    }
}

TEST_F(Creating, ACurveClosesOnItsFirstAnchor)
{
    Choose(ovkFreeform, ovkCurvePoly);
    ClickAlong({{100, 100}, {200, 100}, {200, 200}, {103, 102}});
    EXPECT_TRUE(Newest().IsClosed());
    // The closing anchor counts too: three distinct places and the first one again.
    EXPECT_EQ(Newest().GetAnchorCount(), 4);
}

TEST_F(Creating, AScribbleEndsAtTheRelease)
{
    Choose(ovkFreeform, ovkScribblePoly);
    Press({100, 100});
    for (const Point pixel : {Point{120, 140}, Point{150, 110}, Point{180, 160}})
        DragTo(pixel);
    Release({180, 160});
    // The press and three moves make four points; releasing on the last pixel adds none.
    EXPECT_EQ(Newest().GetVertexCount(), 4);
    EXPECT_EQ(Newest().BaseRect, Twips(100, 100, 180, 160));
}

TEST_F(Creating, AConnectorSnapsToPortsThatABoxMarks)
{
    const int first = AddShape(Twips(100, 100, 200, 200));
    const int second = AddShape(Twips(400, 200, 500, 300));
    Choose(ovkLink);
    const TestCanvas plain = Screen();

    // The port is at x = 200, so 20 pixels away is just out of reach and 19 is within it.
    Hover({220, 150});
    EXPECT_EQ(Screen().DifferenceFrom(plain), 0);
    Hover({219, 150});
    EXPECT_EQ(Screen().At(204, 150), RGB(0, 0, 255));
    SendMouse(WM_MOUSELEAVE, {});
    EXPECT_EQ(Screen().DifferenceFrom(plain), 0);

    Drag({219, 150}, {390, 255});
    EXPECT_EQ(Newest().SourceEnd->Target.Key, first);
    EXPECT_EQ(Newest().DestinationEnd->Target.Key, second);
    // Both ends jump to ports: 219 goes to the right edge at 200, and (390, 255) to the left edge
    // of the second box at (400, 250).
    EXPECT_EQ(Newest().BaseRect, Twips(200, 150, 400, 250));
    EXPECT_EQ(Screen().Count(RGB(0, 0, 255)), 0);
}

TEST_F(Creating, AConnectorWhoseEndsMeetIsDroppedButOneRoundAShapeStays)
{
    const int box = AddShape(Twips(100, 100, 200, 200));
    Choose(ovkLink);
    Doc.RepaintAll();
    const TestCanvas plain = Screen();
    Owner.Take();

    // On the paper, on the box's right port, and beside it, from where both ends snap to that port.
    for (const Point pixel : {Point{400, 300}, Point{200, 150}, Point{205, 152}}) {
        SCOPED_TRACE(pixel.x);
        Hover(pixel);
        Click(pixel);
        LetPaint();
        EXPECT_THAT(ShapeKeys(), ElementsAre(box));
        EXPECT_THAT(SelectedKeys(), IsEmpty());
        EXPECT_FALSE(Doc.History.CanUndo());
        EXPECT_THAT(Owner.Take(), IsEmpty());
        EXPECT_EQ(Screen().DifferenceFrom(plain), 0);
    }

    Hover({200, 150});
    // This runs from the right port to the top port of the same box. Ends on one shape are fine as
    // long as the ports differ.
    Drag({200, 150}, {150, 100});
    const TShape& link = Newest();
    EXPECT_TRUE(link.IsLink());
    EXPECT_EQ(link.SourceEnd->Target.Key, box);
    EXPECT_EQ(link.DestinationEnd->Target.Key, box);
    EXPECT_NE(link.SourceEnd->Target.Port, link.DestinationEnd->Target.Port);
    EXPECT_TRUE(Doc.History.CanUndo());
}

TEST_F(Creating, AnUnfinishedFigureIsDroppedWithItsToolOrTheMouse)
{
    Doc.RepaintAll();
    const TestCanvas blank = Screen();
    const std::function<void()> interruptions[] = {
        [&] { Doc.SetEditMode(ovkResize); },
        [&] { Doc.SetCreationType(ovkStar); },
        [&] { Doc.SetCreationPolygonType(ovkCurvePoly); },
        [] { ReleaseCapture(); },
    };
    for (const auto& interrupt : interruptions) {
        Choose(ovkFreeform, ovkScribblePoly);
        Press({100, 100});
        DragTo({200, 200});
        interrupt();
        EXPECT_FALSE(HasMouse(Doc));
        // The button comes up after the figure was dropped, and this late release must not finish
        // it.
        Release({200, 200});
        EXPECT_THAT(ShapeKeys(), IsEmpty());
        EXPECT_EQ(Screen().DifferenceFrom(blank), 0);
    }
}

TEST_F(Creating, TextIsEditedInPlaceUntilEnter)
{
    // The message carries a pointer to the proposed size, which the host may overwrite. A third of
    // the 72 points offered gives the 24 expected below.
    Owner.On(kMsgNewPlainTextSize, [](const Notification& event) { *reinterpret_cast<long*>(event.WParam) /= 3; });
    // Backspace leaves "abc". Two steps left put the caret after the "a", Delete removes the "b",
    // and the "X" goes in there.
    StartTyping("abcd\b");
    Doc.OnKeyDown(VK_LEFT, 1, 0);
    Doc.OnKeyDown(VK_LEFT, 1, 0);
    Doc.OnKeyDown(VK_DELETE, 1, 0);
    Type("X");
    EXPECT_THAT(ShapeKeys(), IsEmpty());
    EXPECT_FALSE(HasMouse(Doc));
    Type("\r");

    EXPECT_EQ(Newest().PlainText, "aXc");
    EXPECT_EQ(Newest().FontSize, 24 * kTwipsPerPoint);
    EXPECT_FALSE(Newest().BaseRect.IsEmpty());

    StartTyping("next");
    Click({300, 300});
    EXPECT_EQ(Newest().PlainText, "next");
    // The click that finishes the text does not also begin a new one.
    EXPECT_EQ(Doc.Editing.NewShape, nullptr);
}

TEST_F(Creating, TheCaretShowsAtOnceAndFollowsTheKeys)
{
    const Rect line(50, 50, 600, 300);
    StartTyping("");
    const Rect caret = Screen().InkBounds(line);
    EXPECT_EQ(caret.left, 99);
    EXPECT_EQ(caret.Width(), 3);
    EXPECT_GT(caret.Height(), 60);

    Type("   ");
    // Spaces leave no ink, so the bounds are those of the caret alone and show how far it moved.
    EXPECT_GT(Screen().InkBounds(line).left, 130);
    Doc.OnKeyDown(VK_HOME, 1, 0);
    EXPECT_EQ(Screen().InkBounds(line), caret);

    Doc.OnKeyDown(VK_END, 1, 0);
    Type("\b\b\b\r");
    EXPECT_THAT(ShapeKeys(), IsEmpty());
    EXPECT_EQ(Screen().InkCount(line), 0);
}

TEST_F(Creating, MarkedLettersShowWhiteOnGrey)
{
    constexpr COLORREF kGrey = RGB(128, 128, 128);
    const Rect line(50, 50, 600, 300);
    StartTyping("abc");
    const struct {
        int From;
        bool SomeLetterStaysBlack;
    } cases[] = {{0, false}, {1, true}};
    // Marking from 0 covers the three letters, so no black remains; marking from 1 leaves the "a"
    // black.
    for (const auto& each : cases) {
        SendMessageA(Doc.TypingEdit, EM_SETSEL, each.From, 3);
        Doc.RepaintAll();
        const TestCanvas screen = Screen();
        EXPECT_GT(screen.Count(kGrey, line), 0) << each.From;
        EXPECT_EQ(screen.Count(kBlack, line) > 0, each.SomeLetterStaysBlack) << each.From;
    }
}

TEST_F(Creating, AChangeOfToolFinishesTypedText)
{
    StartTyping("one");
    // Typed text is kept when the tool changes, whereas an unfinished polygon is dropped.
    Doc.SetEditMode(ovkResize);
    EXPECT_EQ(Newest().PlainText, "one");
    StartTyping("two");
    Doc.SetCreationType(ovkStar);
    EXPECT_EQ(Newest().PlainText, "two");
}

TEST_F(Creating, AHostThatChangesTheModeInAnyEventGetsOneShape)
{
    for (const UINT event : {kMsgSelectionChanged, kMsgBeforeShapeAdded, kMsgModified, kMsgShapeAdded}) {
        const int before = Doc.Shapes.GetCount();
        StartTyping("text");
        // Changing the mode finishes pending text by itself. Here it happens while Enter is
        // already finishing it, so the text could be added twice.
        Owner.Once(event, [&] { Doc.SetEditMode(ovkResize); });
        Type("\r");
        EXPECT_EQ(Doc.Shapes.GetCount(), before + 1) << event;
        EXPECT_EQ(Doc.GetEditMode(), ovkResize);
    }
}

TEST_F(Creating, TypedTextOutlivesTheWindow)
{
    StartTyping("kept");
    Canvas.Destroy();
    EXPECT_EQ(Newest().PlainText, "kept");
}

TEST_F(Creating, AHostMayAbandonOrDeleteTheNewShape)
{
    // A change of mode from inside the size message leaves no shape, whereas from the four events
    // above it still leaves one.
    Owner.Once(kMsgNewPlainTextSize, [&] { Doc.SetEditMode(ovkResize); });
    StartTyping("lost\r");
    EXPECT_THAT(ShapeKeys(), IsEmpty());

    Choose(ovkRectangle);
    // The new shape is already selected by this time, so deleting the selection removes it in the
    // middle of its own announcement.
    Owner.Once(kMsgBeforeShapeAdded, [&] { Doc.DeleteSelection(); });
    Drag({100, 100}, {200, 200});
    EXPECT_THAT(ShapeKeys(), IsEmpty());
}

} // namespace
} // namespace ovk::test
