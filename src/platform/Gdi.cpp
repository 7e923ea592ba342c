#include "platform/Gdi.h"

namespace ovk {
namespace {

Bitmap MakeCompatibleBitmap(Size size, HDC reference)
{
    if (size.cx <= 0 || size.cy <= 0)
        return {};
    if (reference)
        return Bitmap(CreateCompatibleBitmap(reference, size.cx, size.cy));
    return Bitmap(CreateCompatibleBitmap(WindowDC(), size.cx, size.cy));
}

void DiscardRecording(HDC recorder)
{
    const EnhMetafile unfinished(CloseEnhMetaFile(recorder));
}

} // namespace

Pen Pen::Geometric(int width, COLORREF color)
{
    const LOGBRUSH brush{BS_SOLID, color, 0};
    return Pen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, width, &brush, 0, nullptr));
}

Offscreen::Offscreen(Size size, HDC reference) : Offscreen(MakeCompatibleBitmap(size, reference), reference) {}

Offscreen::Offscreen(Bitmap bitmap, HDC reference)
    : bitmap_(std::move(bitmap)), dc_(reference), valid_(bitmap_ && SelectObject(dc_, bitmap_))
{
}

Path GetPathPoints(HDC dc)
{
    const int count = GetPath(dc, nullptr, nullptr, 0);
    if (count <= 0)
        return {};
    Path path{std::vector<Point>(count), std::vector<BYTE>(count)};
    if (GetPath(dc, path.Points.data(), path.Types.data(), count) != count)
        return {};
    return path;
}

EnhMetafile RecordMetafile(HDC reference, const char* description, const std::function<void(HDC)>& draw)
{
    UniqueHandle<HDC, DiscardRecording> recorder(CreateEnhMetaFileA(reference, nullptr, nullptr, description));
    if (!recorder)
        return {};
    draw(recorder);
    return EnhMetafile(CloseEnhMetaFile(recorder.Detach()));
}

void FillSolidRect(HDC dc, const Rect& rect, COLORREF color)
{
    FillRect(dc, &rect, Brush::Solid(color));
}

void DrawSegment(HDC dc, Point from, Point to)
{
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

int ScreenDPI()
{
    static const int dpi = GetDeviceCaps(MemoryDC(), LOGPIXELSX);
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

} // namespace ovk
