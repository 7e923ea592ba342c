/*
 * Declares the arrowhead dialog, whose overrides pass one set of property values between a shape,
 * the controls and the preview.
 */
#pragma once

#include "dialogs/PropertyDialog.h"
#include "dialogs/ShapePreview.h"

namespace ovk {

// The arrowheads at both ends of a line.
class CArrowsDlg final : public TPropertyDialog {
public:
    CArrowsDlg() : TPropertyDialog(kArrowsLabels) {}

private:
    void ReadFrom(const TShape& shape) override;
    TShapeChanges GetChanges() const override;
    void OnInitDialog() override;
    void OnControlUsed(int id, int notification) override;
    void Refresh() override;

    // These defaults apply where the shape supplies no value. GetChanges returns the whole list,
    // including entries the user never touched.
    TShapeChanges values_{
        {Prop::StartArrow, ovkNothing},
        {Prop::EndArrow, ovkNothing},
        {Prop::StartArrowWidth, ovkMediumArrowW},
        {Prop::EndArrowWidth, ovkMediumArrowW},
        {Prop::StartArrowLength, ovkMediumArrowL},
        {Prop::EndArrowLength, ovkMediumArrowL},
    };
    TShapePreview preview_;
};

} // namespace ovk
