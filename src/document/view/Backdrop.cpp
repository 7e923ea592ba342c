#include "document/view/Backdrop.h"

#include "document/view/Coordinates.h"

namespace ovk {
namespace {

// The brush where the source is black; the destination elsewhere.
constexpr DWORD kBrushThroughMask = 0x00B8074A;

// The pixels of the grid lines from `first` to `last` twips, each pixel once.
template <class ToPixel>
std::vector<int> GridPixels(int first, int last, int spacing, const ToPixel& toPixel)
{
    std::vector<int> pixels;
    if (spacing <= 0)
        return pixels;
    for (std::int64_t line = first / spacing * spacing; line <= last; line += spacing) {
        const int pixel = toPixel(static_cast<int>(line));
        if (pixels.empty() || pixels.back() != pixel)
            pixels.push_back(pixel);
    }
    return pixels;
}

} // namespace

void DrawPaper(const TDrawDocument& doc, HDC dc, const Rect& area)
{
    // GDI's coordinates have fewer bits than a page's, so only what lies in the area is handed to it.
    const auto fill = [&](const Rect& rect, COLORREF color) {
        FillSolidRect(dc, IntersectRectOrEmpty(rect, area), color);
    };
    const TAppearance& look = doc.Appearance;
    const Rect paper = DocToWindowRect(doc, Rect(Point{}, doc.Page.OrientedSize())).Normalized();
    const Rect outer(paper.TopLeft(), paper.BottomRight() + Point{1, 1});

    fill(area, look.BackgroundColor);
    if (look.ShowPaperShadow) {
        const Rect shadow = outer.Moved({look.PaperShadowOffset, look.PaperShadowOffset});
        fill(Rect(outer.right, shadow.top, shadow.right, shadow.bottom), look.PaperShadowColor);
        fill(Rect(shadow.left, outer.bottom, shadow.right, shadow.bottom), look.PaperShadowColor);
    }
    if (look.ShowPaperOutline)
        fill(outer, look.PaperOutlineColor);
    fill(look.ShowPaperOutline ? outer.Inflated(-1, -1) : paper, look.PaperColor);
}

void DrawGuidelines(const TDrawDocument& doc, HDC dc, const Rect& span)
{
    const Pen pen = Pen::Styled(PS_DOT, 1, doc.Appearance.GuidelineColor);
    const SavedDC saved(dc);
    SelectObject(dc, pen);
    SetBkMode(dc, TRANSPARENT);
    for (const int position : doc.VerticalGuidelines.Values()) {
        const int x = DocToWindowPoint(doc, {position, 0}).x;
        if (x >= 0 && x <= SHRT_MAX)
            DrawSegment(dc, {x, span.top}, {x, span.bottom});
    }
    for (const int position : doc.HorizontalGuidelines.Values()) {
        const int y = DocToWindowPoint(doc, {0, position}).y;
        if (y >= 0 && y <= SHRT_MAX)
            DrawSegment(dc, {span.left, y}, {span.right, y});
    }
}

void DrawGrid(const TDrawDocument& doc, HDC dc, const Rect& area)
{
    const Rect page = WindowToDocRect(doc, area.Inflated(1, 1));
    const auto columns = GridPixels(page.left, page.right, doc.Snap.HorizontalGrid, [&](int x) {
        return DocToWindowPoint(doc, {x, 0}).x;
    });
    const auto rows = GridPixels(page.top, page.bottom, doc.Snap.VerticalGrid, [&](int y) {
        return DocToWindowPoint(doc, {0, y}).y;
    });

    // All rows look alike, so one is made as a mask and stamped: a fine grid has a dot on every pixel.
    const Offscreen mask(Bitmap(CreateBitmap(area.Width(), 1, 1, 1, nullptr)));
    if (!mask.IsValid())
        return;
    PatBlt(mask, 0, 0, area.Width(), 1, WHITENESS);
    for (const int x : columns) {
        if (x >= area.left && x < area.right)
            SetPixelV(mask, x - area.left, 0, kBlack);
    }

    const Brush brush = Brush::Solid(doc.Appearance.GridColor);
    const SavedDC saved(dc);
    SelectObject(dc, brush);
    SetTextColor(dc, kBlack);
    SetBkColor(dc, kWhite);
    for (const int y : rows) {
        if (y >= area.top && y < area.bottom)
            BitBlt(dc, area.left, y, area.Width(), 1, mask, 0, 0, kBrushThroughMask);
    }
}

} // namespace ovk
