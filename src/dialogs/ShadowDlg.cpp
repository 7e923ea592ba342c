/*
 * Edits whether the selected shapes have a shadow, and its type, offset and colour. ReadFrom fills
 * the members, OnInitDialog sets the controls from them, and ReadControls takes check box and list
 * back after each use. GetChanges turns the members into an ordered list, which goes to both
 * previews and, on OK, to the shapes.
 */
#include "dialogs/ShadowDlg.h"

#include "DialogIds.h"

namespace ovk {
namespace {

constexpr int kMaxOffset = 200; // pixels

// In the order of the list.
constexpr ovkShadowType kTypes[] = {ovkOffShadow, ovkDoubleOffShadow, ovkEmboss};

int TwipsPerStep()
{
    // Measured with a default view, so a slider step does not depend on how the document is being
    // viewed.
    return TViewState{}.DeviceToLogical(1);
}

} // namespace

void CShadowDlg::ReadFrom(const TShape& shape)
{
    hasShadow_ = shape.HasShadow;
    type_ = shape.ShadowType;
    offset_ = {shape.ShadowOffsetX, shape.ShadowOffsetY};
    color_.SetColor(shape.ShadowColor);
}

TShapeChanges CShadowDlg::GetChanges() const
{
    if (!hasShadow_)
        return {{Prop::HasShadow, false}};
    // A shape without a shadow ignores the type.
    TShapeChanges changes{{Prop::HasShadow, true}, {Prop::ShadowType, type_}};
    if (type_ == ovkEmboss)
        changes.push_back({Prop::HasLine, false});
    changes.push_back({Prop::ShadowOffsetX, offset_.x});
    changes.push_back({Prop::ShadowOffsetY, offset_.y});
    if (colorChosen_)
        changes.push_back({Prop::ShadowColor, color_.GetColor()});
    return changes;
}

void CShadowDlg::OnInitDialog()
{
    SetChecked(IDC_NO_SHADOW, !hasShadow_);
    const ovkShadowType* type = std::ranges::find(kTypes, type_);
    // A type that is not listed selects the first entry, and ReadControls below then makes type_
    // agree.
    SelectItem(IDC_SHADOW_TYPE, type == std::end(kTypes) ? 0 : static_cast<int>(type - kTypes));
    color_.Subclass(Item(IDC_COLOR));
    // At 15 twips a pixel, an offset of 100 puts the slider at 6, yet offset_ stays 100 until the
    // slider moves; position 7 then makes it 105.
    SetUpSlider(IDC_OFFSET_X, -kMaxOffset, kMaxOffset, offset_.x / TwipsPerStep());
    SetUpSlider(IDC_OFFSET_Y, -kMaxOffset, kMaxOffset, offset_.y / TwipsPerStep());
    ReadControls();

    offsetPreview_.Attach(Item(IDC_OFFSET_PREVIEW));
    offsetPreview_.Framed = false;
    offsetPreview_.Sample.SetRect(offsetPreview_.GetInnerArea());
    offsetPreview_.Sample.FillColor = kSampleRed;

    preview_.Attach(Item(IDC_PREVIEW));
    preview_.Sample.Type = ovkLeftArrow;
    preview_.Sample.SetRect(preview_.GetInnerArea());
    ApplyChanges(preview_.Sample, ShadeChanges(kSampleRed, kSampleYellow, kSampleShadeAngle));
}

// The sliders move in whole pixels, so an offset is taken from its slider only once that has been moved.
void CShadowDlg::OnControlUsed(int id, int notification)
{
    if (id == IDC_COLOR && notification == CBN_SELENDOK)
        colorChosen_ = true;
    else if (id == IDC_OFFSET_X)
        offset_.x = SliderPosition(IDC_OFFSET_X) * TwipsPerStep();
    else if (id == IDC_OFFSET_Y)
        offset_.y = SliderPosition(IDC_OFFSET_Y) * TwipsPerStep();
    ReadControls();
}

void CShadowDlg::ReadControls()
{
    hasShadow_ = !IsChecked(IDC_NO_SHADOW);
    // A negative index, meaning no selection, becomes the first type.
    type_ = kTypes[std::max(SelectedItem(IDC_SHADOW_TYPE), 0)];
}

void CShadowDlg::Refresh()
{
    Enable(IDC_SHADOW_TYPE, hasShadow_);
    Enable(IDC_COLOR, hasShadow_);
    for (TShapePreview* preview : {&offsetPreview_, &preview_}) {
        preview->Sample.HasLine = true; // unlike a shape, a sample gets back the outline that embossing took
        // Set directly, since GetChanges leaves the colour out until the user has chosen one.
        preview->Sample.ShadowColor = color_.GetColor();
        preview->Show(GetChanges());
    }
}

} // namespace ovk
