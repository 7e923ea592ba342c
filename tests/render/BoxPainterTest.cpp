/*
 * Compares boxes drawn through a TBoxPainter with the same boxes drawn without one, and checks
 * which shapes the painter takes. A painter is used by setting it as Boxes in a draw context, and
 * its Draw answers whether it took the shape. It may leave its own pen and brush selected between
 * boxes, so the tests also check when the device context is restored.
 */
#include "render/BoxPainter.h"
#include "support/DrawnShapes.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

constexpr COLORREF kBoxFill = RGB(0, 120, 200);
constexpr COLORREF kBoxLine = RGB(200, 0, 0);

TShape HairlineBox(const Rect& rect)
{
    TShape box(1, ovkRectangle, rect);
    box.FillColor = kBoxFill;
    box.LineColor = kBoxLine;
    return box;
}

// Draws the shape in a pass of the painter and without one; the first canvas holds the pass.
struct Paintings {
    TestCanvas Passed;
    TestCanvas General;
    bool Taken = false;
};

// Draws the shape with the painter in the context, then asks the painter directly whether it takes
// it; for a group the first member is asked, since the list counts from 1.
Paintings PaintBothWays(TShape& shape, int zoom)
{
    Paintings paintings;
    paintings.Passed.Context.View.Zoom = paintings.General.Context.View.Zoom = zoom;
    {
        // Lives only in this block, so that the canvas has its old state back before it is handed
        // out.
        TBoxPainter boxes(paintings.Passed);
        // A copy, so that the canvas's own context keeps no pointer to the painter once that is
        // gone.
        TDrawContext context = paintings.Passed.Context;
        context.Boxes = &boxes;
        shape.Draw(context);
        const TShape& drawn = shape.IsGroup() ? *shape.Members->At(1) : shape;
        paintings.Taken = boxes.Draw(drawn, context);
    }
    shape.Draw(paintings.General.Context);
    return paintings;
}

TEST(BoxPainter, GivesThePixelsOfTheGeneralWay)
{
    const auto flipped = [](TShape box) {
        box.FlipH = box.FlipV = true;
        return box;
    };
    const auto lined = [](TShape box, int width, ovkLineDash dash) {
        box.LineWidth = width;
        box.LineDash = dash;
        return box;
    };
    const auto turned = [](TShape box) {
        box.Rotate(90);
        return box;
    };
    // The rows not taken must still look the same both ways, since Draw is then expected to fall
    // back on the general way. A line of 15 twips is one pixel at this scale and is taken; 30 is
    // two and is not.
    const struct {
        const char* Name;
        TShape Shape;
        int Zoom;
        bool Taken;
    } cases[] = {
        {"between pixels", HairlineBox({17, 23, 401, 377}), 100, true},
        {"zoomed in", HairlineBox({17, 23, 401, 377}), 150, true},
        {"zoomed out", HairlineBox({17, 23, 1201, 977}), 33, true},
        {"mirrored", flipped(HairlineBox(Twips(10, 12, 60, 41))), 100, true},
        {"one pixel wide", HairlineBox(Twips(10, 10, 11, 40)), 100, true},
        {"a pixel's width of line", lined(HairlineBox(Twips(10, 10, 50, 40)), 15, ovkSolidLine), 100, true},
        {"without width", HairlineBox(Twips(10, 10, 10, 40)), 100, false},
        {"a thicker line", lined(HairlineBox(Twips(10, 10, 50, 40)), 30, ovkSolidLine), 100, false},
        {"dashed", lined(HairlineBox(Twips(10, 10, 50, 40)), 0, ovkDashDot), 100, false},
        {"turned", turned(HairlineBox(Twips(10, 10, 50, 40))), 100, false},
        {"reaching out of the bitmap", HairlineBox(Twips(-10, 50, 50, 120)), 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TShape shape = c.Shape;
        const Paintings paintings = PaintBothWays(shape, c.Zoom);
        EXPECT_EQ(paintings.Taken, c.Taken);
        // Two empty canvases would agree as well, so the line has to be there.
        EXPECT_GT(paintings.General.Count(kBoxLine), 0);
        EXPECT_EQ(paintings.Passed.DifferenceFrom(paintings.General), 0);
    }
}

TEST(BoxPainter, TakesTheMembersOfAGroup)
{
    const auto group = GroupOfCopies(HairlineBox(Twips(10, 10, 30, 45)), HairlineBox(Twips(40, 20, 77, 50)));
    const Paintings paintings = PaintBothWays(*group, 100);
    EXPECT_TRUE(paintings.Taken);
    EXPECT_EQ(paintings.Passed.DifferenceFrom(paintings.General), 0);
}

TEST(BoxPainter, LeavesTheContextAsItWasBeforeAnyOtherShapeAndAtTheEnd)
{
    TestCanvas canvas;
    // Covers the DC colours besides the selected objects, for those can change while pen and brush
    // stay the same.
    const auto state = [&] {
        return std::tuple(GetCurrentObject(canvas, OBJ_PEN), GetCurrentObject(canvas, OBJ_BRUSH), GetDCPenColor(canvas),
                          GetDCBrushColor(canvas));
    };
    const auto before = state();
    TShape box = HairlineBox(Twips(10, 10, 30, 30));
    TShape ellipse(2, ovkEllipse, Twips(40, 40, 90, 90));
    {
        TBoxPainter boxes(canvas);
        TDrawContext context = canvas.Context;
        context.Boxes = &boxes;
        ASSERT_TRUE(boxes.Draw(box, context));
        // The refused ellipse is drawn by other code, which has to find the context as it was, so
        // the refusal itself restores it.
        EXPECT_FALSE(boxes.Draw(ellipse, context));
        EXPECT_EQ(state(), before);
        // Drawn once more so that the painter has something to restore when the block ends.
        ASSERT_TRUE(boxes.Draw(box, context));
    }
    EXPECT_EQ(state(), before);
}

TEST(BoxPainter, LeavesMetafilesToTheGeneralWay)
{
    const HDC recorder = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    {
        // The inner block ends the painter before CloseEnhMetaFile makes the recorder's handle
        // invalid.
        TBoxPainter boxes(recorder);
        TDrawContext context{.DC = recorder};
        context.Boxes = &boxes;
        EXPECT_FALSE(boxes.Draw(HairlineBox(Twips(10, 10, 30, 30)), context));
    }
    const EnhMetafile metafile(CloseEnhMetaFile(recorder));
}

} // namespace
} // namespace ovk::test
