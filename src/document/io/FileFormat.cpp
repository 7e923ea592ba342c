/*
 * Reads and writes the document file: header, settings, guidelines, then shapes. The same
 * Serialize functions serve both directions, so the order of their calls is the file format, and
 * the version in the header decides which blocks are present. What is read goes into a
 * TFileContent of its own and is mended against the document's present settings; the document
 * itself is not changed.
 */
#include "document/io/FileFormat.h"

#include "document/Connectors.h"
#include "document/PaperSizes.h"
#include "document/io/FileErrors.h"
#include "document/view/Units.h"
#include "platform/Archive.h"

#include <array>

namespace ovk {
namespace {

// The text fills 10 of the 20 bytes, and the rest are zero.
constexpr std::array<char, 20> kHeader{"OVDfile3.0"};
// All of the header that is tested.
constexpr std::string_view kSignature = "OVDfile";

void SerializeHeader(Archive& ar, int& version)
{
    // Filled in for both directions: writing stores it, reading overwrites it. Only the first
    // seven characters are compared, so the digits after them do not matter; the version is the
    // number that follows.
    std::array header = kHeader;
    ar.Raw(header.data(), header.size());
    if (std::string_view(header.data(), kSignature.size()) != kSignature)
        throw DocumentError("Not a OVD file!");
    ar.Fields(version);
    if (version < 0 || version > kCurrentVersion)
        throw DocumentError("Cannot read this version of document!");
}

void SerializeControlBlock(Archive& ar, TControlBlock& block)
{
    for (THairLine* hair : {&block.VerticalHair, &block.HorizontalHair}) {
        ar.WideFlag(hair->Shown);
        ar.Fields(hair->Color, hair->Length, hair->Width);
    }
    ar.Fields(block.DataString, block.DataInt);
}

// The fields that describe the user's workplace, not the drawing, go to and from `environment`.
void SerializeSettings(Archive& ar, TDocumentSettings& settings, TDocumentSettings& environment, TControlBlock& control)
{
    // The aliases sort the fields: page and snap belong to the drawing, look and may to the
    // workplace. A few appearance and permission fields are reached through settings instead, and
    // so are taken from a file in any case.
    TPageSettings& page = settings.Page;
    TSnapSettings& snap = settings.Snap;
    TAppearance& look = environment.Appearance;
    TPermissions& may = environment.Permissions;

    SerializeHeader(ar, settings.Version);
    ar.Fields(page.Canvas.cx, page.Canvas.cy, page.Origin, settings.View.ScrollOrigin, page.Height, page.Width);
    ar.Fields(look.PaperShadowOffset, look.ShowPaperShadow, look.ShowPaper, look.ShowPaperOutline);
    ar.Fields(look.GuidelineColor, look.GridColor, look.BackgroundColor);
    ar.Fields(look.PaperColor, look.PaperShadowColor, look.PaperOutlineColor);
    // Vertical before horizontal; existing files depend on it.
    ar.Fields(snap.VerticalGrid, snap.HorizontalGrid, settings.Appearance.ShowGrid, settings.Appearance.ShowGuidelines);
    ar.Fields(snap.ToGuidelines, snap.ToGrid, settings.View.Zoom);
    ar.Fields(look.ShowHorizontalScrollBar, look.ShowVerticalScrollBar, look.ShowHorizontalRuler,
              look.ShowVerticalRuler);
    ar.Fields(page.Landscape, page.PaperCode);
    // When reading, the version has just come from the header. A file of version 1.2 itself does
    // not have this block, whereas the later tests include the version they name. Fields that are
    // not in the file keep the value they had before.
    if (settings.Version > kVersion1_2) {
        ar.Fields(environment.View.Units, may.AllowSelect, may.AllowDelete, may.AllowRotate, may.AllowResize);
        ar.Fields(may.AllowMove, may.AllowEditPoints, may.AllowDragSelect, look.ShowSelection);
    }
    if (settings.Version >= kVersion2_0) {
        ar.Fields(snap.ToPorts, settings.HyperlinkBase);
        ar.Fields(settings.Permissions.AllowDeletePoints, settings.Appearance.ShowConnectors);
    }
    if (settings.Version >= kVersion3_0) {
        SerializeControlBlock(ar, control);
        ar.WideFlag(settings.View.RotateContents);
    }
    settings.HorizontalGuidelines.Serialize(ar);
    settings.VerticalGuidelines.Serialize(ar);
}

// A drawing stays readable for the program that wrote it, for as long as that loses nothing.
int VersionToWrite(const TDrawDocument& doc, const TControlBlock& control)
{
    const auto needsNewer = [&](const TShape& shape) { return shape.GetRequiredVersion() > doc.Version; };
    // Control data or, before version 2.0, a hyperlink base has no place in the older layout. A
    // version 1.2 drawing with a hyperlink base is therefore written in the current version.
    const bool wouldLose = !control.DataString.empty() || control.DataInt != 0 ||
                           (doc.Version < kVersion2_0 && !doc.HyperlinkBase.empty());
    if (doc.Version == kCurrentVersion || wouldLose || std::ranges::any_of(doc.Shapes, needsNewer))
        return kCurrentVersion;
    return doc.Version;
}

void KeepUnlessWithin(auto& value, int current, int lowest, int highest)
{
    // Both limits are allowed values. If the highest lies below the lowest, the current value is
    // taken whatever the file says.
    if (value < lowest || value > highest)
        value = current;
}

void MendPage(TPageSettings& page, const TPageSettings& current)
{
    // The order matters, as each limit uses values mended above it. With a canvas 1000 wide and an
    // origin at 300, the width may be 1 to 700, and 800 gives way to the current width.
    KeepUnlessWithin(page.Canvas.cx, current.Canvas.cx, 1, INT_MAX);
    KeepUnlessWithin(page.Canvas.cy, current.Canvas.cy, 1, INT_MAX);
    KeepUnlessWithin(page.Origin.x, current.Origin.x, 0, page.Canvas.cx);
    KeepUnlessWithin(page.Origin.y, current.Origin.y, 0, page.Canvas.cy);
    KeepUnlessWithin(page.Width, current.Width, 1, page.Canvas.cx - page.Origin.x);
    KeepUnlessWithin(page.Height, current.Height, 1, page.Canvas.cy - page.Origin.y);
    // The current width may not fit the file's canvas either: 900 would not fit the 700 above.
    // Then canvas, origin and size are all taken from the current page, so that they match each
    // other.
    if (page.Width > page.Canvas.cx - page.Origin.x || page.Height > page.Canvas.cy - page.Origin.y) {
        page.Canvas = current.Canvas;
        page.Origin = current.Origin;
        page.Width = current.Width;
        page.Height = current.Height;
    }
    // A paper code is kept only if the mapping gives it back unchanged.
    if (page.PaperCode != MapPrinterPaperCode(page.PaperCode))
        page.PaperCode = current.PaperCode;
}

// Nothing gets in through a file that a setter would refuse.
void MendSettings(TDocumentSettings& settings, const TDocumentSettings& current)
{
    MendPage(settings.Page, current.Page);
    // The zoom is brought to the nearer limit, not replaced by the current one.
    settings.View.Zoom = std::clamp(settings.View.Zoom, kMinZoom, kMaxZoom);
    if (!IsMeasurementUnit(settings.View.Units))
        settings.View.Units = current.View.Units;
    const Size canvas = settings.Page.Canvas;
    KeepUnlessWithin(settings.Snap.HorizontalGrid, current.Snap.HorizontalGrid, kMinGridSpacing, canvas.cy);
    KeepUnlessWithin(settings.Snap.VerticalGrid, current.Snap.VerticalGrid, kMinGridSpacing, canvas.cx);
    KeepUnlessWithin(settings.Appearance.PaperShadowOffset, current.Appearance.PaperShadowOffset, 0,
                     kMaxPaperShadowOffset);
}

} // namespace

void WriteDocumentFile(TDrawDocument& doc, Archive& ar)
{
    // A copy, so that the version chosen for the file does not become the document's.
    TDocumentSettings settings = doc;
    TControlBlock control = doc.Owner.GetControlBlock();
    // Has to be settled before the settings are written, for it goes into the header and selects
    // the blocks.
    settings.Version = VersionToWrite(doc, control);

    SerializeSettings(ar, settings, settings, control);
    // Connectors are brought up to date before the shapes are stored.
    CatchUpLinks(doc);
    doc.Shapes.Serialize(ar);
}

Bytes WriteDocumentFile(TDrawDocument& doc)
{
    Archive ar;
    WriteDocumentFile(doc, ar);
    return ar.Stored();
}

TFileContent ReadDocumentFile(const TDrawDocument& doc, ByteView file)
{
    Archive ar(file);
    return ReadDocumentFile(doc, ar);
}

TFileContent ReadDocumentFile(const TDrawDocument& doc, Archive& ar)
{
    // Starts from the document's present settings, which an older file then overwrites only in
    // part.
    TFileContent content{doc, doc.Owner.GetControlBlock()};
    TDocumentSettings discarded;

    // The workplace fields have to be read even when they are not wanted, or the archive would
    // stand at the wrong place for what follows.
    SerializeSettings(ar, content.Settings, doc.LoadEnvironmentFromFile ? content.Settings : discarded,
                      content.Control);
    MendSettings(content.Settings, doc);
    content.Shapes.Serialize(ar, &doc);
    return content;
}

} // namespace ovk
