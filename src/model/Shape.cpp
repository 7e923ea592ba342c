/*
 * Creates and copies shapes and passes state through the tree that groups form. A shape is built
 * fresh from a key, copied together with its members, or twinned without them for painting.
 * Questions about the view, edit mode or text control climb through Parent to the topmost group
 * and ask its host, with defaults when there is none. Changes that concern a whole group descend
 * through Members instead, so both links have to agree.
 */
#include "model/Shape.h"

#include "ResourceIds.h"
#include "model/AttributeTable.h"
#include "model/InstanceID.h"
#include "model/SpareAttributes.h"
#include "platform/Resources.h"

#include <algorithm>

namespace ovk {
namespace {

constexpr int kDimensionBarFontSize = 20 * kTwipsPerPoint;

std::string DefaultName(int key)
{
    // The format is loaded once, at the first call, and kept for the life of the process.
    static const std::string format = LoadResourceString(IDS_SHAPE_NAME);
    char name[1025]; // the most that wsprintf writes
    wsprintfA(name, format.c_str(), static_cast<long>(key));
    return name;
}

void ApplyTypeDefaults(TShape& shape)
{
    shape.Filled = shape.Type != kBlankShape && shape.Type != ovkDimensionBar && shape.Type != ovkArc;
    shape.HasLine = shape.Type != kBlankShape && shape.Type != ovkPlainText;
    if (shape.Type == ovkPlainText)
        shape.FillColor = kBlack;
    if (shape.Type == ovkDimensionBar) {
        shape.FontName = "Arial";
        shape.FontSize = kDimensionBarFontSize;
    }
}

} // namespace

TShape::TShape(int id, ovkShapeType type, const Rect& rect)
{
    ID = InstanceIDForKey(id);
    Key = id;
    ZOrder = id;
    Type = type;
    Name = DefaultName(id);
    // Type has to be set by now, because SetRect treats lines and arcs differently.
    SetRect(rect);
    ApplyTypeDefaults(*this);
}

TShape::TShape(const TShape& source) : TShapeState(source)
{
    ID = NextInstanceID();
    // The copy has no parent and so answers for itself in GetTopGroup; the host of a source inside
    // a group has to come from the top.
    Host = source.GetTopGroup().Host;
    Changed = true;
    Edited = true;
    Tracker.ForgetHandles(); // or the mouse would find handles where those of the source were drawn

    ResetAttributesOutOfRange(*this);
    Spare = SpareForCopy(Spare, Type == ovkFreeform);
    if (Type != ovkFreeform)
        Vertices.clear();

    if (source.IsGroup()) {
        Members = std::make_unique<TShapeList>(source.Members->CopyAll());
        // The copied members arrive without a parent, and without this link they would not find
        // the host or the group's geometry.
        for (TShape& member : *Members)
            member.Parent = this;
        SetRotateContents(RotateContents);
    }
}

TShape::TShape(const TShapeState& state, TShape* parent) : TShapeState(state), Parent(parent) {}

TShape::~TShape() = default;

TShape TShape::MakeStandIn() const
{
    // The braces build the result in place with the private constructor. Returning a copy would
    // give it a new ID and the members too.
    return {*this, Parent};
}

const TShape& TShape::GetTopGroup() const
{
    return Parent ? Parent->GetTopGroup() : *this;
}

int TShape::GetGroupDepth() const
{
    if (!IsGroup())
        return 0;
    int deepest = 0;
    for (const TShape& member : *Members)
        deepest = std::max(deepest, member.GetGroupDepth());
    // A group that holds a plain shape and a group of plain shapes has depth 2.
    return deepest + 1;
}

TViewState TShape::GetView() const
{
    const TShapeHost* host = GetTopGroup().Host;
    return host ? host->GetViewState() : TViewState{};
}

ovkEditMode TShape::GetEditMode() const
{
    const TShapeHost* host = GetTopGroup().Host;
    return host ? host->GetEditMode() : ovkResize;
}

HWND TShape::GetRichEdit() const
{
    const TShapeHost* host = GetTopGroup().Host;
    return host ? host->GetRichEdit() : nullptr;
}

void TShape::SetFilled(bool filled)
{
    Filled = filled && !IsLink();
}

void TShape::SetChanged(bool changed)
{
    Changed = changed;
    if (!IsGroup())
        return;
    for (TShape& member : *Members)
        member.SetChanged(changed);
}

void TShape::SetRotateContents(bool rotate)
{
    if (!IsGroup()) {
        RotateContents = rotate;
        return;
    }
    for (TShape& member : *Members)
        member.SetRotateContents(rotate);
}

// Ends a reshaping. A rectangle left with edges 500 and 200 gets 200 and 500 back, in BaseRect as
// well as in Left to Right.
void TShape::NormalizeAfterEdit()
{
    // The others keep their direction in the order of their edges.
    if (!IsLineOrArc() && !IsLink())
        SetRect(BaseRect.Normalized());
    Edited = true;
    SetChanged(true);
}

} // namespace ovk
