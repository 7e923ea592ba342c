#pragma once

// How the document reaches the control that holds it.

#include "platform/Win32.h"

#include <memory>
#include <string>

namespace ovk {

// Sent to the canvas window's parent, or handed to the owner itself while there is no window. The host's handlers run
// inside them and may do anything to the document.
enum DocumentMessage : UINT {
    kMsgModified = WM_USER + 1000,
    kMsgSelectionChanged = WM_USER + 1001,
    kMsgBeforeShapeAdded = WM_USER + 1002, // added by a program, key
    kMsgShapeClicked = WM_USER + 1003,     // MK_ flags, key
    kMsgShapeAdded = WM_USER + 1004,       // added by a program, key
    kMsgSelectionResized = WM_USER + 1005,
    kMsgLayoutChanged = WM_USER + 1006,
    kMsgRulerUnits = WM_USER + 1007,       // 0, the value to set; or 1, an int* to fill
    kMsgAllowWheel = WM_USER + 1008,       // likewise
    kMsgHyperlinkClicked = WM_USER + 1009, // MK_ flags, key
    kMsgNewPlainTextSize = WM_USER + 1010, // a long* in points that the host may change, key
    kMsgVerticalHair = WM_USER + 1011,     // the smaller and larger of the old and new y; -1, -1 clears
    kMsgHorizontalHair = WM_USER + 1012,   // likewise in x
    kMsgFilesDropped = WM_USER + 1014,     // HDROP
};

// The line on a ruler that follows the mouse. Pixels.
struct THairLine {
    bool Shown = false;
    COLORREF Color = RGB(0, 0, 255);
    int Length = 15;
    int Width = 1;
};

// The control's own values in a document file.
struct TControlBlock {
    THairLine VerticalHair;
    THairLine HorizontalHair;
    std::string DataString;
    int DataInt = 0;
};

// What must work without a window too.
class TDocumentOwner {
public:
    virtual void LayoutChildren() = 0;
    virtual TControlBlock GetControlBlock() const = 0;
    virtual void SetControlBlock(const TControlBlock& block) = 0;
    // One of the document's messages, as its window would have had it; 0 for a message that the owner does not know.
    virtual LRESULT OnOwnerMessage(DocumentMessage message, WPARAM wParam, LPARAM lParam) = 0;
    // The owner, and with it the document, lives while the result does: a host may release the control in an event.
    [[nodiscard]] virtual std::shared_ptr<void> KeepAlive() = 0;

protected:
    ~TDocumentOwner() = default;
};

} // namespace ovk
