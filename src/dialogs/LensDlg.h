#pragma once

#include "dialogs/ColorCombo.h"
#include "dialogs/PropertyDialog.h"
#include "dialogs/ShapePreview.h"

namespace ovk {

// The filter for the pixels inside the outline.
class CLensDlg final : public TPropertyDialog {
public:
    CLensDlg() : TPropertyDialog(kLensLabels) {}

private:
    void ReadFrom(const TShape& shape) override;
    TShapeChanges GetChanges() const override;
    void OnInitDialog() override;
    void OnControlUsed(int id, int notification) override;
    void Refresh() override;

    bool hasLens_ = false;
    ovkLensType type_ = ovkBrighten; // may be one that the list does not offer
    int percent_ = 0;                // negative darkens
    TColorCombo color_{kAutomaticColor};
    TColorCombo backColor_{kAutomaticColor};
    TShapePreview preview_;
};

} // namespace ovk
