// Reading and changing a shape by property code.

#include "model/AttributeTable.h"
#include "model/Hyperlink.h"
#include "model/PlaneGeometry.h"
#include "model/Shape.h"
#include "model/SpareAttributes.h"

#include <algorithm>

namespace ovk {
namespace {

// Wider than the enumerations; files hold such values.
constexpr TRange kArrowTypes = Between(ovkNothing, 8);
// A shadow type has to pass this range and also needs the shadow to be on already; SuitsShape
// tests both.
constexpr TRange kShadowTypes = Between(ovkOffShadow, 6);

// What would give a hot spot back its text, fill or shadow, or take away its outline.
constexpr Prop kIgnoredByHotSpots[] = {Prop::RTFText, Prop::RichText,  Prop::Text,         Prop::Filled,
                                       Prop::HasLine, Prop::HasShadow, Prop::ShadowHasLens};

// Members are placed relative to their group, so they follow its geometry without being told.
constexpr Prop kKeptFromMembers[] = {Prop::Left,   Prop::Right,       Prop::Top,          Prop::Bottom, Prop::Rectangle,
                                     Prop::Offset, Prop::Rotation,    Prop::Rotate,       Prop::FlipV,  Prop::FlipH,
                                     Prop::Name,   Prop::RotateAbout, Prop::GrowToFitText};

// A linear search is enough for these short lists.
bool IsAmong(Prop code, std::span<const Prop> codes)
{
    return std::ranges::find(codes, code) != codes.end();
}

// Only these two codes refuse a value out of range instead of ignoring it.
bool IsRefused(Prop code, const TPropertyValue& value)
{
    if (code != Prop::Pattern && code != Prop::Texture)
        return false;
    const int count = code == Prop::Pattern ? kPatternCount : kTextureCount;
    // kNone, which a new shape starts with, passes as well. Otherwise the numbers run from 1 to
    // the count, so the count itself is accepted, while one more makes SetProperty return false.
    return value.Number() != kNone && !Between(1, count).Contains(value.Number());
}

// The checks that go beyond the attribute's range. Unlike that, they are not made on a copy.
bool SuitsShape(const TShape& shape, Prop code, const TPropertyValue& value)
{
    // False here drops the value without refusing it: SetAttribute stores nothing and still
    // returns true.
    switch (code) {
    case Prop::StartArrow:
    case Prop::EndArrow:
        // Arrowheads need an outline with loose ends, so a closed freeform or an arc leaves its
        // arrows as they were.
        return kArrowTypes.Contains(value.Number()) &&
               (shape.Type == ovkLine || (shape.Type == ovkFreeform && !shape.IsClosed()));
    case Prop::ShadowType:
        // The shadow has to be on before its type can change. HasShadow turns it on, and so does
        // ShadowColor through FollowChange.
        return kShadowTypes.Contains(value.Number()) && shape.HasShadow;
    case Prop::LinkRouting:
        return Between(ovkDirectLink, ovkManhattanLink).Contains(value.Number());
    case Prop::Type:
        // Only grouping makes a group; one without members could be neither seen nor ungrouped.
        return value.Number() != kGroupShape;
    default:
        return true;
    }
}

// Runs after the new edge is stored in Left, Top, Right or Bottom, and carries it over to BaseRect
// and the flip flags. The pointer to member picks the same edge in both rectangles, so the other
// three edges of BaseRect stay untouched.
void FollowEdge(TShape& shape, LONG RECT::*edge)
{
    shape.BaseRect.*edge = Rect(shape.Left, shape.Top, shape.Right, shape.Bottom).*edge;
    if (shape.IsLineOrArc()) {
        shape.FlipH = shape.Left >= shape.Right;
        shape.FlipV = shape.Top >= shape.Bottom;
    }
    // The axis of the edge that moved is decided last, by a strict comparison: Left 300 with Right
    // 100 sets FlipH, while 100 on both sides clears it.
    if (edge == &RECT::left || edge == &RECT::right)
        shape.FlipH = shape.Left > shape.Right;
    else
        shape.FlipV = shape.Top > shape.Bottom;
    // The font of a plain text depends on its rectangle. A group passes this on because its
    // members' rectangles move with its own.
    if (shape.Type == ovkPlainText || shape.IsGroup())
        shape.AutoSizePlainText();
}

void FitRectToText(TShape& shape)
{
    // Called for its effect on the rectangle; the returned box is not needed.
    if (shape.Type == ovkPlainText)
        shape.GetTextBounds();
}

// Brings in line whatever depends on the attribute that was just stored.
void FollowChange(TShape& shape, Prop code)
{
    switch (code) {
    case Prop::Left:
        return FollowEdge(shape, &RECT::left);
    case Prop::Top:
        return FollowEdge(shape, &RECT::top);
    case Prop::Right:
        return FollowEdge(shape, &RECT::right);
    case Prop::Bottom:
        return FollowEdge(shape, &RECT::bottom);
    case Prop::FlipH:
        // The order of the edges has to agree with the flag. With Left 100 and Right 400, setting
        // FlipH leaves 400 and 100; setting it again finds them in agreement and swaps nothing.
        if (shape.FlipH != (shape.Left > shape.Right))
            std::swap(shape.Left, shape.Right);
        return;
    case Prop::Filled:
        // Passes the stored value back through SetFilled, which clears it again for a connector.
        return shape.SetFilled(shape.Filled);
    case Prop::LineColor:
    case Prop::HasLine:
        // An embossed shadow takes the colour of the line, so it has to follow when that colour
        // changes or the line is switched on.
        if (shape.ShadowType == ovkEmboss && shape.HasLine)
            shape.ShadowColor = shape.LineColor;
        return;
    case Prop::ShadowColor:
        // A colour switches the shadow on. Only a shadow that was off gets the default type; one
        // that was already showing keeps its own.
        if (!std::exchange(shape.HasShadow, true))
            shape.ShadowType = ovkOffShadow;
        return;
    case Prop::PlainText:
    case Prop::FontSize:
    case Prop::FontName:
    case Prop::Bold:
    case Prop::Italic:
    case Prop::Underline:
    case Prop::Strikethrough:
        return FitRectToText(shape);
    case Prop::HyperlinkAddress:
        if (shape.HyperlinkAddress.empty())
            SetHotSpot(shape, 0);
        return;
    case Prop::LinkRouting:
        return shape.RouteLink();
    default:
        return;
    }
}

// False means that the code was refused. A value that is merely unsuitable is dropped with true,
// and SetProperty then still marks the shape as changed.
bool SetAttribute(TShape& shape, Prop code, const TPropertyValue& value)
{
    const TAttribute* attribute = FindAttribute(code);
    if (!attribute)
        return SetSpareSlot(shape.Spare, code, value);
    if (IsRefused(code, value))
        return false;
    if (attribute->Accepts(value) && SuitsShape(shape, code, value)) {
        // Store first, then follow: FollowChange reads the new value from the shape's fields and
        // is not given it.
        attribute->Set(shape, value);
        FollowChange(shape, code);
    }
    return true;
}

// Returns whether a vertex changed, which tells ChangeVertices to rebuild the rectangle.
bool EditVertex(TShape& shape, Prop code, const TVertexEdit& edit)
{
    if (code == Prop::AddVertex) {
        shape.AddVertex(edit.Position);
        return true;
    }
    if (edit.Index < 0 || edit.Index >= shape.GetAnchorCount())
        return false;

    // An offset counts from the stored vertex, the other edits from the rectangle's origin. With a
    // vertex at x = 16384, an x of 8192 gives 24576 (3/8 of the width) for OffsetVertex, but 8192
    // (1/8) for MoveVertex.
    const Point base = code == Prop::OffsetVertex ? shape.GetVertex(edit.Index) : Point{};
    const Point point = shape.VertexToAbsolute(base + edit.Position);
    if (code == Prop::InsertVertex)
        shape.InsertVertex(edit.Index, point);
    else
        shape.MoveVertex(edit.Index, point);
    return true;
}

bool RemoveVertex(TShape& shape, int index)
{
    const int count = shape.GetAnchorCount();
    const int first = shape.IsCurve() ? 1 : 0;
    // At least two anchors must remain, and a curve also keeps its first. Of three anchors, index
    // 0 can go from a polygon but not from a curve; of two, neither can go.
    if (count <= 2 || index < first || index >= count)
        return false;
    shape.DeleteVertex(index);
    return true;
}

bool ReplaceVertices(TShape& shape, const TPointList& points)
{
    // An empty list would leave no points to rebuild the rectangle from, so the old ones stay.
    if (points.empty())
        return false;
    shape.Vertices = points;
    return true;
}

void ChangeVertices(TShape& shape, Prop code, const TPropertyValue& value)
{
    // Vertex codes on any other type do nothing, but Apply still reports them as accepted.
    if (shape.Type != ovkFreeform)
        return;
    // Only the chosen branch reads the value. That matters because each code carries a different
    // kind, and asking for the wrong one throws.
    const bool changed = code == Prop::Vertices       ? ReplaceVertices(shape, value.As<TPointList>())
                         : code == Prop::DeleteVertex ? RemoveVertex(shape, value.Number())
                                                      : EditVertex(shape, code, value.As<TVertexEdit>());
    if (changed)
        shape.RebuildRectFromVertices();
}

bool ConnectLinkEnd(TShape& shape, std::optional<TLinkEnd>& end, TPortRef port)
{
    // The tests run from left to right, so the end is dereferenced only when it exists. A failure
    // goes back through Apply and makes SetProperty return false.
    return shape.IsLink() && end && end->Attach(port);
}

// To the shape alone, not to its members.
bool Apply(TShape& shape, Prop code, const TPropertyValue& value)
{
    switch (code) {
    case Prop::Rectangle:
        shape.SetRect(value.As<Rect>());
        return true;
    case Prop::Rotation:
        // A locked shape ignores the angle without refusing it. Whole degrees are stored as 16.16,
        // so 90 becomes 5898240, and GetAngle divides it back.
        if (!shape.LockRotation)
            shape.Rotation = NormalizeAngle(value.Number()) * kFixedOne;
        return true;
    case Prop::Text:
        shape.ApplyFontToRichEdit(value.Text());
        return true;
    case Prop::HotSpot:
        // The members have already received the value in SetProperty. The group's own flag must
        // stay off, or SetProperty would return early for text, fill and shadow codes and they
        // would not reach the members.
        if (shape.IsGroup())
            shape.HotSpot = false;
        else
            SetHotSpot(shape, value.Number());
        return true;
    case Prop::SourceShape:
    case Prop::DestinationShape:
        // Accepted, though an end takes a shape only together with a port.
        return true;
    case Prop::Offset:
        shape.Offset(value.As<Point>());
        return true;
    case Prop::Rotate:
        shape.Rotate(value.Number());
        return true;
    case Prop::RotateAbout:
        shape.RotateAbout(value.As<TRotation>().Center, value.As<TRotation>().Angle);
        return true;
    case Prop::RecalcTextBounds:
        FitRectToText(shape);
        return true;
    case Prop::OffsetVertex:
    case Prop::InsertVertex:
    case Prop::AddVertex:
    case Prop::MoveVertex:
    case Prop::DeleteVertex:
    case Prop::Vertices:
        ChangeVertices(shape, code, value);
        return true;
    case Prop::ConvertToFreeform:
        shape.ConvertToFreeform();
        return true;
    case Prop::ConnectSource:
        return ConnectLinkEnd(shape, shape.SourceEnd, value.As<TPortRef>());
    case Prop::ConnectDestination:
        return ConnectLinkEnd(shape, shape.DestinationEnd, value.As<TPortRef>());
    case Prop::GrowToFitText:
        shape.GrowToFitText();
        return true;
    default:
        return SetAttribute(shape, code, value);
    }
}

void SetPropertyOnMembers(TShapeList& members, Prop code, const TPropertyValue& value)
{
    // A member's refusal neither stops the loop nor reaches the caller. A member that is a group
    // passes the code on to its own members in the same way.
    for (TShape& member : members)
        member.SetProperty(code, value);
    if (code == Prop::ID)
        members.IdentifiersChanged();
}

std::optional<TPropertyValue> GetTarget(const TShape& shape, const std::optional<TLinkEnd>& end, int TPortRef::*part)
{
    // No value, rather than a number, tells the caller that there is no such end.
    if (!shape.IsLink() || !end)
        return std::nullopt;
    return end->Target.*part;
}

// An index out of range names the nearest port that exists.
std::optional<TPropertyValue> GetNearestPortPosition(const TShape& shape, int port)
{
    // The lower bound is applied last because a freeform may have no ports at all. With 9 ports,
    // 12 becomes 8 and -3 becomes 0; with none, the upper bound is -1, port 0 is asked for, and
    // the result is empty. std::clamp does not allow such crossed bounds.
    return shape.GetPortPosition(std::max(0, std::min(port, shape.GetPortCount() - 1)));
}

} // namespace

bool TShape::SetProperty(Prop code, const TPropertyValue& value)
{
    // Reported as accepted, though nothing is stored and the shape is not marked as changed.
    if (HotSpot && IsAmong(code, kIgnoredByHotSpots))
        return true;
    // Members come before the group itself: Apply may change Type, after which IsGroup would be
    // false and the members would be skipped.
    if (IsGroup() && !IsAmong(code, kKeptFromMembers))
        SetPropertyOnMembers(*Members, code, value);
    if (!Apply(*this, code, value))
        return false;

    // A group that took another type is one plain shape from here on; nothing would draw or store its members.
    if (Type != kGroupShape)
        Members.reset();
    SetChanged(true);
    return true;
}

// The argument matters only to PortPosition. A code that has neither a case nor an attribute is
// looked up in the spare slots, as SetAttribute does when writing.
std::optional<TPropertyValue> TShape::GetProperty(Prop code, int argument) const
{
    switch (code) {
    case Prop::Rectangle:
        // The edges as they are stored, so a shape flipped sideways can report a left edge greater
        // than its right.
        return Rect(Left, Top, Right, Bottom);
    case Prop::Rotation:
        return GetAngle();
    case Prop::Text:
        return GetText();
    case Prop::SourceShape:
        return GetTarget(*this, SourceEnd, &TPortRef::Key);
    case Prop::DestinationShape:
        return GetTarget(*this, DestinationEnd, &TPortRef::Key);
    case Prop::SourcePort:
        return GetTarget(*this, SourceEnd, &TPortRef::Port);
    case Prop::DestinationPort:
        return GetTarget(*this, DestinationEnd, &TPortRef::Port);
    case Prop::IsLink:
        return IsLink();
    case Prop::PortPosition:
        return GetNearestPortPosition(*this, argument);
    case Prop::PortCount:
        return GetPortCount();
    case Prop::VertexCount:
        return GetAnchorCount();
    case Prop::IsClosed:
        return IsClosed();
    case Prop::Bounds:
        return GetBounds();
    case Prop::TextOverflow:
        return GetTextOverflow();
    default:
        if (const TAttribute* attribute = FindAttribute(code))
            return attribute->Get(*this);
        return GetSpareSlot(Spare, code);
    }
}

} // namespace ovk
