#pragma once

// The enumerations that hosts know from the type library. Files store these numbers and may hold others.

namespace ovk {

enum ovkShapeType : int {
    ovkFreeform = 0,
    ovkRectangle = 1,
    ovkRoundRectangle = 2,
    ovkEllipse = 3,
    ovkDiamond = 4,
    ovkIsoscelesTriangle = 5,
    ovkRightTriangle = 6,
    ovkParallelogram = 7,
    ovkTrapezoid = 8,
    ovkHexagon = 9,
    ovkOctagon = 10,
    ovkPlusSign = 11,
    ovkStar = 12,
    ovkArc = 19,
    ovkLine = 20,
    ovkPentagon = 56,
    ovkLeftArrow = 66,
    ovkPlainText = 136,
    ovkTextBox = 202,
    ovkLink = 10000, // a way of creating, never stored: a connector is a freeform with LinkFlag
    ovkDimensionBar = 10250,

    // Not in the type library.
    kBlankShape = 75,
    kGroupShape = 10300,
};

// Whether a host may name the type as the one that the user draws.
constexpr bool IsCreationType(int type)
{
    return (type >= ovkFreeform && type <= ovkStar) || type == ovkArc || type == ovkLine || type == ovkPentagon ||
           type == ovkLeftArrow || type == ovkPlainText || type == ovkTextBox || type == ovkLink ||
           type == ovkDimensionBar;
}

enum ovkPolygonTypes : int { ovkCurvePoly = 1, ovkFreeformPoly = 2, ovkScribblePoly = 3 };

constexpr bool IsPolygonType(int type)
{
    return type >= ovkCurvePoly && type <= ovkScribblePoly;
}

enum ovkLinkType : int { ovkDirectLink = 0, ovkManhattanLink = 1 };

enum ovkFillType : int { ovkSolidColor = 0, ovkPattern = 1, ovkTexture = 2, ovkPicture = 3, ovkShade = 7 };

// 7 draws long dashes and 8 dash and dot; drawings rely on the numbers.
enum ovkLineDash : int {
    ovkCustomDash = -1,
    ovkSolidLine = 0,
    ovkDot = 2,
    ovkDash = 6,
    ovkLongDash = 7,
    ovkDashDot = 8,
    ovkLongDashDot = 9,
    ovkLongDashDotDot = 10,
};

enum ovkArrowType : int {
    ovkNothing = 0,
    ovkSimpleArrow = 1,
    ovkStealthArrow = 2,
    ovkDiamondArrow = 3,
    ovkOvalArrow = 4,
    ovkOpenArrow = 5,
};

enum ovkArrowWidth : int { ovkNarrowArrow = 0, ovkMediumArrowW = 1, ovkWideArrow = 2 };

enum ovkArrowLength : int { ovkShortArrow = 0, ovkMediumArrowL = 1, ovkLongArrow = 2 };

enum ovkShadowType : int { ovkOffShadow = 0, ovkDoubleOffShadow = 1, ovkEmboss = 5 };

enum ovkLensType : int {
    ovkBrighten = 0,
    ovkColorAdd = 1,
    ovkColorLimit = 2,
    ovkCustomPalette = 3,
    ovkHeatmapPalette = 5,
    ovkInvert = 6,
    ovkTintedGrayscale = 8,
    ovkTransparency = 9,
};

enum ovkEditMode : int {
    ovkResize = 1,
    ovkRotate = 2,
    ovkEditPoints = 3,
    ovkCreateNew = 4,
    ovkView = 6,

    // Not in the type library: snaps and captures like ovkCreateNew, but starts nothing.
    kIdleEditMode = 5,
};

enum ovkMeasurementUnits : int {
    ovkUnitsHimetric = 0,
    ovkUnitsMilimeter = 1,
    ovkUnitsCentimeter = 2,
    ovkUnitsTwips = 3,
    ovkUnitsHienglish = 4,
    ovkUnitsInch = 5,
    ovkUnitsPoint = 6,
    ovkUnitsPica = 7,
    ovkUnitsPixel = 8,
};

enum ovkZOrderCmd : int { ovkSendToBack = 0, ovkSendBackward = 1, ovkBringForward = 2, ovkBringToFront = 3 };

enum ovkFitType : int { ovkFitToPage = 0, ovkFitToSelection = 1, ovkFitToWidth = 2, ovkFitToHeight = 3 };

} // namespace ovk
