// Shape records and shape list records. One list of fields serves both directions.

#include "model/AttributeRecord.h"
#include "model/InstanceID.h"
#include "model/Range.h"
#include "model/Shape.h"
#include "platform/Archive.h"

#include <algorithm>

namespace ovk {
namespace {

// Each of these functions is one run of fields that a version added to the record.

void HyperlinkFields(Archive& ar, TShapeState& shape)
{
    ar.Fields(shape.IsHyperlink, shape.HyperlinkAddress, shape.HyperlinkExtraInfo, shape.ShowHandCursor);
}

void LinkFields(Archive& ar, TShapeState& shape)
{
    ar.Fields(shape.LinkFlag, shape.LinkSpare, shape.LinkRouting);
}

void StyleFields(Archive& ar, TShapeState& shape)
{
    std::string reservedTexts[3];
    int reserved = 0;
    ar.Fields(shape.DashPattern, reservedTexts[0], reservedTexts[1], reservedTexts[2]);
    ar.Fields(shape.Pattern, shape.Texture, reserved);
}

void ExtraFields(Archive& ar, TShapeState& shape)
{
    ar.WideFlag(shape.IsTextOutline);
    ar.Fields(shape.OutlineColor, shape.OutlineText, shape.DataString, shape.DataInt);
    ar.WideFlag(shape.AntiAliasing);
    ar.WideFlag(shape.RotateContents);
    ar.Fields(shape.HyperlinkAlt);
    ar.WideFlag(shape.HotSpot);
}

using FieldRun = void (*)(Archive&, TShapeState&);

Bytes StoredFields(FieldRun fields, TShapeState shape)
{
    Archive ar;
    fields(ar, shape);
    return ar.Stored();
}

// A layout without the fields gives them their defaults, so only other values need them.
bool Needs(const TShape& shape, FieldRun fields)
{
    return StoredFields(fields, shape) != StoredFields(fields, {});
}

// A shape keeps the version that it was read in for as long as nothing is lost by that.
int VersionToStore(const TShape& shape)
{
    const bool fits =
        shape.Version >= kCurrentVersion || std::max(shape.Version, kVersion1_2) >= shape.GetRequiredVersion();
    return fits ? shape.Version : kCurrentVersion;
}

void IdentityFields(Archive& ar, TShape& shape)
{
    // Where the instance ID once was, the key is stored a second time.
    int id = shape.Key;
    ar.Fields(shape.ShapeSpare1, shape.IsMember, shape.BaseRect, shape.PolygonType, id, shape.Key, shape.ShapeSpare2);
    if (ar.IsLoading()) {
        Archive::Require(id <= kMaxShapeKey && shape.Key <= kMaxShapeKey);
        SkipInstanceID(id);
    }
}

// The first layout repeats the rectangle and the angle. They are written for its readers, and not used.
void RepeatedFields(Archive& ar, const TShape& shape)
{
    Rect rect = shape.BaseRect;
    int angle = shape.GetAngle();
    ar.Fields(rect, angle);
}

void LinkEndFields(Archive& ar, TShape& shape, const TShapeHost* document)
{
    const TLinkEnd freeEnd{.Document = document, .OwnerKey = shape.Key};
    TLinkEnd source = shape.SourceEnd.value_or(freeEnd);
    TLinkEnd destination = shape.DestinationEnd.value_or(freeEnd);
    ar.Fields(source.Target.Key, source.Target.Port, destination.Target.Key, destination.Target.Port);
    ar.Fields(source.Position, destination.Position);
    if (ar.IsLoading()) {
        shape.SourceEnd = source;
        shape.DestinationEnd = destination;
    }
}

// Drops what contradicts the rest of the record.
void MendLoadedShape(TShape& shape)
{
    if (!Between(1, kPatternCount).Contains(shape.Pattern))
        shape.Pattern = kNone;
    if (!Between(1, kTextureCount).Contains(shape.Texture))
        shape.Texture = kNone;
    shape.LinkFlag = shape.IsLink();
}

// `depth` counts the groups around the shapes in question.
void SerializeShape(Archive& ar, TShape& shape, const TShapeHost* document, int depth);

void StoreList(Archive& ar, TShapeList& shapes, int depth)
{
    ar.Count(shapes.GetCount(), 1);
    for (TShape& shape : shapes)
        SerializeShape(ar, shape, nullptr, depth);
}

// The shapes as their records have them, good only for copying.
TShapeList LoadList(Archive& ar, const TShapeHost* document, int depth)
{
    // Nothing is allocated ahead, so the bound can be lenient and leave a file that is merely cut to end as one.
    const std::size_t count = ar.Count(0, 1);
    Archive::Require(count == 0 || depth <= kMaxGroupDepth);

    TShapeList shapes;
    for (std::size_t i = 0; i < count; ++i) {
        TShape& shape = shapes.Append(std::make_unique<TShape>(0, ovkEllipse, Rect()));
        SerializeShape(ar, shape, document, depth);
        MendLoadedShape(shape);
    }
    shapes.SortByZOrder();
    shapes.RenumberZOrder();
    return shapes;
}

// Every record has a member list; only a group's is more than a count of 0.
void MemberFields(Archive& ar, TShape& shape, const TShapeHost* document, int depth)
{
    if (ar.IsStoring()) {
        TShapeList none;
        StoreList(ar, shape.IsGroup() ? *shape.Members : none, depth + 1);
        return;
    }
    TShapeList members = LoadList(ar, document, depth + 1);
    if (members.IsEmpty() || shape.Type != kGroupShape)
        return;
    for (TShape& member : members)
        member.IsMember = true;
    shape.Members = std::make_unique<TShapeList>(std::move(members));
}

void SerializeShape(Archive& ar, TShape& shape, const TShapeHost* document, int depth)
{
    int version = VersionToStore(shape);
    ar.Fields(version);
    if (ar.IsLoading())
        shape.Version = version;

    SerializeAttributes(ar, shape, version);
    IdentityFields(ar, shape);
    if (version < kVersion2_0) {
        RepeatedFields(ar, shape);
    } else {
        HyperlinkFields(ar, shape);
        MemberFields(ar, shape, document, depth);
        LinkFields(ar, shape);
        if (shape.IsLink())
            LinkEndFields(ar, shape, document);
    }
    if (version > kVersion2_1)
        StyleFields(ar, shape);
    if (version >= kVersion3_0)
        ExtraFields(ar, shape);
    shape.Tracker.Serialize(ar);
    if (version >= kVersion2_0)
        ar.Fields(shape.PointTypes);
}

int OwnRequiredVersion(const TShape& shape)
{
    if (Needs(shape, ExtraFields))
        return kVersion3_0;
    if (Needs(shape, StyleFields))
        return kVersion2_1 + 1;
    if (shape.IsGroup() || !shape.RTFText.empty() || !shape.PointTypes.empty() || Needs(shape, HyperlinkFields) ||
        Needs(shape, LinkFields))
        return kVersion2_0;
    return kVersion1_2;
}

} // namespace

int TShape::GetRequiredVersion() const
{
    int version = OwnRequiredVersion(*this);
    if (IsGroup()) {
        for (const TShape& member : *Members)
            version = std::max(version, member.GetRequiredVersion());
    }
    return version;
}

void TShapeList::Serialize(Archive& ar, const TShapeHost* document)
{
    if (ar.IsStoring()) {
        StoreList(ar, *this, 0);
        return;
    }
    // Copying gives the shapes their instance IDs and parents, and their defaults for values out of range.
    shapes_ = LoadList(ar, document, 0).CopyAll().TakeShapes();
    IdentifiersChanged();
}

} // namespace ovk
