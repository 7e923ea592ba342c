/*
 * Sends the document's events to its control, through the canvas's parent window or straight to
 * the owner, and waits for the handler each time. Changes to shapes or selection mark the page
 * stale before the message goes out, so a handler that asks for a repaint gets the new state.
 */
#include "document/Notifications.h"

#include "document/ShapeQueries.h"

namespace ovk {
namespace {

enum OwnerValueAccess : WPARAM { kSetValue = 0, kGetValue = 1 };

} // namespace

LRESULT NotifyOwner(const TDrawDocument& doc, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const HWND owner = doc.Canvas ? GetParent(doc.Canvas) : nullptr)
        return SendMessageA(owner, message, wParam, lParam);
    return doc.Owner.OnOwnerMessage(static_cast<DocumentMessage>(message), wParam, lParam);
}

void NotifyModified(TDrawDocument& doc)
{
    doc.ForgetObstacles();
    doc.MarkPageStale();
    NotifyOwner(doc, kMsgModified);
}

void NotifySelectionChanged(TDrawDocument& doc)
{
    doc.MarkPageStale();
    NotifyOwner(doc, kMsgSelectionChanged);
}

void NotifyLayoutChanged(const TDrawDocument& doc)
{
    NotifyOwner(doc, kMsgLayoutChanged);
}

void NotifyShapeClicked(const TDrawDocument& doc, UINT keyFlags, Point point)
{
    const TShape* hit = ShapeAtPoint(doc, point);
    if (!hit || hit->Key == 0)
        return;
    // The first handler may delete the shape, so only its key is kept, and the shape is looked up
    // again before its hyperlink is reported.
    const int key = hit->Key;
    NotifyOwner(doc, kMsgShapeClicked, keyFlags, key);
    if (const TShape* shape = doc.Shapes.FindByKey(key); shape && shape->IsHyperlink)
        NotifyOwner(doc, kMsgHyperlinkClicked, keyFlags, key);
}

int NotifyNewPlainTextSize(const TDrawDocument& doc, int key, int size)
{
    if (!doc.Canvas)
        return kNone;
    long answer = size;
    NotifyOwner(doc, kMsgNewPlainTextSize, reinterpret_cast<WPARAM>(&answer), key);
    return answer;
}

int GetOwnerValue(const TDrawDocument& doc, DocumentMessage message, int fallback)
{
    int value = fallback;
    // The address of a local will do, because the call returns only after the handler has run.
    NotifyOwner(doc, message, kGetValue, reinterpret_cast<LPARAM>(&value));
    return value;
}

void SetOwnerValue(const TDrawDocument& doc, DocumentMessage message, int value)
{
    NotifyOwner(doc, message, kSetValue, value);
}

} // namespace ovk
