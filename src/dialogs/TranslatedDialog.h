#pragma once

#include "dialogs/LabelTable.h"
#include "document/Document.h"

#include <map>

namespace ovk {

// A dialog whose texts come from the label file of the document that opens it. They are in place, and the combo
// boxes are filled, before OnInitDialog runs.
class TTranslatedDialog : public Dialog {
public:
    // True when the user pressed OK. The host's timers and handlers go on meanwhile and may do anything to the
    // document: afterwards, find shapes anew.
    bool Run(const TDrawDocument& doc);

protected:
    explicit TTranslatedDialog(const TDialogLabels& labels) : Dialog(labels.TemplateID), labels_(labels) {}

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // In a label that has a format.
    void ShowNumber(int control, int number) const;
    // Negative when no item is selected.
    int SelectedItem(int combo) const { return static_cast<int>(SendToItem(combo, CB_GETCURSEL)); }
    void SelectItem(int combo, int index) const { SendToItem(combo, CB_SETCURSEL, index); }

private:
    void ApplyDialogLabels();
    std::string Translate(int number, const std::string& builtIn);

    const TDialogLabels& labels_;
    TLabelFile file_;
    std::map<int, std::string> translations_; // those that the file has, by number
};

} // namespace ovk
