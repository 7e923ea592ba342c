/*
 * Runs a modal dialog whose caption, control texts and combo box items come from a document's
 * label text, with built-in texts to fall back on. Run stores the label file before it opens the
 * dialog, because WM_INITDIALOG fills in the texts while DoModal is still running. Translate
 * remembers what it finds, and ShowNumber later takes the label's format from that map.
 */
#include "dialogs/TranslatedDialog.h"

#include "dialogs/LabelFile.h"

#include <olectl.h>

namespace ovk {

bool TTranslatedDialog::Run(const TDrawDocument& doc)
{
    RegisterControlClasses();
    file_ = doc.Labels;
    return DoModal(doc.Canvas) == IDOK;
}

INT_PTR TTranslatedDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Owner-drawn controls draw themselves.
    if (message == WM_DRAWITEM)
        return SendToItem(static_cast<int>(wParam), OCM_DRAWITEM, wParam, lParam);
    if (message == WM_INITDIALOG)
        ApplyDialogLabels();
    return Dialog::HandleMessage(message, wParam, lParam);
}

void TTranslatedDialog::ShowNumber(int control, int number) const
{
    // The control must be one of those in labels_.Controls.
    const TControlLabel& label = *std::ranges::find(labels_.Controls, control, &TControlLabel::Control);
    const auto translation = translations_.find(label.Number);
    SetItemText(control, translation == translations_.end() ? BuiltInText(*this, label, number)
                                                            : InsertNumber(translation->second, number));
}

void TTranslatedDialog::ApplyDialogLabels()
{
    SetWindowTextA(Handle(), Translate(labels_.CaptionNumber, BuiltInCaption(*this, labels_)).c_str());
    for (const TControlLabel& label : labels_.Controls)
        SetItemText(label.Control, Translate(label.Number, BuiltInText(*this, label)));
    for (const TItemLabel& item : labels_.Items)
        SendToItem(item.Combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Translate(item.Number, item.Text).c_str()));
}

std::string TTranslatedDialog::Translate(int number, const std::string& builtIn)
{
    if (file_.Text.empty())
        return builtIn;
    const TTranslation translation = FindLabel(file_.Text, number);
    // Stores the text under its number and returns it; numbers that fail never enter the map,
    // which is how ShowNumber knows to use the built-in text.
    if (translation.Error == LabelError::None)
        return translations_[number] = translation.Text;
    // ShowErrors decides about the message alone; the built-in text is used either way.
    if (file_.ShowErrors)
        ShowMessage(LabelErrorMessage(translation.Error, number, builtIn));
    return builtIn;
}

} // namespace ovk
