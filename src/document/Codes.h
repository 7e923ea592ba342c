#pragma once

// The vocabulary in which the object model talks to the document.

#include "model/Basics.h"
#include "model/Enums.h"

#include <variant>

namespace ovk {

// Each is one number; lengths are twips.
enum class EnvProp : int {
    PageHeight = 0,
    PageWidth = 1,
    PageZoom = 2,
    ShapeCount = 3,
    HorizontalGuidelineCount = 4,
    VerticalGuidelineCount = 5,
    ShowGuidelines = 6,
    BackgroundColor = 7,
    PaperColor = 8,
    GridColor = 9,
    GuidelineColor = 10,
    PaperOutlineColor = 11,
    PaperShadowColor = 12,
    ShowGrid = 13,
    ShowPaper = 14,
    ShowPaperOutline = 15,
    ShowPaperShadow = 16,
    PaperShadowOffset = 18,
    AllowDragSelect = 1000,
    AllowWheel = 1001,
    AllowSelect = 1002,
    AllowRotate = 1003,
    AllowDelete = 1004,
    AllowResize = 1005,
    AllowMove = 1006,
    AllowEditPoints = 1007,
    ShowVerticalScrollBar = 1008,
    ShowHorizontalScrollBar = 1009,
    ShowVerticalRuler = 1010,
    ShowHorizontalRuler = 1011,
    SnapToGuidelines = 1014,
    SnapToGrid = 1015,
    ShowSelection = 1016,
    EditMode = 1017,
    CurrentObjectType = 1018,
    CurrentPolygonType = 1019,
    Zoom = 1020,
    RulerMeasurementUnits = 1021,
    ViewportOriginX = 1022,
    ViewportOriginY = 1023,
    AllowDeletePoints = 1035,
    HorizontalGrid = 1036,
    VerticalGrid = 1037,
    CanvasWidth = 1038,
    CanvasHeight = 1039,
    OriginX = 1040,
    OriginY = 1041,
    Landscape = 1042,
    ShowConnectors = 1043,
    RTFAntiAliasing = 1044,
    DirectPrinting = 1045,
};

// With what goes in and what comes out. Shapes are named by key; "accepted" is 1 or 0.
enum class Op : int {
    SetPageHeight = 0, // int -> accepted
    SetPageWidth = 1,  // int -> accepted
    FitToPage = 503,
    CenterPage = 504,
    AddGuideline = 505,     // TGuidelineArgs
    DeleteGuideline = 506,  // TGuidelineArgs
    MoveGuideline = 507,    // TGuidelineArgs
    OffsetGuideline = 508,  // TGuidelineArgs
    ClearGuidelines = 509,  // TGuidelineArgs
    AddShape = 510,         // TShapeCreateArgs -> key or kNone
    IndexOfGuideline = 511, // TGuidelineArgs -> index or kNone
    GuidelineAt = 512,      // TGuidelineArgs -> position or kNoPosition
    FitToHeight = 513,
    FitToWidth = 514,
    FitToSelection = 515,
    DeleteSelection = 516,
    ClearSelection = 517,
    SelectAll = 518,
    DeleteAllShapes = 519,
    SendBackward = 520,     // keys
    BringForward = 521,     // keys
    SendToBack = 522,       // keys
    BringToFront = 523,     // keys
    DeleteShapes = 524,     // keys
    Ungroup = 525,          // keys
    Select = 526,           // keys
    AddToSelection = 527,   // keys
    Group = 528,            // keys -> key or kNone
    GetBoundingRect = 529,  // keys -> Rect, all zero when none exists
    GetVertex = 530,        // TVertexRef -> Point or NoPoint
    GetShapeOnPoint = 531,  // Point -> key or kNone
    Duplicate = 532,        // key -> key or kNone
    WindowToPage = 1026,    // Point -> Point
    PageToWindow = 1027,    // Point -> Point
    PixelsToUnits = 1028,   // Point -> Point
    UnitsToPixels = 1029,   // Point -> Point
    FollowHyperlink = 1030, // text
    EditText = 1031,        // keys -> 1 when changed
    MoveOrigin = 1032,      // Point -> accepted
    GetConnections = 1033,  // key -> keys
    AddConnection = 1034,   // the two keys -> key or kNone
    SetCanvasWidth = 1038,  // int -> accepted
    SetCanvasHeight = 1039, // int -> accepted
    SetOriginX = 1040,      // int -> accepted
    SetOriginY = 1041,      // int -> accepted
};

enum class Orientation : int { Horizontal = 0, Vertical = 1 };

struct TGuidelineArgs {
    Orientation Direction;
    int Index = kNone;
    int Position = 0;
};

struct TShapeCreateArgs {
    ovkShapeType Type;
    Rect Bounds;
};

struct TVertexRef {
    int Key;
    int Index;
};

using TOpInput = std::variant<int, Point, TShapeIDList, TGuidelineArgs, TShapeCreateArgs, TVertexRef, std::string>;
using TOpResult = std::variant<int, Point, Rect, TShapeIDList>;

} // namespace ovk
