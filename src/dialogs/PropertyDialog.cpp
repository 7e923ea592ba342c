/*
 * Runs the common course of a property dialog: read the first selected shape, show the window,
 * then queue and commit the changes once it is confirmed. In between, commands and slider scrolls
 * end up in Follow, which lets the derived class take over the control's value before it
 * refreshes.
 */
#include "dialogs/PropertyDialog.h"

#include <commctrl.h>

namespace ovk {
namespace {

constexpr int kTickSpacing = 10;

} // namespace

void TPropertyDialog::EditSelection(TDrawDocument& doc)
{
    if (const TShape* first = FirstSelectedShape(doc))
        ReadFrom(*first);
    if (!Run(doc))
        return;
    QueueChanges(doc, doc.Selection.GetKeyList(), GetChanges());
    CommitChanges(doc);
}

INT_PTR TPropertyDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR result = TTranslatedDialog::HandleMessage(message, wParam, lParam);
    if (message == WM_INITDIALOG) {
        Refresh();
        ready_ = true;
    } else if (message == WM_HSCROLL || message == WM_VSCROLL) {
        Follow(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)), 0);
    }
    return result;
}

bool TPropertyDialog::OnCommand(int id, int notification)
{
    if (!Dialog::OnCommand(id, notification))
        Follow(id, notification);
    return true;
}

void TPropertyDialog::Follow(int id, int notification)
{
    if (!ready_)
        return;
    OnControlUsed(id, notification);
    Refresh();
}

void TPropertyDialog::SetUpSlider(int id, int min, int max, int position) const
{
    SendToItem(id, TBM_SETRANGEMIN, FALSE, min);
    SendToItem(id, TBM_SETRANGEMAX, FALSE, max);
    SendToItem(id, TBM_SETTICFREQ, kTickSpacing);
    // The range has to be set before the position, which a trackbar limits to it; 250 with a range
    // of -200 to 200 becomes 200.
    SendToItem(id, TBM_SETPOS, TRUE, std::clamp(position, min, max));
}

int TPropertyDialog::SliderPosition(int id) const
{
    return static_cast<int>(SendToItem(id, TBM_GETPOS));
}

} // namespace ovk
