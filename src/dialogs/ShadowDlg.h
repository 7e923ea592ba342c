#pragma once

#include "dialogs/ColorCombo.h"
#include "dialogs/PropertyDialog.h"
#include "dialogs/ShapePreview.h"

namespace ovk {

// The kind, colour and offset of the shadow.
class CShadowDlg final : public TPropertyDialog {
public:
    CShadowDlg() : TPropertyDialog(kShadowLabels) {}

private:
    void ReadFrom(const TShape& shape) override;
    TShapeChanges GetChanges() const override;
    void OnInitDialog() override;
    void OnControlUsed(int id, int notification) override;
    void Refresh() override;

    void ReadControls();

    bool hasShadow_ = true;
    ovkShadowType type_ = ovkOffShadow;
    Point offset_{};
    bool colorChosen_ = false; // until then, every shape keeps the colour that it has
    TColorCombo color_;
    TShapePreview offsetPreview_;
    TShapePreview preview_;
};

} // namespace ovk
