#pragma once

#include "dialogs/ColorCombo.h"
#include "dialogs/PropertyDialog.h"
#include "dialogs/TextureSample.h"

namespace ovk {

// Picks a two-colour pattern, a solid colour or no fill at all.
class CPatternDlg final : public TPropertyDialog {
public:
    CPatternDlg();

private:
    void ReadFrom(const TShape& shape) override;
    TShapeChanges GetChanges() const override;
    void OnInitDialog() override;
    void OnControlUsed(int id, int notification) override;
    void Refresh() override;

    TShapeChanges GetChangesToCurrentFill() const;

    TDib currentPattern_; // the sample until another is picked
    bool hadNoFill_ = false;
    bool noFill_ = false;
    bool solid_ = false;
    bool colorChosen_ = false;
    TColorCombo foreground_{RGB(255, 0, 0)};
    TColorCombo background_{RGB(255, 255, 0)};
    TSwatchPicker picker_;
    TTextureSample sample_;
};

} // namespace ovk
