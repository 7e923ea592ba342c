// Draws OutlineSheet.bmp, for looking at.

#include "support/DrawnShapes.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

constexpr int kCell = 100;
constexpr Rect kFrame = Twips(18, 26, 82, 74);

enum class Pose { Plain, Turned, Mirrored, UpsideDown, Grouped, GroupMirrored, Count };

TShapeList MakeFigures()
{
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
        TShape& shape = add(TShape(1, dash % 2 ? ovkEllipse : ovkRightTriangle, kFrame));
        shape.LineDash = dash;
        shape.LineWidth = 30;
    }
    const TPointList path{kFrame.TopLeft(), Twips(30, 74), Twips(82, 60)};
    for (const ovkArrowType arrow : {ovkSimpleArrow, ovkStealthArrow, ovkDiamondArrow, ovkOvalArrow, ovkOpenArrow}) {
        TShape& shape = arrow % 2 ? add(TShape(1, ovkLine, kFrame))
                                  : add(FreeformThrough({path[0], path[1], path[2]},
                                                        arrow == ovkOvalArrow ? ovkFreeformPoly : ovkCurvePoly));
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

// As dragging a side handle across the shape does.
void Mirror(TShape& shape, Handle handle)
{
    shape.SaveRect();
    const Rect rect = shape.BaseRect;
    const Point drag = handle == Handle::Right ? Point{-2 * rect.Width(), 0} : Point{0, -2 * rect.Height()};
    shape.ResizeByHandle(shape.ComputeHandleResize(drag, handle, false), handle, 0);
    shape.Offset(rect.Center() - shape.GetCenter());
}

std::unique_ptr<TShape> Posed(const TShape& model, Pose pose)
{
    auto shape = pose < Pose::Grouped ? std::make_unique<TShape>(model)
                                      : GroupOfCopies(model, TShape(2, ovkEllipse, Twips(80, 20, 88, 28)));
    if (pose == Pose::Turned || pose == Pose::Grouped)
        shape->Rotate(30);
    else if (pose != Pose::Plain)
        Mirror(*shape, pose == Pose::UpsideDown ? Handle::Bottom : Handle::Right);
    return shape;
}

TEST(OutlineSheet, ShowsEveryFigureAndStyleInEveryPose)
{
    constexpr int kPoses = static_cast<int>(Pose::Count);
    const TShapeList blocks[] = {MakeFigures(), MakeStyles()};
    TestCanvas sheet(blocks[0].GetCount() * kCell, 2 * kPoses * kCell);
    Point cell{};
    for (const TShapeList& block : blocks) {
        for (int pose = 0; pose < kPoses; ++pose, cell = {0, cell.y + kCell}) {
            for (const TShape& model : block) {
                sheet.Context.View.PageOffset = Twips(cell.x, cell.y);
                Posed(model, static_cast<Pose>(pose))->Draw(sheet.Context);
                EXPECT_GT(sheet.InkCount(Rect(cell, Size{kCell, kCell})), 100) << cell.x << "," << cell.y;
                cell.x += kCell;
            }
        }
    }
    sheet.SaveBmp("OutlineSheet.bmp");
}

} // namespace
} // namespace ovk::test
