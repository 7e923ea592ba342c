#pragma once

#include "dialogs/TranslatedDialog.h"

namespace ovk {

// Edits the one line of a plain text.
class CEditPlainTextDlg final : public TTranslatedDialog {
public:
    explicit CEditPlainTextDlg(std::string text) : TTranslatedDialog(kPlainTextLabels), text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    std::string text_;
};

} // namespace ovk
