// Draws OutlineSheet.bmp, for looking at.

#include "support/DrawnShapes.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// Pixels along each side of the square that one shape gets on the sheet.
constexpr int kCell = 100;
// Centred on 50,50 in its cell. Half the diagonal of 64 x 48 is 40 pixels, so a turned shape still
// stays inside the cell.
constexpr Rect kFrame = Twips(18, 26, 82, 74);

// The order matters: Posed wraps the model in a group from Grouped onwards, and Count has to stay
// last because it gives the number of rows per block.
enum class Pose { Plain, Turned, Mirrored, UpsideDown, Grouped, GroupMirrored, Count };

TShapeList MakeFigures()
{
    // The list owns the shapes, and Append returns a reference to the stored one, so the settings
    // that follow reach the shape that will be drawn.
    TShapeList shapes;
    for (const ovkShapeType type :
         {ovkRectangle, ovkRoundRectangle, ovkEllipse, ovkDiamond, ovkIsoscelesTriangle, ovkRightTriangle,
          ovkParallelogram, ovkTrapezoid, ovkHexagon, ovkOctagon, ovkPlusSign, ovkStar, ovkPentagon, ovkLeftArrow,
          ovkArc, ovkDimensionBar, ovkPlainText}) {
        TShape& shape = shapes.Append(std::make_unique<TShape>(1, type, kFrame));
        shape.FillColor = RGB(255, 220, 130);
        shape.HasLine = true;
        shape.LineWidth = type == ovkPlainText ? 0 : 30;
        shape.PlainText = "R2";
        shape.FontSize = type == ovkPlainText ? 900 : 240;
    }
    return shapes;
}

TShapeList MakeStyles()
{
    TShapeList shapes;
    const auto add = [&](const TShape& shape) -> TShape& { return shapes.Append(std::make_unique<TShape>(shape)); };
    for (const ovkLineDash dash :
         {ovkDot, ovkDash, ovkLongDash, ovkDashDot, ovkLongDashDot, ovkLongDashDotDot, ovkCustomDash}) {
        // The parity of the enum value picks the figure, so that the dashes appear on curves as
        // well as on straight sides.
        TShape& shape = add(TShape(1, dash % 2 ? ovkEllipse : ovkRightTriangle, kFrame));
        shape.LineDash = dash;
        shape.LineWidth = 30;
    }
    const TPointList path{kFrame.TopLeft(), Twips(30, 74), Twips(82, 60)};
    for (const ovkArrowType arrow : {ovkSimpleArrow, ovkStealthArrow, ovkDiamondArrow, ovkOvalArrow, ovkOpenArrow}) {
        // Odd arrow values sit on a straight line, even ones at the ends of a bent path, where the
        // last leg sets the direction.
        TShape& shape = arrow % 2 ? add(TShape(1, ovkLine, kFrame))
                                  : add(FreeformThrough({path[0], path[1], path[2]},
                                                        arrow == ovkOvalArrow ? ovkFreeformPoly : ovkCurvePoly));
        // Both ends get the same kind of head, the start in its short and narrow form and the end
        // in its long one, so one cell shows two sizes.
        shape.StartArrow = shape.EndArrow = arrow;
        shape.StartArrowLength = ovkShortArrow;
        shape.StartArrowWidth = ovkNarrowArrow;
        shape.EndArrowLength = ovkLongArrow;
        shape.LineWidth = 30;
    }
    for (const ovkShadowType shadow : {ovkOffShadow, ovkDoubleOffShadow, ovkEmboss}) {
        TShape& shape = add(TShape(1, ovkLeftArrow, kFrame));
        shape.FillColor = RGB(150, 200, 255);
        shape.HasShadow = true;
        shape.ShadowType = shadow;
        shape.ShadowOffsetX = shape.ShadowOffsetY = 120;
    }
    return shapes;
}

// Arial at 10 pixels to the em in red, green and blue.
std::string SmallRtf(const std::string& body)
{
    // The size in \fs counts half points: 15 are 7.5 points, which is 150 twips or 10 pixels. The
    // leading semicolon of the colour table leaves entry 0 to the default, so \cf1 to \cf3 are the
    // three colours named. The brace after the body closes the document, so the body must keep its
    // own braces balanced.
    return R"({\rtf1\ansi{\fonttbl{\f0 Arial;}})"
           R"({\colortbl;\red200\green0\blue0;\red0\green140\blue0;\red0\green0\blue255;}\f0\fs15 )" +
           body + "}";
}

// Rich text in each kind of frame, with and without turning it; text along outlines; plain text in each style.
TShapeList MakeTexts()
{
    TShapeList shapes;
    // Stores a new shape in the list and returns it for the settings that differ from case to
    // case.
    const auto add = [&](ovkShapeType type, const Rect& rect = kFrame) -> TShape& {
        return shapes.Append(std::make_unique<TShape>(1, type, rect));
    };
    const std::string rtf = SmallRtf(R"(\cf1 Rich\par\cf2\b Text\b0\par\qc\cf3\i centred)");
    for (const ovkShapeType type : {ovkRectangle, ovkTextBox, ovkEllipse, ovkIsoscelesTriangle, ovkHexagon}) {
        TShape& shape = add(type);
        shape.FillColor = RGB(230, 240, 255);
        shape.RTFText = rtf;
    }
    TShape& upright = add(ovkRoundRectangle);
    upright.FillColor = RGB(230, 240, 255);
    upright.RTFText = rtf;
    upright.RotateContents = false;
    TShape& unfilled = add(ovkParallelogram);
    unfilled.Filled = false;
    unfilled.RTFText = rtf;
    TShape& lens = add(ovkRectangle);
    lens.FillColor = RGB(0, 0, 120);
    lens.RTFText = rtf;
    lens.HasLens = true;
    lens.LensType = ovkTransparency;
    lens.LensPercent = 60 * kLensPercentUnit;

    for (const ovkShapeType type : {ovkEllipse, ovkLine, ovkStar}) {
        TShape& shape = add(type);
        shape.IsTextOutline = true;
        shape.OutlineText = "Along ";
        shape.OutlineColor = RGB(0, 0, 200);
        shape.FontSize = 200;
    }
    for (const int style : {0, 1, 2}) {
        TShape& shape = add(ovkPlainText);
        shape.PlainText = "Ag";
        shape.FontName = style == 2 ? "Courier New" : "Times New Roman";
        shape.Bold = style == 0;
        shape.Italic = style == 1;
        shape.Underline = style == 1;
        shape.Strikethrough = style == 2;
        shape.HasLine = style == 2; // filled through the outlines of its letters
        shape.FillColor = RGB(0, 120, 0);
        // Comes last because the fitted size depends on the text, the font and its styles.
        shape.AutoSizePlainText();
    }
    for (const Rect& rect : {Twips(18, 40, 82, 60), Twips(40, 14, 60, 86)}) {
        TShape& bar = add(ovkDimensionBar, rect);
        bar.HasLine = true;
        bar.LineColor = RGB(160, 0, 0);
        bar.PlainText = "64";
        bar.FontSize = 200;
    }
    return shapes;
}

// As dragging a side handle across the shape does.
void Mirror(TShape& shape, Handle handle)
{
    // The width and height are read before resizing, which changes the rectangle. SaveRect comes
    // first, as at the start of a drag.
    shape.SaveRect();
    const Rect rect = shape.BaseRect;
    // Pulling a side back by twice the extent carries it across the opposite one to the same
    // distance. A right side at 82 with the left at 18 goes to 82 - 128 = -46.
    const Point drag = handle == Handle::Right ? Point{-2 * rect.Width(), 0} : Point{0, -2 * rect.Height()};
    shape.ResizeByHandle(shape.ComputeHandleResize(drag, handle, false), handle, 0);
    // The mirrored shape now lies beside its old place, from -46 to 18 in that example, and moves
    // back so that its centre is where it was.
    shape.Offset(rect.Center() - shape.GetCenter());
}

std::unique_ptr<TShape> Posed(const TShape& model, Pose pose)
{
    // Works on a copy, so one model serves all poses. The small ellipse near a corner makes the
    // group lopsided, which shows whether the members are mirrored together.
    auto shape = pose < Pose::Grouped ? std::make_unique<TShape>(model)
                                      : GroupOfCopies(model, TShape(2, ovkEllipse, Twips(80, 20, 88, 28)));
    // A single shape and a group are turned alike. Of the rest, Plain stays as it is, and
    // UpsideDown alone is mirrored through the bottom handle.
    if (pose == Pose::Turned || pose == Pose::Grouped)
        shape->Rotate(30);
    else if (pose != Pose::Plain)
        Mirror(*shape, pose == Pose::UpsideDown ? Handle::Bottom : Handle::Right);
    return shape;
}

TEST(OutlineSheet, ShowsEveryFigureAndStyleInEveryPose)
{
    constexpr int kPoses = static_cast<int>(Pose::Count);
    // One block takes six rows, one for each pose, and each of its models one column.
    const TShapeList blocks[] = {MakeFigures(), MakeStyles(), MakeTexts()};
    // The sheet is as wide as the first block. With 17 shapes it is the longest, against 15 and
    // 16; a longer block elsewhere would run off the right edge.
    TestCanvas sheet(blocks[0].GetCount() * kCell, static_cast<int>(std::size(blocks)) * kPoses * kCell);
    Point cell{};
    for (const TShapeList& block : blocks) {
        // At the end of a row the cell goes back to the left edge and one cell down, also from one
        // block to the next.
        for (int pose = 0; pose < kPoses; ++pose, cell = {0, cell.y + kCell}) {
            for (const TShape& model : block) {
                // Moves the page instead of the shape, so the models keep the coordinates of
                // kFrame.
                sheet.Context.View.PageOffset = Twips(cell.x, cell.y);
                Posed(model, static_cast<Pose>(pose))->Draw(sheet.Context);
                // Guards against a cell left almost empty. The check does not stop the test, so
                // the sheet is saved for looking at even when it fails.
                EXPECT_GT(sheet.InkCount(Rect(cell, Size{kCell, kCell})), 100) << cell.x << "," << cell.y;
                cell.x += kCell;
            }
        }
    }
    sheet.SaveBmp("OutlineSheet.bmp");
}

} // namespace
} // namespace ovk::test
