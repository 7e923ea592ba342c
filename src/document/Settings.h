#pragma once

// The document's plain values. Lengths are twips unless noted.

#include "document/PositionList.h"
#include "model/Basics.h"
#include "model/Enums.h"
#include "platform/Gdi.h"

namespace ovk {

constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 1000;
constexpr int kMinGridSpacing = 5;
constexpr int kMaxPaperShadowOffset = 1000; // pixels

// A4, in the middle of a canvas one metre square.
struct TPageSettings {
    Size Canvas{56690, 56690};
    Point Origin{22393, 19955}; // the page's corner on the canvas
    int Width = 11905;          // as for portrait, also while Landscape is set
    int Height = 16837;
    bool Landscape = false;
    int PaperCode = DMPAPER_A4; // DMPAPER_USER for a size of the user's own

    // As it lies on the canvas.
    Size OrientedSize() const { return Landscape ? Size{Height, Width} : Size{Width, Height}; }
};

struct TViewSettings {
    int Zoom = 100;
    Point ScrollOrigin{}; // the canvas point at the window's corner
    int DPI = ScreenDPI();
    ovkMeasurementUnits Units = ovkUnitsMilimeter;
    bool PaintingEnabled = true; // gates the canvas only, not printing or exports
    bool ForeignDevice = false;  // DrawToHDC has run: guidelines no longer end at the window's size
    bool RotateContents = true;
    bool DirectPrinting = false;
    bool OptimizedScrolling = true;
    Size OptimizedScrollingLimit{9000, 9000}; // pixels
};

struct TAppearance {
    COLORREF BackgroundColor = RGB(192, 192, 192);
    COLORREF PaperColor = kWhite;
    COLORREF PaperOutlineColor = kBlack;
    COLORREF PaperShadowColor = RGB(128, 128, 128);
    COLORREF GridColor = RGB(0, 0, 255);
    COLORREF GuidelineColor = RGB(0, 0, 255);
    int PaperShadowOffset = 7; // pixels
    bool ShowPaper = true;
    bool ShowPaperOutline = true;
    bool ShowPaperShadow = true;
    bool ShowGrid = false;
    bool ShowGuidelines = false;
    bool ShowSelection = true;
    bool ShowConnectors = false;
    bool ShowHorizontalScrollBar = true;
    bool ShowVerticalScrollBar = true;
    bool ShowHorizontalRuler = true;
    bool ShowVerticalRuler = true;
};

struct TSnapSettings {
    int HorizontalGrid = 567; // the step in x
    int VerticalGrid = 567;
    bool ToGrid = false;
    bool ToGuidelines = false;
    bool ToPorts = true;
};

struct TPermissions {
    bool AllowSelect = true;
    bool AllowDragSelect = true;
    bool AllowDelete = true;
    bool AllowDeletePoints = true;
    bool AllowRotate = true;
    bool AllowResize = true;
    bool AllowMove = true;
    bool AllowEditPoints = true;
};

// One value, so that a file can be read into a copy that takes effect only when all went well.
struct TDocumentSettings {
    int Version = kCurrentVersion; // of the file last read
    TPageSettings Page;
    TViewSettings View;
    TAppearance Appearance;
    TSnapSettings Snap;
    TPermissions Permissions;
    TPositionList HorizontalGuidelines; // y positions
    TPositionList VerticalGuidelines;   // x positions
    std::string HyperlinkBase;
    bool LoadEnvironmentFromFile = false;
};

} // namespace ovk
