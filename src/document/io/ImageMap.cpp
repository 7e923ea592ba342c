// An HTML client-side image map with one polygon for each figure of each filled shape and hot spot.

#include "document/io/FileErrors.h"
#include "platform/File.h"
#include "render/Outline.h"

namespace ovk {
namespace {

// With its first point repeated, a triangle has four.
constexpr std::size_t kFewestPoints = 4;

struct ImageMapping {
    Rect Area; // page twips
    Size Image;
};

// One pass over the source, so the ampersand of an entity just written is not escaped again. The
// result includes the enclosing quotes.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '&':
            quoted += "&amp;";
            break;
        case '"':
            quoted += "&quot;";
            break;
        case '<':
            quoted += "&lt;";
            break;
        case '>':
            quoted += "&gt;";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + '"';
}

// Empty for a figure with too few points, so the caller appends the result unchecked. Without a
// link the area is written as nohref and the alternative text is dropped.
std::string WriteImageMapArea(const std::string& href, const std::string& alt, const TPointList& points)
{
    if (points.size() < kFewestPoints)
        return {};
    std::string area = "<AREA ";
    area += href.empty() ? "nohref                " : "href=" + Quoted(href) + "   ";
    if (!href.empty() && !alt.empty())
        area += "alt=" + Quoted(alt) + "  ";

    std::string coordinates;
    // Every point but the first brings a leading comma: (0,0), (10,0) and (10,5) give
    // 0,0,10,0,10,5.
    for (const Point point : points)
        coordinates += (coordinates.empty() ? "" : ",") + std::to_string(point.x) + "," + std::to_string(point.y);
    return area + "shape=\"poly\"  coords=" + Quoted(coordinates) + ">\r\n";
}

// Only the last figure carries the alternative text.
std::string AreasFromPath(const Path& path, const std::string& href, const std::string& alt)
{
    std::string areas;
    const std::vector<TPointList> figures = SplitIntoFigures(path.Points, path.Types);
    // The address tells the last figure, which works only while the loop variable is a reference
    // into the vector.
    for (const TPointList& figure : figures)
        areas += WriteImageMapArea(href, &figure == &figures.back() ? alt : "", figure);
    return areas;
}

// With an area that starts at x = 1000 and is 2000 twips wide, and an image 500 wide, x = 1500
// becomes 500 * 500 / 2000 = 125. The product is taken in double because it could overflow an int.
Point ScaleToImage(Point point, const ImageMapping& mapping)
{
    const Point inArea = point - mapping.Area.TopLeft();
    return {TruncateToInt(static_cast<double>(inArea.x) * mapping.Image.cx / mapping.Area.Width()),
            TruncateToInt(static_cast<double>(inArea.y) * mapping.Image.cy / mapping.Area.Height())};
}

// Curves are flattened after scaling, so as finely as the image can show.
Path TraceInImage(const TShape& shape, const ImageMapping& mapping)
{
    // Nothing is drawn: the device context only records the path. GDI flattens a path only after
    // EndPath has closed it, so the order of these calls matters.
    const MemoryDC dc;
    BeginPath(dc);
    for (TOutlineRun& run : GetOutlineRuns(shape, shape.GetView())) {
        for (Point& point : run.Points)
            point = ScaleToImage(point, mapping);
        EmitSolidRun(dc, run);
    }
    EndPath(dc);
    FlattenPath(dc);
    return GetPathPoints(dc);
}

bool IsImageMapCandidate(const TShape& shape)
{
    return (shape.HotSpot || shape.Filled) && shape.EnclosesArea();
}

// Topmost first, because browsers take the first area under the pointer.
std::string BuildImageMapAreas(const TShapeList& shapes, const std::string& base, const ImageMapping& mapping)
{
    std::string areas;
    for (int position = shapes.GetCount(); position > 0; --position) {
        const TShape& shape = *shapes.At(position);
        if (shape.Hidden)
            continue;
        // A group gives only its members' areas, at its own place in the order; a link of its own
        // is not written. A hidden group has been skipped with everything in it.
        if (shape.IsGroup())
            areas += BuildImageMapAreas(*shape.Members, base, mapping);
        else if (IsImageMapCandidate(shape))
            areas += AreasFromPath(TraceInImage(shape, mapping), base + shape.GetHyperlinkURL(), shape.HyperlinkAlt);
    }
    return areas;
}

} // namespace

bool TDrawDocument::WriteImageMap(const std::string& path, const std::string& mapName, Size image, const Rect& area)
{
    return TryFileOperation(*this, [&] {
        const ImageMapping mapping{GetExportRect(area), image};
        const std::string map =
            "<MAP name=" + Quoted(mapName) + " >\r\n" + BuildImageMapAreas(Shapes, HyperlinkBase, mapping) + "</MAP>";
        // The text is complete before the file is written, so an exception while building it
        // leaves an existing file as it was.
        WriteFileBytes(path, AsBytes(map));
    });
}

} // namespace ovk
