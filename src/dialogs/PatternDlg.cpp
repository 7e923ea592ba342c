/*
 * Turns the fill of the first selected shape into a few flags and two colours, lets the user
 * change them, and answers with the property changes that make up the chosen fill. ReadFrom loads
 * the members before the window exists, OnInitDialog passes them to the controls, and
 * OnControlUsed reads the two check marks back after each use. Refresh then disables what does not
 * apply and redraws swatches and sample, while GetChanges decides what reaches the shapes.
 */
#include "dialogs/PatternDlg.h"

#include "DialogIds.h"
#include "render/fill/StockPictures.h"

namespace ovk {
namespace {

constexpr int kPatternColumns = 8;
constexpr int kPatternRows = 6;

} // namespace

CPatternDlg::CPatternDlg()
    : TPropertyDialog(kPatternLabels),
      picker_(StockSwatches(StockPattern, kPatternCount), kPatternColumns, kPatternRows)
{
}

void CPatternDlg::ReadFrom(const TShape& shape)
{
    if (shape.FillType == ovkPattern && shape.FillPicture.GetDib())
        currentPattern_ = *shape.FillPicture.GetDib();
    // hadNoFill_ keeps the initial state, because noFill_ follows its control;
    // GetChangesToCurrentFill needs it to tell whether the fill has to be switched on.
    noFill_ = hadNoFill_ = !shape.Filled;
    solid_ = shape.FillType == ovkSolidColor;
    foreground_.SetColor(shape.FillColor);
    background_.SetColor(shape.FillBackColor);
}

TShapeChanges CPatternDlg::GetChanges() const
{
    const TShapeChange foreground{Prop::FillColor, foreground_.GetColor()};
    // No fill outranks a solid colour, so solid_ may stay set and count again once noFill_ is
    // cleared.
    if (noFill_)
        return {{Prop::Filled, false}};
    if (solid_)
        return {{Prop::FillType, ovkSolidColor}, {Prop::Filled, true}, foreground};
    if (picker_.GetSelectedIndex() == kNone)
        return GetChangesToCurrentFill();
    // The picker counts from 0 and the property from 1: the first swatch is sent as pattern 1, the
    // eighth as 8.
    return {{Prop::FillType, ovkPattern},
            {Prop::Filled, true},
            {Prop::FillPicture, TPictureValue(picker_.GetSelectedItem())},
            foreground,
            {Prop::FillBackColor, background_.GetColor()},
            {Prop::HasLens, false},
            {Prop::Pattern, picker_.GetSelectedIndex() + 1}};
}

// Without a new pattern, only what the user has touched is applied.
TShapeChanges CPatternDlg::GetChangesToCurrentFill() const
{
    TShapeChanges changes;
    if (colorChosen_)
        changes = {{Prop::FillColor, foreground_.GetColor()}, {Prop::FillBackColor, background_.GetColor()}};
    if (hadNoFill_)
        changes.push_back({Prop::Filled, true});
    return changes;
}

void CPatternDlg::OnInitDialog()
{
    SetChecked(IDC_NO_FILL, noFill_);
    SetChecked(IDC_SOLID, solid_);
    foreground_.Subclass(Item(IDC_FOREGROUND));
    background_.Subclass(Item(IDC_BACKGROUND));
    picker_.Attach(Item(IDC_SWATCHES));
    sample_.Subclass(Item(IDC_SWATCH_SAMPLE));
}

void CPatternDlg::OnControlUsed(int id, int notification)
{
    if ((id == IDC_FOREGROUND || id == IDC_BACKGROUND) && notification == CBN_SELENDOK)
        colorChosen_ = true;
    noFill_ = IsChecked(IDC_NO_FILL);
    solid_ = IsChecked(IDC_SOLID);
}

void CPatternDlg::Refresh()
{
    const bool patterned = !noFill_ && !solid_;
    Enable(IDC_SOLID, !noFill_);
    Enable(IDC_FOREGROUND, !noFill_);
    Enable(IDC_BACKGROUND, patterned);

    picker_.Colors = {foreground_.GetColor(), background_.GetColor()};
    picker_.SelectionVisible = patterned;
    picker_.Invalidate();

    sample_.Picture = picker_.GetSelectedIndex() == kNone ? currentPattern_ : picker_.GetSelectedItem();
    sample_.Colors = picker_.Colors;
    sample_.NoFill = noFill_;
    sample_.Solid = solid_;
    sample_.Invalidate();
}

} // namespace ovk
