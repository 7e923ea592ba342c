// The marks that editing puts on a shape: handles, their cursors, and ports.

#include "ResourceIds.h"
#include "model/PlaneGeometry.h"
#include "model/Shape.h"
#include "platform/Resources.h"
#include "render/DevicePath.h"

#include <array>

namespace ovk {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kSilver = RGB(192, 192, 192);

// Pixels from the middle of a mark.
struct MarkStroke {
    Point From;
    Point To;
};

// GDI leaves out the last pixel of a line, so each stroke aims one past its end: from -1 to 2
// covers -1, 0 and 1.
constexpr MarkStroke kFreeEndMark[] = {{{-1, -1}, {2, 2}}, {{1, -1}, {-2, 2}}};
constexpr MarkStroke kAttachedEndMark[] = {{{0, -1}, {0, 2}}, {{-1, 0}, {2, 0}}};
constexpr MarkStroke kPortMark[] = {{{-2, -2}, {3, 3}}, {{2, -2}, {-3, 3}}};
// Runs along both sides of each stroke of the port mark without touching the mark's own pixels.
constexpr MarkStroke kPortHalo[] = {{{-2, -3}, {4, 3}}, {{-3, -2}, {3, 4}}, {{2, -3}, {-4, 3}}, {{3, -2}, {-3, 4}}};

constexpr std::array kClockwiseHandles{Handle::TopLeft,     Handle::Top,    Handle::TopRight,   Handle::Right,
                                       Handle::BottomRight, Handle::Bottom, Handle::BottomLeft, Handle::Left};

void DrawMark(HDC dc, Point at, std::span<const MarkStroke> strokes, HGDIOBJ pen)
{
    const Selected selected(dc, pen);
    for (const MarkStroke& stroke : strokes)
        DrawSegment(dc, at + stroke.From, at + stroke.To);
}

// `figure` is Rectangle or Ellipse.
void DrawHandle(HDC dc, const Rect& rect, decltype(&Rectangle) figure, int stockPen, COLORREF color)
{
    if (!rect.Intersects(kDeviceSpace))
        return;
    const Brush brush = Brush::Solid(color);
    const Selected selectedBrush(dc, brush);
    const Selected selectedPen(dc, GetStockObject(stockPen));
    figure(dc, rect.left, rect.top, rect.right, rect.bottom);
}

Rect GetSquareAround(Point pixel)
{
    constexpr int kSize = TShapeTracker::kHandleSize;
    // An odd size puts the pixel in the very middle; an even one has one more pixel before it than
    // after, as 6 would cover -3 to 2.
    return {pixel - Point{kSize / 2, kSize / 2}, Size{kSize, kSize}};
}

// Keeps the order of the vertices, from which DrawLinkHandles takes the first and the last as the
// ends of the link.
TPointList GetAnchorPixels(const TShape& shape)
{
    const TViewState view = shape.GetView();
    TPointList pixels;
    for (int index = 0; index < shape.GetAnchorCount(); ++index)
        pixels.push_back(view.LogicalToDevicePoint(shape.VertexToPage(shape.GetVertex(index))));
    return pixels;
}

void DrawVertexHandles(const TShape& shape, HDC dc)
{
    for (const Point pixel : GetAnchorPixels(shape))
        DrawHandle(dc, GetSquareAround(pixel), Rectangle, WHITE_PEN, kBlack);
}

void DrawLinkHandles(const TShape& shape, HDC dc)
{
    const auto isAttached = [](const std::optional<TLinkEnd>& end) { return end && end->IsAttached(); };
    const TPointList pixels = GetAnchorPixels(shape);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const bool attached =
            (i == 0 && isAttached(shape.SourceEnd)) || (i + 1 == pixels.size() && isAttached(shape.DestinationEnd));
        DrawHandle(dc, GetSquareAround(pixels[i]), Rectangle, BLACK_PEN, attached ? kRed : kGreen);
        // Drawn after the square, whose filling would cover it. Its form repeats what the colour
        // says: an upright cross for an attached end, a slanting one for the rest.
        DrawMark(dc, pixels[i], attached ? kAttachedEndMark : kFreeEndMark, GetStockObject(BLACK_PEN));
    }
}

// The cursor that points the way the handle moves on the screen.
HCURSOR GetSizingCursor(Handle handle, const Rect& rect, int angle)
{
    // Clockwise from the top-left corner; opposite handles share a cursor.
    const std::array cursors{IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE};
    const int count = static_cast<int>(cursors.size());
    constexpr double kDegreesPerHandle = double{kFullTurn} / kClockwiseHandles.size();

    auto place = std::ranges::find(kClockwiseHandles, handle) - kClockwiseHandles.begin();
    // A flip along one axis swaps the diagonals: place 0 becomes 2, and 2 becomes 4, which wraps
    // round to 0. Flips along both axes cancel out, and the cursors of the sides stay as they are.
    if ((rect.Width() < 0) != (rect.Height() < 0) && IsCornerHandle(handle))
        place += 2;
    // Positive angles turn against the clock. An eighth of a turn takes Top from place 1 to 0, the
    // cursor of the top-left corner; TopLeft goes from 0 to -1, which the double remainder below
    // turns into 3.
    place -= RoundToInt(angle / kDegreesPerHandle);
    return LoadCursorA(nullptr, cursors[(place % count + count) % count]);
}

} // namespace

void TShapeTracker::DrawHandles(const TShape& owner, HDC dc)
{
    // Kept for SetCursor, which tells a flipped shape by the signs of its width and height, and
    // therefore set even where a printer gets no handles.
    rect_ = owner.GetView().LogicalToDeviceRect(owner.BaseRect);
    if (GetDeviceCaps(dc, TECHNOLOGY) == DT_RASPRINTER)
        return;

    const SavedDC saved(dc);
    // The handle rectangles are in device pixels, so the caller's mapping must not apply while
    // they are drawn.
    SetMapMode(dc, MM_TEXT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);

    const bool rotating = owner.GetEditMode() == ovkRotate;
    // Rotation shows round handles in green, or in silver where it is locked.
    const COLORREF color = !rotating ? kWhite : owner.LockRotation ? kSilver : kGreen;
    // Relies on the handles numbered 0 to 7 being the eight around the frame.
    for (int number = 0; number < std::ssize(kClockwiseHandles); ++number)
        if (const auto handle = static_cast<Handle>(number); HasHandle(owner, handle))
            DrawHandle(dc, GetHandleRect(owner, handle), rotating ? Ellipse : Rectangle, BLACK_PEN, color);
}

bool TShapeTracker::SetCursor(const TShape& owner, Point point) const
{
    const Handle handle = HitTest(owner, point);
    // False leaves the choice of a cursor to the caller.
    if (!IsResizeHandle(handle))
        return false;
    ::SetCursor(owner.GetEditMode() == ovkRotate ? LoadResourceCursor(IDC_CURSOR_ROTATE)
                                                 : GetSizingCursor(handle, rect_, owner.GetAngle()));
    return true;
}

void TShape::DrawHandles(HDC dc)
{
    SetChanged(true);
    if (!dc || Hidden)
        return;
    // Links, and freeforms whose points are being edited, bypass the tracker, so its rectangle is
    // not renewed for them here.
    if (IsLink())
        DrawLinkHandles(*this, dc);
    else if (Type == ovkFreeform && GetEditMode() == ovkEditPoints)
        DrawVertexHandles(*this, dc);
    else
        Tracker.DrawHandles(*this, dc);
}

void TShape::DrawPorts(const TDrawContext& context) const
{
    if (!context.DC || Hidden)
        return;
    const Pen pen = Pen::Solid(1, kBlue);
    for (const Point port : BuildPorts()) {
        // Goes through the context's view and not the shape's own, so that the ports land where
        // this drawing puts the shape.
        const Point pixel = context.View.LogicalToDevicePoint(VertexToAbsolute(port));
        DrawMark(context.DC, pixel, kPortHalo, GetStockObject(WHITE_PEN));
        DrawMark(context.DC, pixel, kPortMark, pen);
    }
}

} // namespace ovk
