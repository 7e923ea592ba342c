/*
 * Names the numbers that are passed to the control and received from it. Calls are bound at run
 * time, so the compiler cannot check them against the type library: a changed number still
 * compiles but asks for something else. The enumerations are unscoped so that their values convert
 * to int and from there to a Value.
 */
#pragma once

// What the example uses of the type library ORVEKDRAW20Lib; docs/object-model.md lists it all.
namespace example {

// A wide string because CLSIDFromProgID takes one.
inline constexpr wchar_t kProgId[] = L"ORVEKDRAW20.ORVEKDrawCtrl";

// The numbers have gaps, so each is written out; a new entry must not rely on counting on from the
// one before.
enum ovkShapeType {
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
    ovkLink = 10000,
    ovkDimensionBar = 10250
};
enum ovkPolygonTypes { ovkCurvePoly = 1, ovkFreeformPoly = 2, ovkScribblePoly = 3 };
enum ovkEditMode { ovkResize = 1, ovkRotate = 2, ovkEditPoints = 3, ovkCreateNew = 4, ovkView = 6 };
enum ovkLinkType { ovkDirectLink = 0, ovkManhattanLink = 1 };
enum ovkFillType { ovkSolidColor = 0, ovkShade = 7 };
enum ovkPatterns { ovkPatternScales = 35 };
enum ovkTextures {
    ovkTextureParchment = 1,
    ovkTextureTartan = 10,
    ovkTextureGreenMarble = 14,
    ovkTextureOak = 20,
    ovkTextureWalnut = 21
};
enum ovkLineDash { ovkDash = 6 };
enum ovkArrowType { ovkStealthArrow = 2 };
enum ovkLensType { ovkBrighten = 0 };
enum ovkMeasurementUnits { ovkUnitsMilimeter = 1, ovkUnitsCentimeter = 2, ovkUnitsInch = 5, ovkUnitsPoint = 6 };
// Ordered from the back to the front.
enum ovkZOrderCmd { ovkSendToBack = 0, ovkSendBackward = 1, ovkBringForward = 2, ovkBringToFront = 3 };
enum ovkFitType { ovkFitToPage = 0, ovkFitToSelection = 1, ovkFitToWidth = 2 };

// The second argument of Write.
enum FileType { kDrawingFile = 1, kMetafile = 2, kBmpFile = 3, kPngFile = 4 };

// Besides the stock events, whose DISPIDs are in <olectl.h>.
enum Event {
    // These arrive as the event argument of the container's handler.
    kModified = 5,
    kSelectionChanged = 6,
    kShapeAdded = 12,
    kSelectionResized = 13,
    kNewPlainTextSize = 15,
    kDroppingFile = 16
};

} // namespace example
