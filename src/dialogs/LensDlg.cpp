/*
 * Edits a shape's lens: the effect, its colours and its strength. ReadFrom fills the fields from a
 * shape, OnInitDialog carries them into the controls, OnControlUsed reads the effect and strength
 * back, and GetChanges turns the result into changes, which Refresh also shows in the preview. The
 * index selected in the effect list is also the index into kEffects, so both must keep the same
 * order.
 */
#include "dialogs/LensDlg.h"

#include "DialogIds.h"

namespace ovk {
namespace {

constexpr int kMaxPercent = 100;
constexpr int kSampleLineWidth = 2; // pixels

// What an entry of the list stands for: the lens type, and which controls it puts to use. No Type
// means no lens.
struct TEffect {
    std::optional<ovkLensType> Type{};
    bool HasColor = false;
    bool HasBackColor = false;
    bool HasPercent = false;
    bool Darkens = false;
};

// In the order of the list.
constexpr TEffect kEffects[] = {
    {},
    {.Type = ovkBrighten, .HasPercent = true},
    {.Type = ovkBrighten, .HasPercent = true, .Darkens = true},
    {.Type = ovkColorAdd, .HasColor = true, .HasPercent = true},
    {.Type = ovkColorLimit, .HasColor = true, .HasPercent = true},
    {.Type = ovkCustomPalette, .HasColor = true, .HasBackColor = true},
    {.Type = ovkHeatmapPalette},
    {.Type = ovkTintedGrayscale, .HasColor = true},
    {.Type = ovkInvert},
    {.Type = ovkTransparency, .HasPercent = true},
};

// 0, which is no lens, for a type that the list does not offer.
int FindEffect(ovkLensType type, int percent)
{
    // Brightening and darkening share a type and differ by sign: -30 finds index 2, while 30 and 0
    // find index 1.
    const bool darkens = type == ovkBrighten && percent < 0;
    const TEffect* effect = std::ranges::find_if(
        kEffects, [&](const TEffect& each) { return each.Type == type && each.Darkens == darkens; });
    return effect == std::end(kEffects) ? 0 : static_cast<int>(effect - kEffects);
}

// A negative index, such as CB_ERR for no selection, counts as no lens.
const TEffect& EffectAt(int index)
{
    return kEffects[std::max(index, 0)];
}

} // namespace

void CLensDlg::ReadFrom(const TShape& shape)
{
    hasLens_ = shape.HasLens;
    type_ = shape.LensType;
    percent_ = shape.LensPercent / kLensPercentUnit;
    color_.SetColor(shape.LensColor);
    backColor_.SetColor(shape.LensBackColor);
}

TShapeChanges CLensDlg::GetChanges() const
{
    // Without a lens nothing else is changed, so the shape keeps its other lens settings.
    if (!hasLens_)
        return {{Prop::HasLens, false}};
    return {{Prop::LensPercent, percent_ * kLensPercentUnit},
            {Prop::LensColor, color_.GetColor()},
            {Prop::LensBackColor, backColor_.GetColor()},
            {Prop::LensType, type_},
            {Prop::HasLens, true}};
}

void CLensDlg::OnInitDialog()
{
    SelectItem(IDC_EFFECT, hasLens_ ? FindEffect(type_, percent_) : 0);
    color_.Subclass(Item(IDC_COLOR));
    backColor_.Subclass(Item(IDC_BACK_COLOR));
    // The slider starts at 0 and cannot show a sign, so -30 appears as 30 with the darkening entry
    // selected.
    SetUpSlider(IDC_PERCENTAGE, 0, kMaxPercent, type_ == ovkBrighten ? Abs(percent_) : percent_);

    preview_.Attach(Item(IDC_PREVIEW));
    // A lens works on the pixels beneath it, so the sample needs a picture behind it to show an
    // effect.
    TShape& background = preview_.Background.emplace(1, ovkRectangle, preview_.GetArea());
    ApplyChanges(background, ShadeChanges(kBlack, kWhite, kSampleShadeAngle));
    preview_.Sample.SetRect(preview_.GetInnerArea());
    preview_.Sample.FillColor = kSampleRed;
    preview_.Sample.LineColor = kSampleBlue;
    preview_.Sample.LineWidth = TViewState{}.DeviceToLogical(kSampleLineWidth);
}

void CLensDlg::OnControlUsed(int id, int notification)
{
    // The colours are left to GetChanges, which asks their combo boxes. A type that the list does
    // not offer stays in type_ until another effect is chosen.
    if (id != IDC_PERCENTAGE && !(id == IDC_EFFECT && notification == CBN_SELCHANGE))
        return;
    const TEffect& effect = EffectAt(SelectedItem(IDC_EFFECT));
    hasLens_ = effect.Type.has_value();
    type_ = effect.Type.value_or(type_);
    percent_ = SliderPosition(IDC_PERCENTAGE) * (effect.Darkens ? -1 : 1);
}

void CLensDlg::Refresh()
{
    const TEffect& effect = EffectAt(SelectedItem(IDC_EFFECT));
    Enable(IDC_COLOR, effect.HasColor);
    Enable(IDC_BACK_COLOR, effect.HasBackColor);
    Enable(IDC_PERCENTAGE, effect.HasPercent);
    ShowNumber(IDC_PERCENTAGE_LABEL, SliderPosition(IDC_PERCENTAGE));
    preview_.Show(GetChanges());
}

} // namespace ovk
