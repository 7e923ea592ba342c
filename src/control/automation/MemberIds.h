/*
 * Numbers the members of the automation objects, mostly with one enum to a kind of object. The
 * dispatch tables pair these numbers with names and functions, as TextMembers and WindowMembers
 * do. A number has meaning only together with its object: 1018 is Selection on a page,
 * ViewportOriginX on a window and HasShadow on a shape. Every enumerator states its value, so a
 * line can be added or moved without shifting the others, but a value once given must stay.
 */
#pragma once

// The DISPIDs of the object model. Compiled hosts bind to these numbers.

namespace ovk {

enum class CommonMember {
    Root = 100,
    Parent = 101,
    ObjType = 102,
    Count = 103,
    // COM reserves 0, DISPID_VALUE, for the member that a host reaches by naming the object alone,
    // so shapes(2) means shapes.Item(2).
    Item = 0,
    // DISPID_NEWENUM, the number by which For Each asks for the enumerator.
    NewEnum = -4,
};

enum class PageMember {
    BackgroundColor = 1003,
    PaperColor = 1004,
    GridColor = 1005,
    GuidelineColor = 1006,
    PaperShadowColor = 1007,
    PaperOutlineColor = 1008,
    ShowPaper = 1014,
    ShowPaperOutline = 1015,
    ShowPaperShadow = 1016,
    PaperShadowOffset = 1017,
    Selection = 1018,
    OriginX = 1020,
    OriginY = 1021,
    HorizontalGrid = 1024,
    VerticalGrid = 1025,
    Landscape = 1036,
    CanvasWidth = 1037,
    CanvasHeight = 1038,
    Height = 1300,
    Width = 1301,
    Shapes = 1303,
    HorGuidelines = 1305,
    VertGuidelines = 1306,
    MoveOrigin = 2012,
    GetShapeOnPoint = 2193,
};

enum class WindowMember {
    // The stock number DISPID_HWND, hence negative among numbers of our own.
    Handle = -515,
    Environment = 0,
    Page = 1000,
    ViewportOriginX = 1018,
    ViewportOriginY = 1019,
    FitTo = 2000,
    CenterPage = 2011,
    WindowToPage = 6055,
    PageToWindow = 6056,
    PixelsToUnits = 6057,
    UnitsToPixels = 6058,
};

enum class EnvironmentMember {
    Zoom = 1000,
    EditMode = 1009,
    CurrentObjectType = 1010,
    ShowGrid = 1013,
    SnapToGuidelines = 1015,
    SnapToGrid = 1016,
    ShowVerticalScrollBar = 1026,
    ShowHorizontalScrollBar = 1027,
    ShowHorizontalRuler = 1028,
    ShowVerticalRuler = 1029,
    RulerMeasurementUnits = 1033,
    CurrentPolygonType = 1034,
    AllowDragSelect = 1039,
    ShowSelection = 1042,
    AllowWheel = 1043,
    ShowConnectors = 1103,
    RTFAntiAliasing = 1119,
    DirectPrinting = 1120,
    ShowGuidelines = 1304,
    AllowSelect = 5003,
    AllowRotate = 5004,
    AllowDelete = 5005,
    AllowResize = 5006,
    AllowMove = 5007,
    AllowEditPoints = 5008,
    AllowDeletePoints = 5009,
};

enum class ShapesMember {
    // The collection's common members stand in the same table, so 0, -4 and 100 to 103 are taken,
    // and 104 is the first number after them.
    Range = 104,
    Add = 504,
    Delete = 506,
    AddLine = 2000,
    AddText = 2001,
    AddPicture = 2002,
    AddPictureFromObj = 2003,
    AddTextBox = 2004,
    ItemFromID = 2005,
    AddConnection = 2006,
    AddPolygon = 2185,
    SelectAll = 6026,
};

// Of shapes and of shape ranges.
enum class ShapeMember {
    // Shapes and ranges draw on this one list, so a number added for either must be free in all of
    // it.
    Type = 113,
    Rotation = 115,
    Delete = 506,
    Move = 520,
    Rotate = 521,
    RotateAroundPoint = 522,
    Group = 523,
    Left = 1000,
    Top = 1001,
    Right = 1002,
    Bottom = 1003,
    ID = 1004,
    IsFilled = 1005,
    Fill = 1006,
    Line = 1007,
    Arrows = 1008,
    Lens = 1009,
    Shadow = 1010,
    Text = 1011,
    Lock = 1012,
    Vertices = 1013,
    Name = 1014,
    Hyperlink = 1015,
    PortCount = 1016,
    Connections = 1017,
    HasShadow = 1018,
    HasLens = 1019,
    HasLine = 1020,
    IsHidden = 1021,
    ZPos = 1022,
    IsLink = 1023,
    Connection = 1024,
    IsTextOutline = 1026,
    OutlineText = 1027,
    OutlineColor = 1028,
    DataString = 1029,
    DataInt = 1030,
    AntiAliasing = 1031,
    // The page has the same two numbers for its size, and a line has 1301 for its width.
    Height = 1300,
    Width = 1301,
    ConvertToPolygon = 2000,
    AddHyperlink = 2001,
    GetPortPosition = 2002,
    Select = 2003,
    AddToSelection = 2004,
    Ungroup = 2005,
    ZOrder = 2006,
    SetPos = 2007,
    Duplicate = 2008,
    RecalculateHeight = 2009,
    GetBoundingRect = 2100,
};

enum class SelectionMember {
    // 0 makes the range the default member of the selection.
    ShapeRange = 0,
    Delete = 506,
    Clear = 2000,
};

enum class FillMember {
    // The default member has a number apart from that of Color, so hosts can bind to either and
    // both must be kept.
    DefColor = 0,
    Color = 110,
    BackColor = 112,
    Type = 113,
    Pattern = 1000,
    Texture = 1001,
    GradientAngle = 1002,
    RotateGradient = 1003,
    SetTextureFromFile = 2000,
    SetTextureFromObject = 2001,
    SetPictureFromFile = 2002,
    SetPictureFromObject = 2003,
};

enum class LineMember {
    Color = 110,
    Style = 111,
    Type = 113,
    DashStyle = 1000,
    DashPattern = 1001,
    Width = 1301,
};

enum class ArrowsMember {
    EndWidth = 1000,
    EndLength = 1001,
    EndType = 1002,
    StartWidth = 1003,
    StartLength = 1004,
    StartType = 1005,
};

enum class LockMember {
    AgainstSelection = 1000,
    AgainstRotation = 1001,
};

enum class LensMember {
    Color = 110,
    BackColor = 112,
    Type = 113,
    Percent = 1000,
    MaskColor = 1001,
    MaskMode = 1002,
};

enum class ShadowMember {
    Color = 110,
    Type = 113,
    Move = 520,
    OffsetX = 1000,
    OffsetY = 1001,
    Lens = 1009,
    HasLens = 1019,
};

// In the table of the text object, the numbers below 2000 are properties and those from 2000 on
// are methods.
enum class TextMember {
    Plain = 0,
    TextFont = 114,
    RTFText = 1001,
    Edit = 2000,
    GetOverFlow = 2001,
};

enum class FontMember {
    // As the default member, the name is what a host gets by reading the font object as a value.
    Name = 0,
    FontSize = 1000,
    Bold = 1001,
    Italic = 1002,
    Underline = 1003,
    Strikethrough = 1004,
};

enum class HyperlinkMember {
    Delete = 506,
    Address = 1000,
    ExtraInfo = 1001,
    ShowHandCursor = 1002,
    JustHyperlink = 1003,
    Alt = 1004,
    Follow = 2000,
};

enum class ConnectionMember {
    Destination = 1000,
    Source = 1001,
    SourcePort = 1002,
    DestinationPort = 1003,
    Routing = 1004,
    SourceConnect = 2000,
    DestinationConnect = 2001,
};

enum class VerticesMember {
    Add = 504,
    IsClosed = 1003,
    Insert = 2001,
    SetPoints = 2002,
};

// Delete and Move have the same numbers here as on a shape and on a guideline.
enum class VertexMember {
    Delete = 506,
    Move = 520,
    X = 1000,
    Y = 1001,
    Index = 1002,
};

enum class GuidelinesMember {
    Add = 504,
    // Numbered apart from the 506 that deletes a single guideline.
    DeleteAll = 507,
};

enum class GuidelineMember {
    Pos = 0,
    Delete = 506,
    Move = 520,
};

} // namespace ovk
