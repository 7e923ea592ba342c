#pragma once

namespace ovk {

// The codes by which shapes are read and changed. Numbers missing below 171 are the spare slots, which are kept
// and stored but mean nothing to us. A value is a number unless noted.
enum class Prop : int {
    Left = 180,
    Right = 1,
    Top = 2,
    Bottom = 3,
    Rectangle = 134, // Rect
    ID = 4,
    ZOrder = 5,
    Rotation = 14, // whole degrees
    FlipV = 15,
    FlipH = 16,
    Type = 17,
    Name = 18, // text
    LockRotation = 23,
    LockSelection = 25,
    DimensionOrientation = 55,
    PolygonType = 133,
    Hidden = 171,
    DataString = 869, // text
    DataInt = 870,

    FillType = 65,
    FillColor = 66,
    FillBackColor = 68,
    FillPicture = 70, // TPictureValue
    GradientAngle = 75,
    Filled = 86,
    RotateGradient = 855,
    Pattern = 861,
    Texture = 862,

    LineColor = 87,
    LineType = 89,
    LineWidth = 94,
    LineStyle = 95,
    LineDash = 96,
    StartArrow = 97,
    EndArrow = 98,
    StartArrowWidth = 99,
    EndArrowWidth = 100,
    StartArrowLength = 101,
    EndArrowLength = 182,
    HasLine = 102,
    DashPattern = 188, // text

    ShadowType = 103,
    ShadowColor = 104,
    ShadowOffsetX = 107,
    ShadowOffsetY = 108,
    HasShadow = 120,
    ShadowLensType = 1201,
    ShadowLensPercent = 1202,
    ShadowLensExtra = 1203,
    ShadowLensColor = 1204,
    ShadowLensBackColor = 1205,
    ShadowHasLens = 1206,

    LensType = 141,
    LensPercent = 142,
    LensExtra = 143,
    LensColor = 144,
    LensBackColor = 145,
    HasLens = 150,

    RTFText = 13,    // text
    RichText = 179,  // text; the same attribute as RTFText
    PlainText = 151, // text
    Text = 178,      // text; plain, whichever of the two the shape keeps
    FontSize = 152,
    FontName = 154, // text
    Bold = 162,
    Italic = 163,
    Underline = 164,
    Strikethrough = 167,
    IsTextOutline = 866,
    OutlineText = 867, // text
    OutlineColor = 868,
    AntiAliasing = 18802,

    HyperlinkAddress = 172, // text
    IsHyperlink = 173,
    HyperlinkExtraInfo = 174, // text
    ShowHandCursor = 177,
    HotSpot = 12533,
    HyperlinkAlt = 12534, // text

    LinkRouting = 184,

    // Computed; they can only be read.
    SourceShape = 175,
    DestinationShape = 176,
    SourcePort = 181,
    DestinationPort = 183,
    IsLink = 185,
    PortPosition = 186, // Point, of the port that the argument names
    PortCount = 187,
    VertexCount = 210,
    IsClosed = 211,
    Bounds = 213, // Rect
    TextOverflow = 18801,

    // Operations; they can only be set.
    Offset = 201, // Point
    Rotate = 202,
    RotateAbout = 203, // TRotation
    RecalcTextBounds = 204,
    OffsetVertex = 205, // TVertexEdit
    InsertVertex = 206, // TVertexEdit
    AddVertex = 207,    // TVertexEdit, whose index is not used
    MoveVertex = 208,   // TVertexEdit
    DeleteVertex = 209,
    Vertices = 212, // TPointList
    ConvertToFreeform = 215,
    ConnectSource = 216,      // TPortRef
    ConnectDestination = 217, // TPortRef
    GrowToFitText = 218,
};

} // namespace ovk
