/*
 * Draws the temporary marks of editing over the canvas by inverting pixels, so drawing the same
 * mark again removes it. DrawFeedback derives the marks from the document's state, and a
 * FeedbackUpdate must therefore enclose each change to that state.
 */
#include "document/editing/Feedback.h"

#include "document/editing/Snapping.h"
#include "document/editing/Typing.h"
#include "document/view/Coordinates.h"

namespace ovk {
namespace {

constexpr int kPortBoxRadius = 4; // pixels
constexpr int kPortBoxPenWidth = 3;
constexpr COLORREF kPortBoxColor = RGB(0, 0, 255);

void InvertFrame(HDC dc, const Rect& pixels, const Pen& pen)
{
    const SavedDC saved(dc);
    SelectObject(dc, pen);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    // With this mode a second identical drawing restores the pixels, so both must use the same pen
    // and rectangle.
    SetROP2(dc, R2_NOTXORPEN);
    // GDI leaves out the right and bottom edges, hence the 1: a port box around (50, 50) spans 46
    // to 54 and is passed as 46 to 55.
    Rectangle(dc, pixels.left, pixels.top, Add(pixels.right, 1), Add(pixels.bottom, 1));
}

void DrawPortBox(const TDrawDocument& doc, HDC dc, Point port)
{
    const Point center = DocToWindowPoint(doc, port);
    InvertFrame(dc, Rect(center, center).Inflated(kPortBoxRadius, kPortBoxRadius),
                Pen::Solid(kPortBoxPenWidth, kPortBoxColor));
}

void DrawRubberBand(const TDrawDocument& doc, HDC dc)
{
    // Normalized because the user may drag up or to the left of the start.
    InvertFrame(dc, DocToWindowRect(doc, {doc.Drag.Start, doc.Drag.Last}).Normalized(), Pen::Styled(PS_DOT, 0, kBlack));
}

void MarkPort(TDrawDocument& doc, std::optional<Point> port)
{
    // An unchanged port is left alone, which spares the screen an erase and redraw on each mouse
    // move.
    if (port != doc.Editing.MarkedPort) {
        const FeedbackUpdate update(doc);
        doc.Editing.MarkedPort = port;
    }
}

} // namespace

bool CanPaintCanvas(const TDrawDocument& doc)
{
    return doc.View.PaintingEnabled && doc.Canvas;
}

void DrawFeedback(const TDrawDocument& doc, HDC dc)
{
    if (IsTyping(doc))
        DrawTextCaret(doc, dc);
    else if (doc.Editing.NewShape)
        doc.Editing.NewShape->DrawXorOutline(dc, doc.Editing.Mode);

    // Points are edited on one figure, so only that one moves.
    if (doc.Drag.Outlined && doc.Drag.Kind == DragKind::Vertex) {
        if (const TShape* const pressed = doc.Selection.FindByKey(doc.Drag.Key))
            pressed->DrawXorOutline(dc, doc.Editing.Mode);
    } else if (doc.Drag.Outlined) {
        for (const TShape& shape : doc.Selection)
            shape.DrawXorOutline(dc, doc.Editing.Mode);
    }
    if (doc.Drag.Kind == DragKind::RubberBand && doc.Drag.Last != doc.Drag.Start)
        DrawRubberBand(doc, dc);
    if (doc.Editing.MarkedPort)
        DrawPortBox(doc, dc, *doc.Editing.MarkedPort);
}

void FeedbackUpdate::Invert() const
{
    if (CanPaintCanvas(doc_))
        DrawFeedback(doc_, WindowDC(doc_.Canvas));
}

void ShowPortFeedback(TDrawDocument& doc, Point point)
{
    MarkPort(doc, FindPortInReach(doc, point));
}

void HidePortFeedback(TDrawDocument& doc)
{
    MarkPort(doc, std::nullopt);
}

} // namespace ovk
