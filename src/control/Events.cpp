// What the document and the child windows report, and the events that the host gets for it.

#include "control/ChildWindows.h"
#include "control/DispatchIds.h"
#include "control/DrawControl.h"
#include "platform/File.h"
#include "platform/com/Bstr.h"

#include <shellapi.h>

namespace ovk {
namespace {

using DropHandle = UniqueHandle<HDROP, DragFinish>;

constexpr UINT kCountOfFiles = 0xFFFFFFFF;

// Nothing when the name does not convert exactly (ToAnsiExactly).
std::optional<std::string> FirstFileOf(HDROP drop)
{
    // The first call returns the length without the terminator. The second is told of one
    // character more, so its terminator falls on the string's own closing null.
    std::wstring name(DragQueryFileW(drop, 0, nullptr, 0), L'\0');
    DragQueryFileW(drop, 0, name.data(), static_cast<UINT>(name.size() + 1));
    return ToAnsiExactly(name);
}

// These events count the middle button as Windows does, 16, and not as the stock events do.
std::vector<Variant> ClickArguments(WPARAM mouseKeys, long shapeID)
{
    // The mask drops the Shift and Ctrl bits, which travel in the third argument: the left button
    // with Shift arrives as 5 and is reported as 1.
    return {shapeID, static_cast<short>(mouseKeys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)), ShiftStateOf(mouseKeys)};
}

LRESULT Reply(LPARAM destination, int value)
{
    // The destination is the address of an int in the sender, and the result says whether it was
    // filled: 0 for yes, -1 for no.
    return SUCCEEDED(Answer(reinterpret_cast<int*>(destination), value)) ? 0 : -1;
}

} // namespace

// An empty result means that the message is none of the document's, which a caller can tell from
// 0, the result of one that was handled.
std::optional<LRESULT> CORVEKDrawCtrl::OnDocumentMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto number = static_cast<long>(lParam);
    switch (message) {
    case kMsgModified:
        SetModifiedFlag(true);
        break;
    case kMsgSelectionChanged:
        FireUnlessFrozen(ControlEvent::SelectionChanged);
        break;
    case kMsgBeforeShapeAdded:
        FireUnlessFrozen(ControlEvent::BeforeShapeAdded, {wParam != 0, number});
        break;
    case kMsgShapeAdded:
        FireUnlessFrozen(ControlEvent::ShapeAdded, {wParam != 0, number});
        break;
    case kMsgShapeClicked:
        FireUnlessFrozen(ControlEvent::ShapeClicked, ClickArguments(wParam, number));
        break;
    case kMsgHyperlinkClicked:
        FireUnlessFrozen(ControlEvent::HyperlinkClicked, ClickArguments(wParam, number));
        break;
    case kMsgSelectionResized:
        FireUnlessFrozen(ControlEvent::SelectionResized);
        break;
    case kMsgNewPlainTextSize:
        // Here wParam is the address of a long. It goes to the host by reference, so what a
        // handler stores there reaches the sender.
        FireUnlessFrozen(ControlEvent::NewPlainTextSize,
                         {number, Variant::Reference(VT_I4, reinterpret_cast<long*>(wParam))});
        break;
    case kMsgLayoutChanged:
        RefreshRulersAndScrollBars();
        break;
    case kMsgRulerUnits:
        // A nonzero wParam makes this a question, with lParam as the address for the answer;
        // otherwise lParam is the new value. The wheel message below works the same way.
        if (wParam)
            return Reply(lParam, horizontalRuler_.GetMeasurementUnits());
        SetRulerUnits(number);
        break;
    case kMsgAllowWheel:
        if (wParam)
            return Reply(lParam, allowWheel_);
        allowWheel_ = lParam != 0;
        break;
    case kMsgVerticalHair:
    case kMsgHorizontalHair:
        if (!EventsFrozen())
            (message == kMsgVerticalHair ? verticalRuler_ : horizontalRuler_)
                .SetHairPosition(static_cast<int>(wParam), number);
        break;
    case kMsgFilesDropped:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        break;
    default:
        return std::nullopt;
    }
    return 0;
}

// Without a window the document's messages come this way, and mean the same.
LRESULT CORVEKDrawCtrl::OnOwnerMessage(DocumentMessage message, WPARAM wParam, LPARAM lParam)
{
    return OnDocumentMessage(message, wParam, lParam).value_or(0);
}

void CORVEKDrawCtrl::OnParentNotify(UINT childMessage, Point point)
{
    const short button = ButtonOf(childMessage);
    if (!button)
        return;

    // The events number the rulers, and the bars, in the order of their identifiers.
    const HWND child = ChildWindowFromPointEx(Handle(), point, CWP_SKIPINVISIBLE);
    // The search returns the control's own window for a point on no visible child, and null for a
    // point outside the control.
    const int id = child ? GetDlgCtrlID(child) : 0;
    // The subtraction gives the event its number, 0 for the horizontal ruler, so the identifiers
    // of the rulers and the corner box must stay consecutive.
    if (id >= kHorizontalRulerId && id <= kCornerBoxId)
        FireUnlessFrozen(ControlEvent::RulerClicked, {static_cast<short>(id - kHorizontalRulerId), button});
    else if (id == kHorizontalScrollBarId || id == kVerticalScrollBarId)
        FireUnlessFrozen(ControlEvent::ScrollBarClicked, {static_cast<short>(id - kHorizontalScrollBarId), button});
}

void CORVEKDrawCtrl::OnDropFiles(HDROP drop)
{
    // Releases the drop handle on each way out, also when an event handler or the loading throws.
    const DropHandle owner(drop);
    if (DragQueryFileA(drop, kCountOfFiles, nullptr, 0) != 1) {
        ShowMessage("You can drag and drop only a single file!");
        return;
    }

    const std::optional<std::string> name = FirstFileOf(drop);
    if (!name) {
        ShowMessage(FileError(ERROR_INVALID_NAME).what());
        return;
    }
    const std::string& path = *name;
    // Starts as true, so the file is loaded when no handler objects. A handler that clears it
    // stops the loading without a message.
    VARIANT_BOOL allow = VARIANT_TRUE;
    // Fired even while events are frozen.
    FireEvent(ControlEvent::DroppingFile, {path, Variant::Reference(VT_BOOL, &allow)});
    if (allow && !document_.LoadDocument(path))
        ShowMessage(path + " is not a valid .OVD file");
}

bool CORVEKDrawCtrl::CheckFileResult(bool succeeded, FileAccess access)
{
    if (succeeded)
        return true;

    // A copy, because the handler may try another file.
    const TDrawError error = document_.Error;
    // The event comes before the error, because its handler may set `ignore` and so keep the error
    // from being raised. With reporting off the event is skipped and `ignore` stays false, but
    // ReportError then returns, and the caller gets false.
    const bool reading = access == FileAccess::Reading;
    VARIANT_BOOL ignore = VARIANT_FALSE;
    if (allowErrorReporting_) {
        FireUnlessFrozen(reading ? ControlEvent::ErrorReadingFile : ControlEvent::ErrorWritingFile,
                         {error.Message, error.Code, Variant::Reference(VT_BOOL, &ignore)});
    }
    if (!ignore)
        ReportError(reading ? AutomationError::OpeningFile : AutomationError::WritingFile, error.Message);
    return false;
}

} // namespace ovk
