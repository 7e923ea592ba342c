/*
 * Ties the document to its canvas window: attaching stores the handle and creates two child
 * controls, and detaching clears the handle and lets both go.
 */
#include "document/Document.h"

#include "platform/Resources.h"
#include "platform/RichEdit.h"

namespace ovk {
namespace {

constexpr INT_PTR kTypingEditID = 1000;
constexpr int kRichEditID = 4000;

OwnedWindow CreateTypingEdit(HWND parent)
{
    return OwnedWindow(CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 1, 1, parent,
                                       reinterpret_cast<HMENU>(kTypingEditID), ModuleInstance(), nullptr));
}

} // namespace

TDrawDocument::TDrawDocument(TDocumentOwner& owner) : Owner(owner) {}

TDrawDocument::~TDrawDocument() = default;

void TDrawDocument::AttachCanvas(HWND canvas)
{
    // Attaching the same window again keeps the existing controls.
    if (!canvas || canvas == Canvas)
        return;
    Canvas = canvas;
    // The paint mark belonged to the previous window, so the new one starts without it.
    WindowMarked = false;
    TypingEdit = CreateTypingEdit(canvas);
    RichEdit = CreateConvertingRichEdit(canvas, kRichEditID);
}

void TDrawDocument::DetachCanvas()
{
    Canvas = nullptr;
    TypingEdit.Reset();
    RichEdit.Reset();
}

} // namespace ovk
