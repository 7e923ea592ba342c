/*
 * Draws shapes into a metafile or a bitmap and writes such pictures to files. Bitmaps pass through
 * RenderOnPaper, which fills the paper and then draws shape by shape, while metafiles are
 * recorded. Failures are thrown, and WritePartOfBitmap turns them into the document's Error.
 */
#include "document/io/Exports.h"

#include "document/ShapeQueries.h"
#include "document/io/FileErrors.h"
#include "imaging/BmpToPngConverter.h"
#include "imaging/ScratchBitmap.h"
#include "platform/File.h"
#include "platform/ScopedValue.h"
#include "render/Recording.h"

namespace ovk {
namespace {

constexpr WORD kImageBitCount = 24;
constexpr int kBestCompression = 9;

void RequireWindow(const TDrawDocument& doc)
{
    if (!doc.Canvas)
        throw DocumentError(kNoWindowText);
}

void RequireSomethingToDraw(const TDrawDocument& doc, const TShapeList& shapes)
{
    RequireWindow(doc);
    if (shapes.IsEmpty())
        throw DocumentError("There is nothing to draw.");
}

TScratchBitmap MakeImage(Size size)
{
    // A side of zero or less becomes one pixel, so that an empty area still yields an image.
    return TScratchBitmap(Rect(0, 0, std::max<int>(size.cx, 1), std::max<int>(size.cy, 1)), kImageBitCount);
}

// An image that is too large to be made ends here.
TDib ToDib(const TScratchBitmap& image)
{
    if (!image.IsValid())
        throw std::bad_alloc();
    return image.ToDib();
}

// An area of the page on the paper's colour.
TDib RenderOnPaper(const TDrawDocument& doc, TShapeList& shapes, const Rect& area,
                   void (TShape::*draw)(const TDrawContext&))
{
    // The area's corner becomes the view's origin, so that the area starts at the image's corner.
    // The document's own zoom and scroll position are not taken over.
    const TViewState view{.ViewOrigin = area.TopLeft(), .DPI = doc.View.DPI};
    const Rect pixels = view.LogicalToDeviceRect(area);
    const TScratchBitmap image = MakeImage(pixels.Extent());
    // Without an image the drawing is skipped, and ToDib throws.
    if (image.IsValid()) {
        FillSolidRect(image, pixels.Inflated(1, 1), doc.Appearance.PaperColor);
        for (TShape& shape : shapes)
            (shape.*draw)({.DC = image, .View = view, .CoarseShading = false});
    }
    return ToDib(image);
}

// Bounds leave room for handles, which are larger in twips the further out the user has zoomed.
Rect BoundsAtActualSize(TDrawDocument& doc, TShapeList& shapes)
{
    // Connectors are brought up to date first, or the bounds would be those of their old course.
    for (TShape& shape : shapes)
        shape.FollowLinkEnds();
    // The document's zoom is changed only until the end of this scope.
    const ScopedValue actualSize(doc.View.Zoom, 100);
    return GetBoundsOf(shapes, true);
}

TDib RenderArea(TDrawDocument& doc, Size imageSize, const Rect& area)
{
    RequireWindow(doc);
    // Drawn at actual size first and stretched afterwards. The proportions are not kept: an area
    // twice as wide as high is squeezed into a square image. A document without shapes gives plain
    // paper here, since only the window is required.
    const TDib atActualSize = RenderOnPaper(doc, doc.Shapes, area, &TShape::DrawForBitmapExport);
    const TScratchBitmap image = MakeImage(imageSize);
    atActualSize.Stretch(image, {Point{}, imageSize}, SRCCOPY);
    return ToDib(image);
}

} // namespace

EnhMetafile RenderMetafile(TDrawDocument& doc, TShapeList& shapes)
{
    RequireSomethingToDraw(doc, shapes);
    EnhMetafile metafile = RecordMetafile(WindowDC(doc.Canvas), kMetafileDescription, [&](HDC dc) {
        RecordShapes(shapes, {.DC = dc, .View = {.DPI = doc.View.DPI}}, doc.Appearance.PaperColor);
    });
    if (!metafile)
        throw std::bad_alloc();
    return metafile;
}

TDib RenderBitmap(TDrawDocument& doc, TShapeList& shapes)
{
    RequireSomethingToDraw(doc, shapes);
    // The bounds are an argument, so the connectors have been caught up before any shape is drawn.
    return RenderOnPaper(doc, shapes, BoundsAtActualSize(doc, shapes), &TShape::Draw);
}

void ExportMetafile(TDrawDocument& doc, const std::string& path)
{
    const TMetafileData metafile(RenderMetafile(doc, doc.Shapes).Get());
    if (metafile.IsEmpty())
        throw std::bad_alloc();
    WriteFileBytes(path, metafile.GetBits());
}

void ExportPng(TDrawDocument& doc, const std::string& path)
{
    const TDib picture = RenderBitmap(doc, doc.Shapes);
    const TemporaryFile bmp = TemporaryFile::Scratch();
    picture.WriteBmpFile(bmp.Path());

    // The picture is converted into a temporary file and takes the target's name only once that
    // has succeeded. When the conversion fails, a file already at the path is left as it was.
    TemporaryFile png = TemporaryFile::Beside(path);
    if (!TBmpToPngConverter::Convert(bmp.Path(), png.Path(), kBestCompression, true))
        throw DocumentError("The PNG file could not be written.");
    png.MoveTo(path);
}

Rect TDrawDocument::GetExportRect(const Rect& area) const
{
    // Two rectangles are signals: all zeros stands for the page, all -1 for the whole canvas. The
    // canvas begins at minus the page's origin, so an origin of (1440, 1440) gives a corner of
    // (-1440, -1440). Anything else is in user units, with its corners in either order.
    if (area == Rect(0, 0, 0, 0))
        return {Point{}, Page.OrientedSize()};
    if (area == Rect(-1, -1, -1, -1))
        return {-Page.Origin, Page.Canvas};
    const auto twips = [this](LONG units) { return UserToTwips(static_cast<float>(units)); };
    return Rect(twips(area.left), twips(area.top), twips(area.right), twips(area.bottom)).Normalized();
}

bool TDrawDocument::WritePartOfBitmap(const std::string& path, Size image, const Rect& area)
{
    return TryFileOperation(*this, [&] { RenderArea(*this, image, GetExportRect(area)).WriteBmpFile(path); });
}

} // namespace ovk
