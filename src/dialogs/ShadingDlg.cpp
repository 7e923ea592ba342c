/*
 * Edits a gradient whose start is the shape's FillBackColor and whose end is its FillColor, the
 * same pairing that ShadeChanges writes. Only the angle is copied into a member; the colours are
 * read from their boxes.
 */
#include "dialogs/ShadingDlg.h"

#include "DialogIds.h"
#include "model/PlaneGeometry.h"

namespace ovk {

void CShadingDlg::ReadFrom(const TShape& shape)
{
    startColor_.SetColor(shape.FillBackColor);
    endColor_.SetColor(shape.FillColor);
    angle_ = shape.GradientAngle;
}

TShapeChanges CShadingDlg::GetChanges() const
{
    return ShadeChanges(startColor_.GetColor(), endColor_.GetColor(), angle_);
}

void CShadingDlg::OnInitDialog()
{
    startColor_.Subclass(Item(IDC_START_COLOR));
    endColor_.Subclass(Item(IDC_END_COLOR));
    // Stops one short of a full turn, which would repeat angle 0.
    SetUpSlider(IDC_ANGLE, 0, kFullTurn - 1, angle_);
    preview_.Attach(Item(IDC_PREVIEW));
}

void CShadingDlg::OnControlUsed(int id, int /*notification*/)
{
    if (id == IDC_ANGLE)
        angle_ = SliderPosition(IDC_ANGLE);
}

void CShadingDlg::Refresh()
{
    ShowNumber(IDC_ANGLE_LABEL, angle_);
    preview_.Show(GetChanges());
}

} // namespace ovk
