#pragma once

#include "imaging/PictureValue.h"
#include "model/Basics.h"
#include "model/Enums.h"

#include <memory>

namespace ovk {

struct TSpareAttributes;

enum class BarOrientation : int { ByAspect = 0, Vertical = 1, Horizontal = 2 };

// What a shape of any kind can carry. Lengths are twips.
struct TShapeAttributes {
    int Version = kCurrentVersion; // of the record that the shape was read from

    // Left > Right or Top > Bottom mean flipped. For a group's member, 16.16 fractions of the group.
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int ID = 0; // of this instance; every copy gets a new one
    int ZOrder = 0;
    int Rotation = 0; // 16.16 degrees
    bool FlipV = false;
    bool FlipH = false;
    bool Hidden = false;
    bool LockRotation = false;
    bool LockSelection = false;
    ovkShapeType Type = ovkRectangle;
    BarOrientation DimensionOrientation = BarOrientation::ByAspect;

    // What every repaint asks of every shape before it knows how to paint it, kept with the geometry in the first
    // cache lines of the shape.
    bool Filled = false;
    bool HasLine = false;
    bool HasShadow = false;
    bool HasLens = false;
    ovkFillType FillType = ovkSolidColor;
    COLORREF FillColor = kWhite; // also a pattern's foreground and a shade's end
    COLORREF LineColor = kBlack;
    int LineWidth = 0;
    ovkLineDash LineDash = ovkSolidLine;
    ovkArrowType StartArrow = ovkNothing;
    ovkArrowType EndArrow = ovkNothing;
    std::string RTFText;

    std::string Name;
    TPointList Vertices; // 16.16 fractions of the rectangle; page points while the user is still drawing

    std::string PlainText;
    std::string FontName = "Times New Roman";
    int FontSize = 1440;
    int TextOffset = 0; // a plain text's origin minus the left edge of its ink
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;

    bool RotateGradient = true;
    COLORREF FillBackColor = kBlack; // a pattern's background and a shade's start
    int GradientAngle = 0;
    TPictureValue FillPicture;

    int LineType = 0;  // stored, not drawn
    int LineStyle = 0; // stored, not drawn
    ovkArrowWidth StartArrowWidth = ovkMediumArrowW;
    ovkArrowWidth EndArrowWidth = ovkMediumArrowW;
    ovkArrowLength StartArrowLength = ovkMediumArrowL;
    ovkArrowLength EndArrowLength = ovkMediumArrowL;

    ovkShadowType ShadowType = ovkOffShadow;
    COLORREF ShadowColor = RGB(128, 128, 128);
    int ShadowOffsetX = 200;
    int ShadowOffsetY = 200;

    bool ShadowHasLens = false;
    ovkLensType ShadowLensType = ovkBrighten;
    int ShadowLensPercent = 0;
    int ShadowLensExtra = 0;
    COLORREF ShadowLensColor = kBlack;
    COLORREF ShadowLensBackColor = kWhite;

    ovkLensType LensType = ovkBrighten;
    int LensPercent = 0; // in kLensPercentUnit
    int LensExtra = 0;
    COLORREF LensColor = RGB(0, 0, 255);
    COLORREF LensBackColor = RGB(255, 255, 0);

    // The numbered slots and spare fields, which records carry and nothing else reads. Replaced on change; null
    // while they all hold their defaults.
    std::shared_ptr<const TSpareAttributes> Spare;
};

} // namespace ovk
