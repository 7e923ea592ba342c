#include "render/BoxPainter.h"

#include "render/DevicePath.h"
#include "render/fill/Fill.h"

namespace ovk {
namespace {

bool IsHairlineBox(const TShape& shape, const TViewState& view)
{
    return shape.Type == ovkRectangle && shape.Filled && shape.HasLine && HasBareColor(shape) && !shape.HasShadow &&
           !shape.IsTextOutline && shape.LineDash == ovkSolidLine && shape.GetTotalAngle() == 0 &&
           GetDeviceLineWidth(shape, view) == 1;
}

// Where nothing would clip a figure. The general way paints a figure whole whatever the clip, so a figure that
// reaches outside this is left to it.
Rect UnclippedArea(HDC dc)
{
    Rect clip;
    if (GetObjectType(dc) != OBJ_MEMDC || GetClipBox(dc, &clip) != SIMPLEREGION)
        return {};
    return clip;
}

} // namespace

TBoxPainter::TBoxPainter(HDC dc) : dc_(dc), clip_(UnclippedArea(dc)) {}

TBoxPainter::~TBoxPainter()
{
    Deselect();
}

bool TBoxPainter::Draw(const TShape& shape, const TDrawContext& context)
{
    const std::optional<Rect> box = context.DC == dc_ ? BoxOf(shape, context) : std::nullopt;
    if (!box) {
        Deselect();
        return false;
    }
    Select();
    if (shape.LineColor != lineColor_)
        lineColor_ = SetDCPenColor(dc_, shape.LineColor) == CLR_INVALID ? CLR_INVALID : shape.LineColor;
    if (shape.FillColor != fillColor_)
        fillColor_ = SetDCBrushColor(dc_, shape.FillColor) == CLR_INVALID ? CLR_INVALID : shape.FillColor;
    // The pen runs inside the right and bottom edges that it is given.
    Rectangle(dc_, box->left, box->top, box->right + 1, box->bottom + 1);
    return true;
}

std::optional<Rect> TBoxPainter::BoxOf(const TShape& shape, const TDrawContext& context) const
{
    if (clip_.IsEmpty() || !IsHairlineBox(shape, context.View))
        return std::nullopt;
    // The corners of the outline, which an upright rectangle without arrowheads takes from its frame alone.
    const Rect frame = shape.GetFrame();
    const Rect box =
        Rect(context.View.LogicalToDevicePoint(frame.TopLeft()), context.View.LogicalToDevicePoint(frame.BottomRight()))
            .Normalized();
    // The pen covers the right and bottom edges too.
    if (box.IsEmpty() || !clip_.Contains(box.TopLeft()) || box.right >= clip_.right || box.bottom >= clip_.bottom)
        return std::nullopt;
    return box;
}

void TBoxPainter::Select()
{
    if (selected_)
        return;
    pen_ = SelectObject(dc_, GetStockObject(DC_PEN));
    brush_ = SelectObject(dc_, GetStockObject(DC_BRUSH));
    penColor_ = lineColor_ = GetDCPenColor(dc_);
    brushColor_ = fillColor_ = GetDCBrushColor(dc_);
    selected_ = true;
}

void TBoxPainter::Deselect()
{
    if (!selected_)
        return;
    SetDCPenColor(dc_, penColor_);
    SetDCBrushColor(dc_, brushColor_);
    SelectObject(dc_, pen_);
    SelectObject(dc_, brush_);
    selected_ = false;
}

} // namespace ovk
