#pragma once

#include "model/LinkEnd.h"
#include "model/ShapeAttributes.h"
#include "model/ShapeHost.h"
#include "model/ShapeList.h"
#include "model/ShapeTracker.h"

#include <optional>

namespace ovk {

struct RotatedPicture;
struct RotatedRTFText;
struct TDrawContext;
struct TracedPorts;

// Everything of a shape that can be copied member by member.
struct TShapeState : TShapeAttributes {
    int Key = 0; // the shape ID that hosts see and files store; copies keep it
    Rect SavedRect;
    ovkPolygonTypes PolygonType = ovkScribblePoly;
    TByteList PointTypes; // one PT_ type for each vertex of a converted outline, else empty
    int ActiveVertex = kNone;

    std::string DashPattern = "11110000";
    int Pattern = kNone;
    int Texture = kNone;

    bool IsHyperlink = false;
    bool ShowHandCursor = true;
    bool HotSpot = false;
    std::string HyperlinkAddress;
    std::string HyperlinkExtraInfo;
    std::string HyperlinkAlt;

    bool LinkSpare = true;
    ovkLinkType LinkRouting = ovkManhattanLink;
    std::optional<TLinkEnd> SourceEnd;
    std::optional<TLinkEnd> DestinationEnd;

    std::string DataString;
    int DataInt = 0;

    std::string OutlineText;
    COLORREF OutlineColor = kBlack;
    bool AntiAliasing = true;
    bool RotateContents = true;

    bool IsMember = false; // stored, not read; Parent tells
    bool Changed = true;   // since the document last cached its picture of the canvas
    bool Edited = false;   // a copy, or reshaped with the mouse
    int ShapeSpare1 = 0;
    int ShapeSpare2 = 0;

    TShapeTracker Tracker;

    // Filled while painting and shared between copies.
    mutable std::shared_ptr<RotatedPicture> PictureCache;
    mutable std::shared_ptr<RotatedRTFText> RTFTextCache;
    mutable std::shared_ptr<const TracedPorts> PortCache;

    // Every repaint reads these of every shape, as it does the first attributes and the links between a group and
    // its members that follow; so they come last, and a pass over many shapes touches few cache lines.
    Rect BaseRect; // what the geometry works on; SetRect keeps Left to Bottom in step
    bool LinkFlag = false;
    bool IsTextOutline = false;
    // Null for a shape outside any document. Only the topmost group's counts.
    const TShapeHost* Host = nullptr;
};

// 16.16 factors by which a handle drag scales a shape.
struct TResizeFactors {
    int X = kFixedOne;
    int Y = kFixedOne;
};

enum class FreeformHit { Nothing = 1, Vertex = 2, Outline = 3 };

// The one class of every shape; `Type` tells the kind. Points are page twips unless noted.
class TShape : public TShapeState {
public:
    TShape(int id, ovkShapeType type, const Rect& rect);
    // A new instance of the same shape: a new ID, the same key, copies of the members, no parent.
    TShape(const TShape& source);
    TShape& operator=(const TShape&) = delete;
    ~TShape();

    // A throwaway twin with the same ID and parent but no members, for painting the shape moved or recoloured.
    TShape MakeStandIn() const;

    bool IsGroup() const { return Members && Type == kGroupShape; }
    bool IsLink() const { return Type == ovkFreeform && LinkFlag; }
    bool IsCurve() const { return Type == ovkFreeform && PolygonType == ovkCurvePoly; }
    bool IsLineOrArc() const { return Type == ovkLine || Type == ovkArc; }
    // Its text is one line without formatting: a plain text's own, or a dimension bar's label.
    bool KeepsPlainText() const { return Type == ovkPlainText || Type == ovkDimensionBar; }
    const TShape& GetTopGroup() const;
    // How many groups lie within one another here: 0 for a plain shape, at most kMaxGroupDepth in a file.
    int GetGroupDepth() const;
    // The host's; without one, 100 % on the screen, resizing, and no control.
    TViewState GetView() const;
    ovkEditMode GetEditMode() const;
    HWND GetRichEdit() const;

    // A connector stays unfilled.
    void SetFilled(bool filled);
    // These two reach every member.
    void SetChanged(bool changed);
    void SetRotateContents(bool rotate);
    void NormalizeAfterEdit();

    // Property codes
    // False when the code is refused. A value out of range is ignored, which is not a refusal.
    bool SetProperty(Prop code, const TPropertyValue& value = {});
    std::optional<TPropertyValue> GetProperty(Prop code, int argument = 0) const;

    // Hyperlinks
    std::string GetHyperlinkURL() const;
    bool CanBeHotSpot() const;
    // False for lines, arcs, plain text, dimension bars and open freeforms.
    bool EnclosesArea() const;

    // Geometry
    // Stores BaseRect and Left to Bottom, and the direction of a line or arc in the flip flags.
    void SetRect(const Rect& rect);
    void Offset(Point by);
    void Rotate(int angle);
    void RotateAbout(Point center, int angle);
    int GetAngle() const { return Rotation / kFixedOne; }
    Point GetCenter() const { return BaseRect.Center(); }
    Point GetRotationCenter() const;
    // The rectangle on the page before it is turned, its edges exchanged where the shape is drawn flipped.
    Rect GetFrame() const;
    // Widened for the line and the handles.
    Rect GetBounds() const;
    Rect GetAbsoluteBounds() const;
    Rect GetBoundsWithShadow() const;
    Rect GetRotatedRect() const;
    Rect GetAbsoluteRotatedRect() const;
    Rect GetRotatedRectWithShadow() const;
    bool IsInsideRect(const Rect& rect) const;
    bool IntersectsRect(const Rect& rect, bool withShadow) const;

    // Resizing
    void SaveRect() { SavedRect = BaseRect; }
    TResizeFactors ComputeHandleResize(Point drag, Handle handle, bool keepProportions) const;
    void ResizeByHandle(TResizeFactors factors, Handle handle, int referenceAngle);

    // Vertices
    bool IsClosed() const;
    bool IsClosedCurve() const;
    int GetVertexCount() const;
    // The vertices as the user sees them: a curve's anchors. kNone for other types than freeform.
    int GetAnchorCount() const;
    // The stored point of an anchor; NoPoint when there is none.
    Point GetVertex(int index) const;
    Point VertexToAbsolute(Point vertex) const;
    Point VertexToPage(Point vertex) const;
    Point AbsoluteToVertex(Point point) const;
    // Makes these points of an unturned top-level shape its vertices, and `rect` their frame.
    void SetPageVertices(TPointList points, const Rect& rect);
    void AddVertex(Point point);
    void MoveLastVertex(Point point);
    Point RemoveLastVertex();
    void CloseFreeform();
    // `plain` moves a connector's vertex like any freeform's, without snapping or dragging its neighbours.
    void MoveVertex(int index, Point point, bool plain = false);
    void InsertVertex(int index, Point point);
    void DeleteVertex(int index);
    void RebuildRectFromVertices();
    // The anchor under the mouse, or kNone.
    int FindVertexAt(Point point) const;
    FreeformHit HitTestPoint(Point point) const;
    bool ConvertToFreeform();

    // Groups
    // False when one more group around the shape would nest deeper than a file may.
    bool CanBeGrouped() const;
    // Makes the shapes the members of this new group and fits the rectangle around them.
    void AddToGroup(TShapeList shapes);
    // Appends a free-standing copy of every leaf member, looking as it did in the group.
    void UngroupInto(TShapeList& target) const;
    // This shape, or the member with the key at any depth; null when neither has it.
    const TShape* FindInTree(int key) const;
    // BaseRect on the page: through the groups for a member, as it is otherwise.
    Rect GetAbsoluteRect() const;
    // With those of all enclosing groups; not normalised.
    int GetTotalAngle() const;
    bool IsFlippedH() const;
    bool IsFlippedV() const;

    // Connectors
    // Routes anew, but for a connector that has a route already and whose ends are still where it has them.
    bool MakeLink(const TLinkEnd& source, const TLinkEnd& destination);
    // Goes around the host's obstacles; without a host there are none.
    void RouteLink();
    // Routes again when an end is no longer where its port is; true when it did.
    bool FollowLinkEnds();
    void SetLinkEnd(LinkSide side, Point point, bool free);

    // Ports
    // 16.16 fractions of the rectangle.
    TPointList BuildPorts() const;
    // Port 0 is the centre, but for a freeform that is neither closed nor filled, whose ports are its vertices only.
    bool HasCenterPort() const;
    int GetPortCount() const;
    std::optional<Point> GetPortPosition(int port) const;
    // Degrees with y up; kNone for the centre and for a port that does not exist.
    int GetPortAngle(int port) const;

    // Records
    // The oldest layout that holds all of the shape's values, its members' included.
    int GetRequiredVersion() const;

    // Drawing; from here on the definitions are in render/.
    // A connector first follows its ends, and BaseRect takes over what the flip codes did to Left to Bottom.
    void Draw(const TDrawContext& context);
    // Leaves hot spots out.
    void DrawForBitmapExport(const TDrawContext& context);
    // At 100 % and the device's resolution; `origin` is in device units.
    void DrawAtFullScale(HDC dc, Point origin, bool directToDevice, float textureScale = 1);
    // Drawing it twice removes it.
    void DrawXorOutline(HDC dc, ovkEditMode mode) const;
    bool NeedsPictureBitmapPath() const;

    // Outlines
    // The solid outline, for a group its members', as a GDI path in the device units of the view.
    Path TraceOutline(const TViewState& view, bool closeFigure, bool flatten) const;
    // False for the types whose figure is left open: freeform, line, arc and dimension bar.
    bool HasClosedOutline() const;

    // Handles and hit tests
    void DrawHandles(HDC dc);
    void DrawPorts(const TDrawContext& context) const;
    bool HitTestPixels(Point point) const;
    // Outside this, HitTestPixels finds nothing; empty for a hidden shape.
    Rect GetPickArea() const;
    // The anchor under the point, else the segment counted from 1, else kNone.
    int HitTestVertexOrSegment(Point point);

    // Text
    // As plain text, whichever kind the shape keeps.
    std::string GetText() const;
    void ApplyFontToRichEdit(const std::string& text);
    // The box of a one-line label in the shape's font, from the corner of BaseRect.
    Rect GetTextExtent() const;
    // Fits a plain text's rectangle to its text, in the font's own width.
    Rect GetTextBounds();
    // Fits the font of every plain text in the tree to its rectangle.
    void AutoSizePlainText();
    bool GetTextOverflow() const;
    void GrowToFitText();
    BarOrientation GetDimensionOrientation() const;

    // Right after the last fields of the state, which every repaint reads along with these.
    std::unique_ptr<TShapeList> Members; // null for anything but a group
    TShape* Parent = nullptr;

private:
    TShape(const TShapeState& state, TShape* parent);

    void MoveLinkVertex(int index, Point point);
};

} // namespace ovk
