/*
 * Paints a ruler beside the canvas: the face with its edge lines, then ticks, numbers and the
 * unit's name, and last a hair line at the mouse. Positions are worked out as for a horizontal
 * ruler, and the axes are swapped just before drawing if it is vertical. The setters for the hair
 * line only invalidate; the next Draw reads the mouse afresh to place it.
 */
#include "document/view/DrawRuler.h"

#include "ResourceIds.h"
#include "document/view/RulerScale.h"
#include "document/view/Units.h"
#include "model/Basics.h"
#include "platform/Resources.h"

namespace ovk {
namespace {

constexpr int kLabelHeight = 13;
constexpr int kUpwards = 900; // a font's escapement, in tenths of a degree
constexpr int kUnitPadding = 2;

// By ovkMeasurementUnits.
constexpr UINT kUnitNames[] = {IDS_UNIT_HIMETRIC, IDS_UNIT_MILLIMETERS, IDS_UNIT_CENTIMETERS,
                               IDS_UNIT_TWIPS,    IDS_UNIT_HIENGLISH,   IDS_UNIT_INCHES,
                               IDS_UNIT_POINTS,   IDS_UNIT_PICAS,       IDS_UNIT_PIXELS};

// By TickKind.
constexpr int kTickLengths[] = {5, 7, 8};

Font MakeLabelFont(bool vertical)
{
    return Font(CreateFontA(kLabelHeight, 0, vertical ? kUpwards : 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                            "Arial"));
}

// Measures with the font selected in the DC, so that must be done first. The width is that of
// level text, and so is the length along a vertical ruler too.
int TextWidth(HDC dc, const std::string& text)
{
    Size size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

Pen SystemPen(int color)
{
    return Pen::Solid(0, GetSysColor(color));
}

} // namespace

bool TDrawRuler::CreateRuler(HWND parent, const Rect& bounds, int id, bool corner)
{
    corner_ = corner;
    return Create(parent, bounds, id);
}

void TDrawRuler::SetMeasurementUnits(int units)
{
    // The check also keeps units_ a valid index into kUnitNames.
    if (IsMeasurementUnit(units))
        units_ = static_cast<ovkMeasurementUnits>(units);
}

void TDrawRuler::SetHairLine(const THairLine& hair)
{
    hair_ = {.Shown = hair.Shown,
             .Color = hair.Color,
             .Length = hair.Length >= 0 ? hair.Length : hair_.Length,
             .Width = hair.Width >= 0 ? hair.Width : hair_.Width};
    // All of it, since the old line may have been longer or wider than the new one.
    Invalidate();
}

void TDrawRuler::SetHairPosition(int from, int to)
{
    if (!hair_.Shown || !Handle())
        return;
    if (from == kNone && to == kNone) {
        Invalidate();
        return;
    }
    // With a width of 3 and a move from 10 to 14, the strip runs from 8 up to but not including
    // 16, which covers the line at both ends. A `from` above `to` would turn the rectangle inside
    // out.
    const Rect strip = Oriented(Rect(from, 0, to, ComputeHairBase()).Inflated(hair_.Width / 2 + 1, 0));
    InvalidateRect(Handle(), &strip, TRUE);
}

void TDrawRuler::Draw(HDC dc, const Rect& client) const
{
    // x is the length along the ruler and y its thickness: a vertical ruler 20 wide and 600 high
    // gives {600, 20}.
    const Point extent = SwapIfVertical(client.BottomRight());
    FillSolidRect(dc, client, GetSysColor(COLOR_BTNFACE));
    DrawBackground(dc, extent);
    if (!corner_) {
        DrawScale(dc, extent);
        DrawHairLine(dc);
    }
}

void TDrawRuler::DrawBackground(HDC dc, Point extent) const
{
    const Pen highlight = SystemPen(COLOR_BTNHIGHLIGHT);
    DrawLine(dc, highlight, {0, 0}, {extent.x, 0});
    if (corner_) {
        DrawLine(dc, highlight, {0, 0}, {0, extent.y});
        // Shadow fills the last two pixels each way, and black then covers the very last one. For
        // an extent of {20, 20} that is 18 to 19 and then {19, 19}, in line with the two edge rows
        // drawn below for a ruler with a scale.
        FillSolidRect(dc, Oriented({extent - Point{2, 2}, extent}), GetSysColor(COLOR_BTNSHADOW));
        FillSolidRect(dc, Oriented({extent - Point{1, 1}, extent}), kBlack);
    } else {
        DrawLine(dc, SystemPen(COLOR_BTNSHADOW), {0, extent.y - 2}, {extent.x, extent.y - 2});
        DrawLine(dc, Pen::Solid(0, kBlack), {0, extent.y - 1}, {extent.x, extent.y - 1});
    }
}

void TDrawRuler::DrawScale(HDC dc, Point extent) const
{
    const Font font = MakeLabelFont(IsVertical());
    if (!font)
        return;
    // Must come before the first TextWidth. The font is declared earlier and so outlives the
    // selection.
    const Selected selected(dc, font);
    SetBkMode(dc, TRANSPARENT);

    const std::string unit = LoadResourceString(kUnitNames[units_]);
    const int unitWidth = TextWidth(dc, unit);
    const int unitStart = extent.x - unitWidth - kUnitPadding;
    DrawLabel(dc, unitStart, unitWidth, unit);

    const Pen black = Pen::Solid(0, kBlack);
    for (const TTick& tick : TRulerScale{units_, GetZoom(), ScreenDPI()}.GetTicks(GetPageStart(), extent.x)) {
        const int length = kTickLengths[static_cast<int>(tick.Kind)];
        DrawLine(dc, black, {tick.Position, extent.y - length}, {tick.Position, extent.y - 1});
        if (tick.Kind == TickKind::Major) {
            const int half = TextWidth(dc, tick.Label) / 2;
            // In a ruler 600 long with a unit name 20 wide, unitStart is 578 and a number may
            // reach 576. One 30 wide is drawn at tick 561 but left out at 562; the tick itself
            // stays.
            if (Add(tick.Position, half) <= unitStart - kUnitPadding) // half a number would mislead
                DrawLabel(dc, Subtract(tick.Position, half), 2 * half, tick.Label);
        }
    }
}

// The width matters only to a vertical ruler: a label from 100 with a width of 30 is put out at
// 130 and runs up to 100.
void TDrawRuler::DrawLabel(HDC dc, int start, int width, const std::string& text) const
{
    // Turned text runs upwards, so it starts at the far end.
    const Point at = IsVertical() ? Point{-1, Add(start, width)} : Point{start, -1};
    TextOutA(dc, at.x, at.y, text.c_str(), static_cast<int>(text.size()));
}

void TDrawRuler::DrawHairLine(HDC dc) const
{
    if (!hair_.Shown || hair_.Width == 0 || hair_.Length == 0 || !canvas_)
        return;
    // While the canvas has the mouse, the hair line follows it outside too, along this ruler's own direction.
    const Rect canvas = ClientRectOf(canvas_);
    const Point mouse = CursorPositionIn(canvas_);
    // With the mouse captured, only this coordinate has to lie within the canvas; otherwise the
    // whole point must.
    const int along = SwapIfVertical(mouse).x;
    const bool alongside = along >= 0 && along < SwapIfVertical(canvas.BottomRight()).x;
    if (!(GetCapture() == canvas_ ? alongside : canvas.Contains(mouse)))
        return;

    // Nothing shows beyond the ruler, and files may ask for any size.
    const Point extent = SwapIfVertical(ClientRectOf(Handle()).BottomRight());
    // A pen twice the ruler's length still covers all of it when centred on either end, so a wider
    // one would look no different.
    const Pen pen = Pen::Geometric(std::min<int>(hair_.Width, 2 * extent.x), hair_.Color);
    // Asked for again relative to the ruler, whose origin need not be that of the canvas.
    const int position = SwapIfVertical(CursorPositionIn(Handle())).x;
    const int base = ComputeHairBase();
    // The line grows from the canvas's edge away from the canvas. With a base of 20, a length of 8
    // ends at 12, and one of 500 is cut off at -1, just outside the ruler.
    DrawLine(dc, pen, {position, base}, {position, std::max(Subtract(base, hair_.Length), -1)});
}

void TDrawRuler::DrawLine(HDC dc, const Pen& pen, Point from, Point to) const
{
    const Selected selected(dc, pen);
    DrawSegment(dc, SwapIfVertical(from), SwapIfVertical(to));
}

Rect TDrawRuler::Oriented(const Rect& rect) const
{
    return {SwapIfVertical(rect.TopLeft()), SwapIfVertical(rect.BottomRight())};
}

int TDrawRuler::ComputeHairBase() const
{
    // The canvas's corner in the ruler's own coordinates; only the part across the ruler counts.
    Point origin{};
    MapWindowPoints(canvas_, Handle(), &origin, 1);
    return SwapIfVertical(origin).y;
}

} // namespace ovk
