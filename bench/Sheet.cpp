/*
 * Sets up the drawing that the measurements work on and drives it through automation and mouse
 * messages. Grid places cells in window pixels, Add converts them to twips, and the constructor
 * aligns page and window so that ShowsEveryColor finds each cell at the same pixels in a
 * screenshot.
 */
#include "Sheet.h"

#include "model/Enums.h"
#include "platform/ScopedValue.h"

namespace ovk::bench {

// In kFineGrid, index 50 is the first column beyond the strip: 50 * 7 + 60 + 2 puts its left edge
// at 412.
Rect Grid::CellAt(int index) const
{
    const int column = index % Columns;
    const int left = column * Pitch.cx + (column < Columns / 2 ? 0 : kAisleWidth);
    return {Point{left + 2, index / Columns * Pitch.cy + 2}, Cell};
}

Rect Grid::Aisle() const
{
    constexpr int kSide = kAisleWidth / 2;
    return {Point{Columns / 2 * Pitch.cx + kSide / 2, Sheet::kSize.cy / 2}, Size{kSide, kSide}};
}

COLORREF ColorOf(int index)
{
    // Distinct for indexes below 65,536; index 1,000 gives RGB(232, 3, 128).
    return RGB(index % 256, index / 256, 128);
}

bool ShowsEveryColor(const test::TestCanvas& screen, const Grid& grid, int count)
{
    for (int i = 0; i < count; ++i) {
        if (const Point center = grid.CellAt(i).Center(); screen.At(center.x, center.y) != ColorOf(i))
            return false;
    }
    return true;
}

Sheet::Sheet()
{
    form_.FreezeEvents(true);
    for (const char* name : {"EnableRendering", "ShowHorizontalRuler", "ShowVerticalRuler", "ShowHorizontalScrollBar",
                             "ShowVerticalScrollBar"})
        Control.Set(name, false);
    form_.Resize(kSize);
    Control.Set("MeasurementUnits", ovkUnitsTwips);
    const Client window = Control.Get("ActiveWindow");
    window.Set("ViewportOriginX", Page.Get("OriginX"));
    window.Set("ViewportOriginY", Page.Get("OriginY"));
    test::PumpMessages();
}

Client Sheet::Add(const Rect& pixels)
{
    const Rect twips = test::Twips(pixels.left, pixels.top, pixels.right, pixels.bottom);
    return add_(Shapes, ovkRectangle, twips.left, twips.top, twips.right, twips.bottom);
}

void Sheet::Fill(int count, Mix mix, const Grid& grid)
{
    // Color needs two members, since each keeps the one DISPID it looked up and a fill and a line
    // are different objects.
    Member addConnection("AddConnection"), id("ID"), fill("Fill"), fillColor("Color"), line("Line"), lineColor("Color");
    Client previous;
    Client latest;
    for (int i = 0; i < count; ++i) {
        // The first connector comes at index 9, when previous and latest already hold rectangles 7
        // and 8.
        if (mix == Mix::EveryTenthAConnector && i % 10 == 9) {
            lineColor.Set(line(addConnection(Shapes, id(previous), id(latest))), ColorOf(i));
        } else {
            previous = std::exchange(latest, Add(grid.CellAt(i)));
            fillColor.Set(fill(latest), ColorOf(i));
        }
    }
}

Seconds Sheet::TimeRepaint()
{
    BlackOut();
    Control.Set("EnableRendering", true);
    // Switches rendering off again even if the refresh throws.
    const ScopeExit switchOff([this] { Control.Set("EnableRendering", false); });
    const DISPID refresh = Control.IdOf("RefreshScreen");
    return Time([&] { Control.Invoke(refresh, DISPATCH_METHOD); });
}

void Sheet::BlackOut() const
{
    FillSolidRect(WindowDC(Canvas()), {Point{}, kSize}, kBlack);
}

void Sheet::Drag(Point from, Point to) const
{
    // SendMessage returns once the window has handled the message, so a timing around Drag
    // includes that work.
    SendMessageA(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    SendMessageA(Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

} // namespace ovk::bench
