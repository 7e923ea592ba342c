/*
 * Draws a shape's rich text by having its rich edit control format the RTF into an enhanced
 * metafile, which is then stripped of its background and played into the target at the view's
 * zoom. The overflow question takes the same road but only measures. Both load the RTF into the
 * control first, and both report that nothing was formatted when there is no control or it answers
 * zero.
 */
#include "render/text/RichTextMetafile.h"

#include "platform/Bytes.h"
#include "platform/RichEdit.h"
#include "render/text/TextFrame.h"

#include <cstddef>
#include <cstring>

namespace ovk {
namespace {

struct Formatted {
    EnhMetafile Picture;
    bool Overflows;
};

// The control wants the page's corner in device units and its size in twips.
Rect PageOf(const Rect& frame, const TViewState& view)
{
    return {Point{view.LogicalToDevice(frame.left), view.LogicalToDevice(frame.top)}, frame.Extent()};
}

std::optional<Formatted> FormatRTFInRichEdit(const TShape& shape, HDC reference, const Rect& box, const Rect& page,
                                             bool render)
{
    const HWND control = shape.GetRichEdit();
    if (!control)
        return std::nullopt;
    StreamTextIn(control, shape.RTFText, SF_RTF);

    FORMATRANGE range{nullptr, nullptr, box, page, {0, -1}};
    LRESULT end = 0;
    EnhMetafile picture = RecordMetafile(reference, kMetafileDescription, [&](HDC recorder) {
        range.hdc = range.hdcTarget = recorder;
        end = SendMessageA(control, EM_FORMATRANGE, render, reinterpret_cast<LPARAM>(&range));
        SendMessageA(control, EM_FORMATRANGE, FALSE, 0); // frees what the control kept
    });
    // The answer is the index after the last character that fitted, so 0 means that nothing was
    // formatted.
    if (end <= 0)
        return std::nullopt;
    // Formatting changes the range's rectangle to what the text took up. Characters are left over
    // when, say, 80 comes back for a text of 120.
    return Formatted{std::move(picture), end < GetWindowTextLengthA(control) || Rect(range.rc).Height() > box.Height()};
}

// The control's first text record paints the background, which would hide the shape's fill.
EnhMetafile WithoutBackground(HENHMETAFILE picture)
{
    const TMetafileData data(picture);
    Bytes bits(data.GetBits().begin(), data.GetBits().end());

    EMR record{};
    // The bound leaves room for a whole text record, so the options cleared below lie inside the
    // bytes.
    for (std::size_t at = 0; at + sizeof(EMREXTTEXTOUTA) <= bits.size(); at += record.nSize) {
        std::memcpy(&record, &bits[at], sizeof record);
        if (record.iType == EMR_EXTTEXTOUTA || record.iType == EMR_EXTTEXTOUTW) {
            // ETO_OPAQUE is among these flags. The ANSI and Unicode records share one layout, so
            // one offset serves both.
            std::memset(&bits[at + offsetof(EMREXTTEXTOUTA, emrtext.fOptions)], 0, sizeof(DWORD));
            break;
        }
    }
    return EnhMetafile(SetEnhMetaFileBits(static_cast<UINT>(bits.size()), bits.data()));
}

} // namespace

bool RenderRTFThroughMetafile(const TShape& shape, const TDrawContext& context)
{
    const Rect frame = GetTextFrameRect(shape, context.View);
    const Rect page = PageOf(frame, context.View);
    const std::optional<Formatted> formatted = FormatRTFInRichEdit(shape, context.DC, frame, page, true);
    if (!formatted)
        return false;

    const EnhMetafile picture = WithoutBackground(formatted->Picture);
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(picture, sizeof header, &header);
    const auto zoomed = [&](int length) { return Multiply(length, context.View.Zoom) / 100; };
    const RECTL& bounds = header.rclBounds;
    // The corner is in device units already, so only the size is zoomed: bounds 200 wide at zoom
    // 150 play 300 wide.
    const Rect target(page.TopLeft(),
                      Size{zoomed(Subtract(bounds.right, bounds.left)), zoomed(Subtract(bounds.bottom, bounds.top))});
    PlayEnhMetaFile(context.DC, picture, &target);
    return true;
}

std::optional<bool> FormattedTextOverflows(const TShape& shape)
{
    const TViewState view = shape.GetView();
    const Rect box = PageOf(GetTextFrameRect(shape, view), view);
    const std::optional<Formatted> formatted = FormatRTFInRichEdit(shape, nullptr, box, box, false);
    return formatted ? std::optional(formatted->Overflows) : std::nullopt;
}

} // namespace ovk
