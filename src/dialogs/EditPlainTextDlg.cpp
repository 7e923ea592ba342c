/*
 * Puts the text into the edit box when the dialog opens and takes it back only on OK.
 */
#include "dialogs/EditPlainTextDlg.h"

#include "DialogIds.h"

namespace ovk {
namespace {

constexpr int kMaxLength = 1000;

} // namespace

void CEditPlainTextDlg::OnInitDialog()
{
    SetItemText(IDC_PLAIN_TEXT, text_);
    SendToItem(IDC_PLAIN_TEXT, EM_LIMITTEXT, kMaxLength);
}

void CEditPlainTextDlg::OnOK()
{
    text_ = ItemText(IDC_PLAIN_TEXT);
    End(IDOK);
}

} // namespace ovk
