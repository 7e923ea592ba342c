/*
 * Switches a shape between its plain look and a hot spot and decides when that is allowed.
 * SetHotSpot compares the wanted value with the flag, asks CanBeHotSpot before turning the shape
 * into an outline, and otherwise resets it to a plain one.
 */
#include "model/Hyperlink.h"

#include "model/Shape.h"

namespace ovk {
namespace {

constexpr COLORREF kHotSpotColor = RGB(200, 0, 0);
constexpr int kHotSpotLineWidth = 4 * kTwipsPerPoint;
constexpr int kPlainLineWidth = kTwipsPerPoint;

// A hot spot ignores some of these codes, so the flag is set last here and cleared first below.
void BecomeHotSpot(TShape& shape)
{
    shape.SetProperty(Prop::RTFText, "");
    shape.SetProperty(Prop::Filled, false);
    shape.SetProperty(Prop::HasShadow, false);
    shape.SetProperty(Prop::ShadowHasLens, false);
    shape.SetProperty(Prop::HasLine, true);
    shape.SetProperty(Prop::LineColor, kHotSpotColor);
    shape.SetProperty(Prop::LineDash, ovkDashDot);
    shape.SetProperty(Prop::LineWidth, kHotSpotLineWidth);
    shape.HotSpot = true;
}

void BecomePlainShape(TShape& shape)
{
    shape.HotSpot = false;
    shape.SetProperty(Prop::Filled, true);
    shape.SetProperty(Prop::FillType, ovkSolidColor);
    shape.SetProperty(Prop::FillColor, kWhite);
    shape.SetProperty(Prop::LineType, 0);
    shape.SetProperty(Prop::LineDash, ovkSolidLine);
    shape.SetProperty(Prop::LineColor, kBlack);
    shape.SetProperty(Prop::LineWidth, kPlainLineWidth);
}

} // namespace

std::string TShape::GetHyperlinkURL() const
{
    if (!IsHyperlink || HyperlinkAddress.empty())
        return {};
    // The space is added even when the extra info is empty, so a shape with an address never
    // yields an empty string here.
    return HyperlinkAddress + ' ' + HyperlinkExtraInfo;
}

bool TShape::EnclosesArea() const
{
    switch (Type) {
    case ovkLine:
    case ovkArc:
    case ovkPlainText:
    case ovkDimensionBar:
    case ovkLink:
        return false;
    case ovkFreeform:
        return IsClosed();
    default:
        return true;
    }
}

bool TShape::CanBeHotSpot() const
{
    return !Hidden && EnclosesArea() && !GetHyperlinkURL().empty();
}

void SetHotSpot(TShape& shape, int value)
{
    // Without this test, setting 0 on a shape that is already plain would replace its own fill and
    // line with the white and black defaults.
    if (value == static_cast<int>(shape.HotSpot))
        return;
    // A shape that cannot be a hot spot keeps all its properties, and the caller gets no sign of
    // it.
    if (value != 1)
        BecomePlainShape(shape);
    else if (shape.CanBeHotSpot())
        BecomeHotSpot(shape);
}

} // namespace ovk
