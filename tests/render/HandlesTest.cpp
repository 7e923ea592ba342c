/*
 * Draws the handles and ports of shapes on a test canvas and checks them by counting the pixels of
 * a colour or reading single ones. The fixture's Draw ties a shape to a fake host, whose edit mode
 * decides how the handles look, then clears and repaints the shared canvas. A test therefore sets
 * the mode first and draws again before it reads.
 */
#include "ResourceIds.h"
#include "platform/Resources.h"
#include "support/DrawnShapes.h"
#include "support/FakeHost.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// Differs from the black and white of the handles, so a count of either colour leaves the
// background out.
constexpr COLORREF kBackdrop = RGB(1, 2, 3);
constexpr int kHandleArea = 7 * 7;
constexpr int kHandleInside = 5 * 5;

class Handles : public testing::Test {
protected:
    void Draw(TShape& shape)
    {
        shape.Host = &host;
        canvas.Clear(kBackdrop);
        shape.DrawHandles(canvas);
    }

    FakeHost host;
    TestCanvas canvas;
    TShape box{1, ovkRectangle, Twips(20, 30, 80, 70)};
};

TEST_F(Handles, AreEightSquaresOrTwoOnALine)
{
    Draw(box);
    EXPECT_EQ(canvas.Count(kWhite), 8 * kHandleInside);
    // The top side's handle is centred on 50,30 and spans 47 to 53 by 27 to 33; its border is 49 -
    // 25 = 24 pixels.
    EXPECT_EQ(canvas.Count(kBlack, Rect(47, 27, 54, 34)), kHandleArea - kHandleInside);

    TShape line(1, ovkLine, box.BaseRect);
    Draw(line);
    EXPECT_EQ(canvas.Count(kWhite), 2 * kHandleInside);
    EXPECT_EQ(canvas.At(80, 70), kWhite);
}

TEST_F(Handles, AreRoundAndShowTheLockWhileRotating)
{
    host.EditMode = ovkRotate;
    Draw(box);
    EXPECT_EQ(canvas.At(20, 30), kGreen);
    EXPECT_EQ(canvas.At(17, 27), kBackdrop);
    EXPECT_EQ(canvas.At(50, 30), kBackdrop);

    box.LockRotation = true;
    Draw(box);
    EXPECT_EQ(canvas.At(20, 30), RGB(192, 192, 192));
}

TEST_F(Handles, MarkTheAnchorsWhilePointsAreEdited)
{
    host.EditMode = ovkEditPoints;
    TShape curve = FreeformThrough({Twips(10, 10), Twips(50, 80), Twips(90, 10)}, ovkCurvePoly);
    Draw(curve);
    EXPECT_EQ(canvas.Count(kBlack), 3 * kHandleInside);
    EXPECT_EQ(canvas.Count(kWhite, Rect(47, 77, 54, 84)), kHandleArea - kHandleInside);
}

TEST_F(Handles, TellAnAttachedConnectorEndFromAFreeOne)
{
    TShape link = FreeformThrough({Twips(10, 10), Twips(90, 50)});
    link.LinkFlag = true;
    link.SourceEnd = TLinkEnd{};
    link.DestinationEnd = TLinkEnd{.Target = {7, 1}};
    Draw(link);
    // The two ends are told apart by the pixel right of the centre and the one below that: green
    // over black when free, black over red when attached.
    EXPECT_EQ(canvas.At(11, 10), kGreen);
    EXPECT_EQ(canvas.At(11, 11), kBlack);
    EXPECT_EQ(canvas.At(91, 50), kBlack);
    EXPECT_EQ(canvas.At(91, 51), RGB(255, 0, 0));
}

TEST_F(Handles, HaveCursorsThatPointTheWayTheyMove)
{
    // Draws before asking, because a handle can be hit only after it has been drawn. A null cursor
    // means that no handle lies at the pixel.
    const auto cursorAt = [this](Point pixel) {
        Draw(box);
        return box.Tracker.SetCursor(box, pixel) ? GetCursor() : nullptr;
    };
    EXPECT_EQ(cursorAt({20, 30}), LoadCursorA(nullptr, IDC_SIZENWSE));
    EXPECT_EQ(cursorAt({80, 50}), LoadCursorA(nullptr, IDC_SIZEWE));
    EXPECT_EQ(cursorAt({50, 50}), nullptr);

    box.SetRect(Twips(80, 30, 20, 70));
    EXPECT_EQ(cursorAt({20, 30}), LoadCursorA(nullptr, IDC_SIZENWSE));

    box.Rotate(45); // the handle of the side at 80,50 goes to 71,29
    EXPECT_EQ(cursorAt({71, 29}), LoadCursorA(nullptr, IDC_SIZENESW));

    host.EditMode = ovkRotate;
    box.Rotate(-45);
    EXPECT_EQ(cursorAt({20, 30}), LoadResourceCursor(IDC_CURSOR_ROTATE));
}

TEST_F(Handles, PortsAreBlueCrossesWithAWhiteHalo)
{
    canvas.Clear(kBackdrop);
    box.DrawPorts(canvas.Context);
    EXPECT_EQ(canvas.Count(kBlue), 9 * 9);
    // A diagonal cross five pixels across has 5 + 5 - 1 = 9 pixels; 52,48 is a tip of the one
    // centred on 50,50.
    EXPECT_EQ(canvas.At(52, 48), kBlue);
    EXPECT_EQ(canvas.At(51, 50), kWhite);
}

} // namespace
} // namespace ovk::test
