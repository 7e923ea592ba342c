#include "document/editing/Typing.h"

#include "document/Notifications.h"
#include "document/Selection.h"
#include "document/editing/Creation.h"
#include "document/view/Coordinates.h"
#include "model/PlaneGeometry.h"

namespace ovk {
namespace {

constexpr int kCaretWidth = 3; // pixels
constexpr int kCaretInset = 4;

void ShowTypedText(TDrawDocument& doc)
{
    TShape& shape = *doc.Editing.NewShape;
    shape.PlainText = WindowTextOf(doc.TypingEdit);
    shape.SetRect(shape.GetTextExtent());
    doc.Repaint(nullptr, {});
}

// The box of another text in the shape's place and font, in window pixels.
Rect MeasureInWindow(const TDrawDocument& doc, std::string text)
{
    TShape probe = doc.Editing.NewShape->MakeStandIn();
    probe.PlainText = std::move(text);
    return DocToWindowRect(doc, probe.GetTextExtent());
}

} // namespace

bool IsTyping(const TDrawDocument& doc)
{
    return doc.Editing.NewShape && doc.Editing.NewShape->Type == ovkPlainText;
}

void BeginTyping(TDrawDocument& doc)
{
    SetWindowTextA(doc.TypingEdit, "");
    const int key = doc.Editing.NewShape->Key;
    const int points = NotifyNewPlainTextSize(doc, key, doc.Editing.NewShape->FontSize / kTwipsPerPoint);
    if (!IsTyping(doc) || doc.Editing.NewShape->Key != key)
        return;
    if (points > 0)
        doc.Editing.NewShape->SetProperty(Prop::FontSize, Multiply(points, kTwipsPerPoint));
    SelectAll(doc, false, false);
    ShowTypedText(doc);
}

void TypeIntoText(TDrawDocument& doc, UINT message, WPARAM wParam, LPARAM lParam)
{
    SendMessageA(doc.TypingEdit, message, wParam, lParam);
    if (!IsTyping(doc))
        return;
    const bool wasEmpty = doc.Editing.NewShape->PlainText.empty();
    ShowTypedText(doc);
    // The text is the drawing's from its first character, though it joins the shapes only when typing ends. Last,
    // for the host's handler may end the typing.
    if (wasEmpty && !doc.Editing.NewShape->PlainText.empty())
        NotifyModified(doc);
}

void TDrawDocument::FinishTyping()
{
    if (!IsTyping(*this))
        return;
    Editing.NewShape->GetTextBounds();
    FinishCreation(*this);
}

void DrawTextCaret(const TDrawDocument& doc, HDC dc)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(doc.TypingEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));

    // A space has the line's height, which an empty text has not.
    const Rect line = MeasureInWindow(doc, " ");
    const auto xOf = [&](DWORD position) {
        return MeasureInWindow(doc, doc.Editing.NewShape->PlainText.substr(0, position)).right;
    };
    Rect marked(xOf(start), line.top, xOf(end), line.bottom);
    if (start != end) {
        // White letters on grey. Typing repaints at every key, so this is never drawn twice.
        const std::array corners = CornersOf(marked);
        const SavedDC saved(dc);
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, GetStockObject(GRAY_BRUSH));
        SetROP2(dc, R2_MERGEPENNOT);
        Polygon(dc, corners.data(), static_cast<int>(corners.size()));
        return;
    }
    // A line too low for the inset still gets a caret.
    marked = marked.Inflated(kCaretWidth / 2, -std::min(kCaretInset, line.Height() / 4));
    marked.right = Add(marked.left, kCaretWidth);
    InvertRect(dc, &marked);
}

} // namespace ovk
