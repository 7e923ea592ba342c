/*
 * Edits a shape's outline: whether it has one, its colour, weight and dashes. ReadFrom fills the
 * fields, OnInitDialog sets the controls from them, and OnControlUsed keeps the fields in step
 * with the user's input. GetChanges serves the preview as well as the dialog's result.
 */
#include "dialogs/LineDlg.h"

#include "DialogIds.h"

#include <commctrl.h>

namespace ovk {
namespace {

constexpr int kMaxWeight = 720;
constexpr int kWeightDigits = 6; // few enough for any number to be read

struct TDashButton {
    int ID;
    ovkLineDash Dash;
};

constexpr TDashButton kDashButtons[] = {
    {IDC_DASH_SOLID, ovkSolidLine},        {IDC_DASH_DOT, ovkDot},       {IDC_DASH_SHORT, ovkDash},
    {IDC_DASH_SHORT_DOT, ovkDashDot},      {IDC_DASH_LONG, ovkLongDash}, {IDC_DASH_LONG_DOT, ovkLongDashDot},
    {IDC_DASH_DOT_DOT, ovkLongDashDotDot},
};

// One search for both directions: by Dash it finds the button to check, by ID it tells whether a
// control is a dash button. Null means no match.
template <class T>
const TDashButton* FindDashButton(T TDashButton::*member, T value)
{
    const TDashButton* button = std::ranges::find(kDashButtons, value, member);
    return button == std::end(kDashButtons) ? nullptr : button;
}

} // namespace

void CLineDlg::ReadFrom(const TShape& shape)
{
    hasLine_ = shape.HasLine;
    dash_ = shape.LineDash;
    color_.SetColor(shape.LineColor);
    // The division drops part of a point: at 20 twips to the point, a width of 30 becomes 1.
    weight_ = std::clamp(shape.LineWidth / kTwipsPerPoint, 0, kMaxWeight);
}

TShapeChanges CLineDlg::GetChanges() const
{
    if (!hasLine_)
        return {{Prop::HasLine, false}};
    return {{Prop::LineDash, dash_},
            {Prop::LineColor, color_.GetColor()},
            {Prop::LineWidth, weight_ * kTwipsPerPoint},
            {Prop::HasLine, true}};
}

void CLineDlg::OnInitDialog()
{
    SetChecked(IDC_NO_OUTLINE, !hasLine_);
    color_.Subclass(Item(IDC_COLOR));
    SendToItem(IDC_WEIGHT, EM_LIMITTEXT, kWeightDigits);
    // The range goes first, because a spin control keeps its position within its range, which by
    // default ends at 100.
    SendToItem(IDC_WEIGHT_SPIN, UDM_SETRANGE32, 0, kMaxWeight);
    SendToItem(IDC_WEIGHT_SPIN, UDM_SETPOS, 0, weight_);
    // Clearing the others also takes their tab stops away.
    const TDashButton* current = FindDashButton(&TDashButton::Dash, dash_);
    // A dash without a button shows as solid, but dash_ keeps it until ReadDash runs.
    for (const TDashButton& button : kDashButtons)
        SetChecked(button.ID, button.ID == (current ? current->ID : IDC_DASH_SOLID));

    preview_.Attach(Item(IDC_PREVIEW));
    preview_.Sample.Type = ovkLine;
    preview_.Sample.SetRect(preview_.GetInnerArea());
}

void CLineDlg::OnControlUsed(int id, int notification)
{
    if (id == IDC_WEIGHT && notification == EN_CHANGE) {
        ReadWeight();
    } else if (id == IDC_WEIGHT && notification == EN_KILLFOCUS) {
        // Written back only when the focus leaves, so as not to disturb typing. After 900 the
        // weight is 720, and the box shows that on leaving; an emptied box gets the last weight
        // back.
        SetItemText(IDC_WEIGHT, std::to_string(weight_));
    } else if (id == IDC_NO_OUTLINE || FindDashButton(&TDashButton::ID, id)) {
        hasLine_ = !IsChecked(IDC_NO_OUTLINE);
        ReadDash();
    }
}

// Anything but a number leaves the weight as it was.
void CLineDlg::ReadWeight()
{
    // GetDlgItemInt also returns 0 when it fails, so only this flag tells an emptied box from a
    // typed 0.
    BOOL isNumber = FALSE;
    const UINT weight = GetDlgItemInt(Handle(), IDC_WEIGHT, &isNumber, FALSE);
    if (isNumber)
        weight_ = static_cast<int>(std::min<UINT>(weight, kMaxWeight));
}

void CLineDlg::ReadDash()
{
    for (const TDashButton& button : kDashButtons) {
        if (IsChecked(button.ID))
            dash_ = button.Dash;
    }
}

void CLineDlg::Refresh()
{
    // Disabled controls keep their settings, which count again once the outline is back.
    for (const int id : {IDC_COLOR, IDC_WEIGHT, IDC_WEIGHT_SPIN})
        Enable(id, hasLine_);
    for (const TDashButton& button : kDashButtons)
        Enable(button.ID, hasLine_);
    preview_.Show(GetChanges());
}

} // namespace ovk
