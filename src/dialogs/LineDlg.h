#pragma once

#include "dialogs/ColorCombo.h"
#include "dialogs/PropertyDialog.h"
#include "dialogs/ShapePreview.h"

namespace ovk {

// The colour, weight and dashes of the outline.
class CLineDlg final : public TPropertyDialog {
public:
    CLineDlg() : TPropertyDialog(kLineLabels) {}

private:
    void ReadFrom(const TShape& shape) override;
    TShapeChanges GetChanges() const override;
    void OnInitDialog() override;
    void OnControlUsed(int id, int notification) override;
    void Refresh() override;

    void ReadWeight();
    void ReadDash();

    bool hasLine_ = true;
    int weight_ = 0;                  // whole points
    ovkLineDash dash_ = ovkSolidLine; // may be one that has no button
    TColorCombo color_;
    TShapePreview preview_;
};

} // namespace ovk
