#include "imaging/VisibleArea.h"

namespace ovk {
namespace {

constexpr int kPieceExtent = 2048;
// More than the whole canvas takes at the screen's resolution.
constexpr int kMaxRecordedExtent = 2 * kPieceExtent;
constexpr int kMaxDeviceExtent = 32 * kPieceExtent;

// Of a rectangle that is too large, the part nearest to the origin, where the page is.
Rect LimitExtent(const Rect& rect, int limit)
{
    const auto start = [limit](int from, int to) { return std::clamp(0, from, std::max(from, Subtract(to, limit))); };
    const Point topLeft{start(rect.left, rect.right), start(rect.top, rect.bottom)};
    return IntersectRectOrEmpty(rect, Rect(topLeft, Size{limit, limit}));
}

} // namespace

bool IsRecording(HDC dc)
{
    const DWORD type = GetObjectType(dc);
    return type == OBJ_ENHMETADC || type == OBJ_METADC;
}

Rect VisiblePart(HDC dc, const Rect& rect)
{
    // A metafile's clip box is that of its reference device, though it keeps what is drawn outside.
    if (IsRecording(dc))
        return LimitExtent(rect, kMaxRecordedExtent);
    Rect box;
    if (GetClipBox(dc, &box) == ERROR)
        return {};
    return LimitExtent(IntersectRectOrEmpty(rect, box.Normalized()), kMaxDeviceExtent);
}

std::vector<Rect> SplitIntoPieces(const Rect& area)
{
    std::vector<Rect> pieces;
    for (int y = area.top; y < area.bottom; y = Add(y, kPieceExtent)) {
        for (int x = area.left; x < area.right; x = Add(x, kPieceExtent))
            pieces.push_back(IntersectRectOrEmpty(area, Rect({x, y}, Size{kPieceExtent, kPieceExtent})));
    }
    return pieces;
}

} // namespace ovk
