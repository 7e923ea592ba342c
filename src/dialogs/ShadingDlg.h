/*
 * Declares the gradient dialog, in which two colour boxes and an angle slider describe one fill
 * and a preview shows it, with defaults that hold until a selected shape has been read.
 */
#pragma once

#include "dialogs/ColorCombo.h"
#include "dialogs/PropertyDialog.h"
#include "dialogs/ShapePreview.h"

namespace ovk {

// A fill that shades from one colour to another.
class CShadingDlg final : public TPropertyDialog {
public:
    CShadingDlg() : TPropertyDialog(kShadingLabels) {}

private:
    void ReadFrom(const TShape& shape) override;
    TShapeChanges GetChanges() const override;
    void OnInitDialog() override;
    void OnControlUsed(int id, int notification) override;
    void Refresh() override;

    int angle_ = 0;
    TColorCombo startColor_{kSampleRed};
    TColorCombo endColor_{kWhite};
    TShapePreview preview_;
};

} // namespace ovk
