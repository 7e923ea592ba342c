// The selection goes onto the clipboard as shapes, as a metafile and as a bitmap; any of them comes back as shapes.

#include "document/Connectors.h"
#include "document/Keys.h"
#include "document/Notifications.h"
#include "document/ShapeOperations.h"
#include "document/io/Exports.h"
#include "document/io/FileErrors.h"
#include "platform/Archive.h"
#include "platform/GlobalMemory.h"

namespace ovk {
namespace {

constexpr double kTwipsPerHimetric = 0.566929;

UINT PrivateFormat()
{
    return RegisterClipboardFormatA("OrvekDraw Data");
}

constexpr const char* kClipboardInUse = "The clipboard is in use.";

// Other programs wait while it is open.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner)
    {
        if (!OpenClipboard(owner))
            throw DocumentError(kClipboardInUse);
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() { CloseClipboard(); }
};

// The clipboard owns what it has accepted.
bool Place(UINT format, auto& data)
{
    return data && SetClipboardData(format, data.Get()) && data.Detach();
}

Size Scaled(Size size, double factor)
{
    return {TruncateToInt(size.cx * factor), TruncateToInt(size.cy * factor)};
}

// So that the picture shows at its own pixel size at the present zoom.
Size FromPixels(const TDrawDocument& doc, Size pixels)
{
    return {doc.PixelsToTwips(pixels.cx), doc.PixelsToTwips(pixels.cy)};
}

Size SizeOf(const TDrawDocument& doc, const METAFILEPICT& picture)
{
    const Size extent{picture.xExt, picture.yExt};
    switch (picture.mm) {
    case MM_TEXT:
        return FromPixels(doc, extent);
    case MM_LOMETRIC:
        return Scaled(extent, 5.66929);
    case MM_HIMETRIC:
        return Scaled(extent, kTwipsPerHimetric);
    case MM_LOENGLISH:
        return Scaled(extent, 14.4);
    case MM_HIENGLISH:
        return Scaled(extent, 1.44);
    case MM_TWIPS:
        return extent;
    default: // scalable, and the extents are a suggestion at most
        return extent.cx > 0 && extent.cy > 0 ? Scaled(extent, kTwipsPerHimetric) : Size{kTwipsPerInch, kTwipsPerInch};
    }
}

TShapeList MakePictureShape(TDrawDocument& doc, const TPictureValue& picture, Size size)
{
    if (picture.GetKind() == TPictureValue::Kind::None)
        return {};
    auto shape = std::make_unique<TShape>(AllocateKey(doc), ovkRectangle, Rect(Point{}, size));
    shape->FillType = ovkPicture;
    shape->FillPicture = picture;
    shape->HasLine = false;
    return TShapeList(std::move(shape));
}

TShapeList TakeShapes(TDrawDocument& doc, HANDLE data)
{
    TShapeList shapes;
    const LockedMemory block(data);
    Archive ar(block.View());
    shapes.Serialize(ar, &doc);
    if (shapes.IsEmpty())
        return {};

    // One key is left out before the pasted shapes and one after them.
    const int largest = doc.Shapes.IsEmpty() ? doc.LastShapeID : LargestKey(doc.Shapes);
    SetLastShapeID(doc, std::max(doc.LastShapeID, Add(largest, 1)));
    GiveFreshKeys(doc, shapes);
    AllocateKey(doc);
    return shapes;
}

TShapeList TakeBitmap(TDrawDocument& doc, HANDLE data)
{
    const TDib dib(LockedMemory(data).View());
    return MakePictureShape(doc, TPictureValue(dib), FromPixels(doc, {dib.GetWidth(), Abs(dib.GetHeight())}));
}

TShapeList TakeMetafile(TDrawDocument& doc, HANDLE data)
{
    const TMetafileData metafile(static_cast<HENHMETAFILE>(data));
    return MakePictureShape(doc, TPictureValue(metafile),
                            Scaled(metafile.GetFrame().Normalized().Extent(), kTwipsPerHimetric));
}

TShapeList TakeOldMetafile(TDrawDocument& doc, HANDLE data)
{
    const LockedMemory block(data);
    if (block.View().size() < sizeof(METAFILEPICT))
        return {};
    const METAFILEPICT& picture = *block.As<METAFILEPICT>();
    return MakePictureShape(doc, TPictureValue(TMetafileData(picture.hMF)), SizeOf(doc, picture));
}

// From the first format that is there. Empty when that cannot be read.
TShapeList TakeFromClipboard(TDrawDocument& doc)
{
    const OpenedClipboard clipboard(doc.Canvas);
    if (IsClipboardFormatAvailable(PrivateFormat()))
        return TakeShapes(doc, GetClipboardData(PrivateFormat()));
    if (IsClipboardFormatAvailable(CF_DIB))
        return TakeBitmap(doc, GetClipboardData(CF_DIB));
    if (const HANDLE metafile = GetClipboardData(CF_ENHMETAFILE))
        return TakeMetafile(doc, metafile);
    return TakeOldMetafile(doc, GetClipboardData(CF_METAFILEPICT));
}

} // namespace

bool TDrawDocument::CopyToClipboard(std::optional<TDrawError>* failure)
{
    if (failure)
        failure->reset();
    if (Selection.IsEmpty())
        return false;
    // Drawing the pictures has the copies follow too, but the shapes must not hang on a picture that may fail.
    CatchUpLinks(*this);

    // Emptied first, so that a copy that fails leaves nothing of an earlier one to be pasted.
    std::optional<TDrawError> error = FailureOf([&] {
        const OpenedClipboard clipboard(Canvas);
        if (!EmptyClipboard())
            throw DocumentError(kClipboardInUse);
        try {
            // A picture that cannot be made is left out; the shapes are what counts.
            TryQuietly([&] {
                EnhMetafile metafile = RenderMetafile(*this, Selection);
                Place(CF_ENHMETAFILE, metafile);
            });
            TryQuietly([&] {
                GlobalMemory bitmap = CopyToGlobalMemory(RenderBitmap(*this, Selection).GetPackedDib());
                Place(CF_DIB, bitmap);
            });
            Archive ar;
            Selection.Serialize(ar);
            GlobalMemory shapes = CopyToGlobalMemory(ar.Stored());
            if (!Place(PrivateFormat(), shapes))
                throw DocumentError(kClipboardInUse);
        } catch (...) {
            // A picture alone would paste as a picture.
            EmptyClipboard();
            throw;
        }
    });
    const bool copied = !error;
    if (failure)
        *failure = std::move(error);
    return copied;
}

bool TDrawDocument::PasteFromClipboard()
{
    TShapeList pasted;
    TryQuietly([&] { pasted = TakeFromClipboard(*this); });
    if (pasted.IsEmpty())
        return false;

    AppendWithUndo(*this, pasted);
    NotifyModified(*this);
    NotifySelectionChanged(*this);
    RepaintAll();
    return true;
}

} // namespace ovk
