/*
 * Checks that a list of shapes survives its binary form. Records are built field by field and read
 * through an Archive into a TShapeList, then the list is written again and compared with a record
 * byte by byte. Load, Store, ExpectStoredAs and FailureOf carry out those steps, so that a test
 * can simply state a record and what should become of it. Serialize works in both directions: an
 * Archive made from bytes reads, a default one writes. Shape IDs come from a counter that outlives
 * a list, so the tests compare IDs with each other instead of with fixed numbers.
 */
#include "model/Shape.h"

#include "platform/Archive.h"
#include "support/FakeHost.h"
#include "support/Printers.h"
#include "support/Records.h"

#include <gtest/gtest.h>

#include <numeric>

namespace ovk::test {
namespace {

using Cause = ArchiveError::Cause;

// The layouts that the version tests run through, oldest first. A new shape is stored in the last
// one.
constexpr int kVersions[] = {0x10002, 0x20000, 0x20001, 0x30000};

TShapeList Load(const Bytes& bytes, const TShapeHost* document = nullptr)
{
    Archive ar(bytes);
    TShapeList list;
    list.Serialize(ar, document);
    // Bytes left over would mean that a field was skipped or read too short, even if the values
    // checked later came out right.
    EXPECT_EQ(ar.Remaining(), 0u);
    return list;
}

TShapeList Load(const ShapeRecord& record)
{
    return Load(ShapeListRecord({record}));
}

Bytes Store(TShapeList& list)
{
    Archive ar;
    list.Serialize(ar);
    return ar.Stored();
}

// Instance IDs are new after loading, so the record is given the one that the shape has.
void ExpectStoredAs(TShapeList& list, ShapeRecord record)
{
    const Bytes stored = Store(list);
    // Only the ID of the first shape is filled in here. For a group, the caller has to set the IDs
    // of the members beforehand.
    const Bytes expected = ShapeListRecord({record.Set("ID", list.At(1)->ID)});
    // Compared as a bool so that a failure names the offset of the first difference. If one side
    // is just the beginning of the other, that offset is the shorter length.
    EXPECT_TRUE(stored == expected) << "differs from byte "
                                    << std::ranges::mismatch(stored, expected).in1 - stored.begin();
}

// Also checks that a failure leaves the list as it was.
std::optional<Cause> FailureOf(ByteView bytes)
{
    TShapeList list(std::make_unique<TShape>(77, ovkRectangle, Rect()));
    try {
        Archive ar(bytes);
        list.Serialize(ar);
        // A load that succeeds gives an empty result, which equals no Cause and so fails the
        // caller's comparison.
        return std::nullopt;
    } catch (const ArchiveError& error) {
        // New shapes may take the place of the old ones only once everything has been read.
        // Otherwise a failure halfway would lose the shape with key 77.
        EXPECT_EQ(list.GetKeyList(), TIDList{77});
        return error.GetCause();
    }
}

TShapeList NewShape(ovkShapeType type = ovkRectangle)
{
    return TShapeList(std::make_unique<TShape>(1, type, Rect(10, 20, 310, 220)));
}

// Wraps one shape in the given number of groups, from the inside out. Keys rise outwards:
// NestedGroups(2) is key 3 around key 2 around key 1.
ShapeRecord NestedGroups(int depth)
{
    ShapeRecord record;
    for (int level = 1; level <= depth; ++level)
        record = ShapeRecord(level + 1).SetMembers({record});
    return record;
}

TEST(ShapeRecord, ANewRectangleIsStoredByteForByte)
{
    TShapeList list = NewShape();
    const Bytes stored = Store(list);
    // Spelled out by hand to tie the record builder, which the last check relies on, to literal
    // bytes. The count of shapes comes first, then the version, then the rectangle with its
    // bottom, 220, before its right, 310.
    const Bytes start = ByteWriter().Dwords({1, 0x30000, 10, 20, 220, 310, 1, 1}).Byte(0).Dwords({0, 0, 2});
    EXPECT_TRUE(std::equal(start.begin(), start.end(), stored.begin()));
    EXPECT_EQ(stored, ShapeListRecord({ShapeRecord()}));
}

TEST(ShapeRecord, AStringsLengthTakesOneThreeOrSevenBytes)
{
    // Up to 254 the length is a single byte. 0xFF announces a word, and a word of 0xFFFF announces
    // a dword: 255 is FF, FF 00, and 70000, which is 0x11170, is FF, FF FF, 70 11 01 00. 65534
    // would fit in a word but already takes the long form, so 65533 is the last length with three
    // bytes.
    const struct {
        std::size_t Length;
        Bytes Prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& [length, prefix] : cases) {
        SCOPED_TRACE(length);
        std::string text(length, 't');
        Archive out;
        out& text;
        const Bytes& stored = out.Stored();
        // Has to stop the test on failure, because the next line reads as many stored bytes as the
        // prefix has.
        ASSERT_EQ(stored.size(), prefix.size() + length);
        EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), stored.begin()));

        Archive in(stored);
        std::string loaded;
        in& loaded;
        EXPECT_EQ(loaded, text);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

// Setting the code changes that field alone, and loading the field gives the code that value.
void ExpectCodeIsField(int code, const std::string& field, const auto& value)
{
    SCOPED_TRACE(field);
    const auto isValue = [&](const TShapeList& list) {
        return list.At(1)->GetProperty(Prop{code}).value().As<std::decay_t<decltype(value)>>() == value;
    };
    TShapeList list = NewShape(ovkLine);
    // The expected record has a shadow in every case. Code 120 is the shadow itself, so there it
    // must start switched off, or setting it would change nothing.
    list.At(1)->HasShadow = code != 120;
    // If the shape had the value from the start, a code that reaches no field at all would pass.
    ASSERT_FALSE(isValue(list));
    ASSERT_TRUE(list.At(1)->SetProperty(Prop{code}, value));

    // The tested field is set last, so that for code 17 its value 2 replaces the 20 of a line.
    const ShapeRecord record = ShapeRecord().Set("Type", 20).Set("HasShadow", 1).Set(field, value);
    ExpectStoredAs(list, record);
    EXPECT_TRUE(isValue(Load(record)));
}

TEST(ShapeRecord, EveryAttributeHasItsCodeAndItsPlace)
{
    using Fields = std::initializer_list<std::pair<int, const char*>>;
    // clang-format off
    const Fields numbers = {
        {17, "Type"}, {55, "DimensionOrientation"}, {65, "FillType"}, {66, "FillColor"}, {68, "FillBackColor"},
        {75, "GradientAngle"}, {87, "LineColor"}, {89, "LineType"}, {94, "LineWidth"}, {95, "LineStyle"},
        {96, "LineDash"}, {97, "StartArrow"}, {98, "EndArrow"}, {99, "StartArrowWidth"}, {100, "EndArrowWidth"},
        {101, "StartArrowLength"}, {182, "EndArrowLength"}, {103, "ShadowType"}, {104, "ShadowColor"},
        {107, "ShadowOffsetX"}, {108, "ShadowOffsetY"}, {133, "PolygonType"}, {141, "LensType"}, {142, "LensPercent"},
        {143, "LensExtra"}, {144, "LensColor"}, {145, "LensBackColor"}, {152, "FontSize"}, {861, "Pattern"},
        {862, "Texture"}, {868, "OutlineColor"}, {870, "DataInt"}, {1201, "ShadowLensType"},
        {1202, "ShadowLensPercent"}, {1203, "ShadowLensExtra"}, {1204, "ShadowLensColor"},
        {1205, "ShadowLensBackColor"}};
    // Flags are split by the value they start with, because the helper insists on a change: these
    // are set to 1, those of the next table to 0.
    const Fields flagsOff = {
        {15, "FlipV"}, {23, "LockRotation"}, {25, "LockSelection"}, {120, "HasShadow"}, {150, "HasLens"},
        {162, "Bold"}, {163, "Italic"}, {164, "Underline"}, {167, "Strikethrough"}, {171, "Hidden"},
        {173, "IsHyperlink"}, {866, "IsTextOutline"}, {1206, "ShadowHasLens"}};
    const Fields flagsOn = {
        {86, "Filled"}, {102, "HasLine"}, {177, "ShowHandCursor"}, {184, "LinkRouting"}, {855, "RotateGradient"},
        {18802, "AntiAliasing"}};
    // Codes 13 and 179 lead to the same field, so it appears twice.
    const Fields texts = {
        {13, "RTFText"}, {179, "RTFText"}, {18, "Name"}, {43, "Slot43"}, {71, "Slot71"}, {151, "PlainText"},
        {154, "FontName"}, {172, "HyperlinkAddress"}, {174, "HyperlinkExtraInfo"}, {188, "DashPattern"},
        {867, "OutlineText"}, {869, "DataString"}, {12534, "HyperlinkAlt"}};
    // clang-format on

    for (const auto& [fields, value] : {std::pair(numbers, 2), {flagsOff, 1}, {flagsOn, 0}}) {
        for (const auto& [code, field] : fields)
            ExpectCodeIsField(code, field, value);
    }
    // 255 characters is the shortest text whose length takes three bytes, so the fields behind it
    // are also checked after a longer prefix.
    for (const auto& [code, field] : texts)
        ExpectCodeIsField(code, field, std::string(255, 't'));

    const ShapeRecord record;
    for (int code = 1; code <= 170; ++code) {
        const std::string slot = "Slot" + std::to_string(code);
        // The record decides which slots exist. Codes 43 and 71 hold text and had their turn
        // above.
        if (record.Has(slot) && code != 42 && code != 43 && code != 71 && code != 90)
            ExpectCodeIsField(code, slot, code == 11 ? 1 : 3);
    }
}

TEST(ShapeRecord, EveryVersionIsWrittenBackAsItWasRead)
{
    Bytes block(140);
    std::iota(block.begin(), block.end(), std::uint8_t{1});
    // Together with the next line this makes bytes 69 to 72 a little-endian dword of 2. The
    // counting bytes would give 0x49484746 there, and a further test expects even a 3 in that
    // place to be dropped.
    std::fill_n(block.begin() + 70, 3, 0);
    block[69] = 2;

    for (const int version : kVersions) {
        SCOPED_TRACE(version);
        ShapeRecord record(1, version);
        // The angle sits in the high word, so 30 << 16 is read as 30. Type 0 can keep the vertices
        // set below, which a rectangle would lose.
        record.Set("Type", 0).Set("Rotation", 30 << 16).Set("FlipH", 1).Set("TextOffset", -7).Set("IsMember", 1);
        record.Set("Spare1", 11).Set("Spare2", 12).Set("Spare3", 13).Set("Spare4", 14).Set("Spare5", 15);
        record.Set("SpareText1", "a").Set("SpareText2", "bb").Set("SpareText3", "ccc").Set("SpareBlock", block);
        // Lists begin with their count: {2, 8, 9} is two longs, {1, 2, 3} is the one point (2, 3).
        record.Set("ShapeSpare1", 16).Set("ShapeSpare2", 17).Set("SpareLongs", ByteWriter().Dwords({2, 8, 9}));
        record.Set("SparePoints1", ByteWriter().Dwords({1, 2, 3})).Set("SparePoints2", ByteWriter().Dwords({1, 4, 5}));
        record.Set("Vertices", ByteWriter().Dwords({2, 0, 1, 65536, 65535}));
        // The layouts differ in their fields. The oldest repeats the angle as a plain 30, and the
        // later ones have a point type for each of the two vertices: 6 is PT_MOVETO and 2 is
        // PT_LINETO.
        if (version == 0x10002)
            record.Set("RepeatedAngle", 30);
        else
            record.Set("RTFText", "rich").Set("LinkSpare", 0).Set("PointTypes", ByteWriter().Dword(2).Byte(6).Byte(2));
        if (version == 0x30000)
            record.Set("RotateContents", 0).Set("HotSpot", 1);

        TShapeList list = Load(record);
        const TShape& shape = *list.At(1);
        EXPECT_EQ(shape.GetAngle(), 30);
        EXPECT_EQ(shape.TextOffset, -7);
        EXPECT_EQ(shape.Vertices, (TPointList{{0, 1}, {65536, 65535}}));
        EXPECT_EQ(shape.DashPattern, "11110000");
        // Only a 0x30000 record is given these two fields. Shapes from older records must come up
        // with the defaults, true here and false for HotSpot.
        EXPECT_EQ(shape.RotateContents, version != 0x30000);
        EXPECT_EQ(shape.HotSpot, version == 0x30000);
        ExpectStoredAs(list, record);
    }
}

TEST(ShapeRecord, AnOldVersionGivesWayWhenItWouldLoseAValue)
{
    // A value must differ from the default to raise the version, so ShowHandCursor and
    // AntiAliasing, which start switched on, are set to false.
    const struct {
        Prop Code;
        TPropertyValue Value;
        int OldestThatHoldsIt;
    } cases[] = {
        {Prop::FillColor, 5, 0x10002},
        {Prop::RTFText, "rich", 0x20000},
        {Prop::IsHyperlink, true, 0x20000},
        {Prop::HyperlinkAddress, "page.html", 0x20000},
        {Prop::ShowHandCursor, false, 0x20000},
        {Prop::LinkRouting, ovkDirectLink, 0x20000},
        {Prop::ConvertToFreeform, 0, 0x20000},
        {Prop::DashPattern, "1010", 0x30000},
        {Prop::Texture, 3, 0x30000},
        {Prop::DataString, "data", 0x30000},
        {Prop::DataInt, 1, 0x30000},
        {Prop::AntiAliasing, false, 0x30000},
        {Prop::HyperlinkAlt, "alt", 0x30000},
        {Prop::OutlineText, "round", 0x30000},
    };
    for (const int version : kVersions) {
        for (const auto& change : cases) {
            TShapeList list = Load(ShapeRecord(1, version));
            list.At(1)->SetProperty(change.Code, change.Value);
            // A version that is too old gives way to 0x30000, not to the oldest one that would do:
            // RTFText set on a 0x10002 shape yields 0x30000, although 0x20000 can hold it.
            EXPECT_EQ(Load(Store(list)).At(1)->Version, version >= change.OldestThatHoldsIt ? version : 0x30000)
                << static_cast<int>(change.Code) << " in " << std::hex << version;
        }
    }

    TShapeList list = Load(ShapeRecord(1, 0x10002));
    list.At(1)->SetProperty(Prop::DataString, "data");
    // The tracker inside the shape has a version of its own. It stays at 0x10002 with its 20
    // further bytes while the shape around it moves to 0x30000.
    ExpectStoredAs(list, ShapeRecord().Set("DataString", "data").Set("Tracker", ByteWriter().Dword(0x10002).Zeros(20)));
}

TEST(ShapeRecord, AGroupRequiresWhatItsMembersRequire)
{
    const TShapeList list = Load(ShapeRecord(2, 0x20000).SetMembers({ShapeRecord(1, 0x10002)}));
    EXPECT_EQ(list.At(1)->GetRequiredVersion(), 0x20000);
    // Written straight into the member, so nothing informs the group. The required version has to
    // be worked out from the members on each call.
    list.At(1)->Members->At(1)->DataInt = 1;
    EXPECT_EQ(list.At(1)->GetRequiredVersion(), 0x30000);
}

TEST(ShapeRecord, LoadingReplacesSortsStablyAndRenumbers)
{
    // Keys 4 and 3 share ZOrder 2 and keep their stored order, followed by key 1 with 5 and key 2
    // with 9. Positions then replace the stored values, so key 2 ends up with 4.
    const Bytes bytes = ShapeListRecord({ShapeRecord(1).Set("ZOrder", 5), ShapeRecord(4).Set("ZOrder", 2),
                                         ShapeRecord(3).Set("ZOrder", 2), ShapeRecord(2).Set("ZOrder", 9)});
    TShapeList list = NewShape();
    // Asked before loading so that a position remembered from the old contents would show: key 1
    // has to move from 1 to 3.
    EXPECT_EQ(list.IndexOfKey(1), 1);
    Archive ar(bytes);
    list.Serialize(ar);
    EXPECT_EQ(list.GetKeyList(), (TIDList{4, 3, 1, 2}));
    EXPECT_EQ(list.IndexOfKey(1), 3);
    EXPECT_EQ(list.At(4)->ZOrder, 4);
}

TEST(ShapeRecord, AGroupHoldsItsMembersAsWholeRecords)
{
    ShapeRecord first(5);
    ShapeRecord second(6, 0x10002);
    // Key 6 comes first in the bytes, but loading must put key 5 in front of it.
    TShapeList list = Load(ShapeRecord().SetMembers({second, first}));
    const TShapeList& members = *list.At(1)->Members;
    EXPECT_EQ(members.At(2)->Parent, list.At(1));

    // The members' IDs are new as well and are set here. Key 6 is expected to keep version 0x10002
    // inside a group of a newer version.
    first.Set("IsMember", 1).Set("ZOrder", 1).Set("ID", members.At(1)->ID);
    second.Set("IsMember", 1).Set("ZOrder", 2).Set("ID", members.At(2)->ID);
    ExpectStoredAs(list, ShapeRecord().SetMembers({first, second}));
}

TEST(ShapeRecord, EndsBelongToTheDocumentBeingRead)
{
    FakeHost host;
    ShapeRecord record(9);
    // Loading numbers the shapes from 1, so with another ZOrder the record could not come back
    // unchanged.
    record.Set("ZOrder", 1).Set("Type", 0).Set("LinkFlag", 1);
    // Both targets come before both positions: the source is attached to 3, 4, the pair of -1
    // means a loose destination, and the last pair is where that destination lies.
    record.Set("LinkEnds", ByteWriter().Dwords({3, 4, -1, -1, 10, 20, 30, 40}));
    TShapeList list = Load(ShapeListRecord({record}), &host);

    const TShape& link = *list.At(1);
    EXPECT_EQ(link.SourceEnd->Target, (TPortRef{3, 4}));
    EXPECT_EQ(link.SourceEnd->Document, &host);
    EXPECT_FALSE(link.DestinationEnd->IsAttached());
    EXPECT_EQ(link.DestinationEnd->Position, (Point{30, 40}));
    EXPECT_EQ(link.DestinationEnd->OwnerKey, 9);
    ExpectStoredAs(list, record);
}

TEST(ShapeRecord, WhatIsOutOfRangeOrAtOddsWithTheTypeIsDropped)
{
    ShapeRecord record;
    record.Set("Slot9", 7).Set("Slot19", -1).Set("FillType", 8).Set("LineWidth", -1).Set("EndArrowLength", 3);
    record.Set("Pattern", 60).Set("Texture", 0).Set("Reserved2", "x").Set("Reserved4", 1);
    // 69 + 4 + 67 bytes keep the block at its 140 and put a 3 into the dword at byte 69, where 2
    // is still accepted.
    record.Set("SpareBlock", ByteWriter().Zeros(69).Dword(3).Zeros(67));
    record.Set("Vertices", ByteWriter().Dwords({1, 2, 3})).Set("SparePoints2", ByteWriter().Dwords({1, 2, 3}));
    // A negative count is taken as an empty list, whereas a huge one is an error. The members are
    // set without SetMembers, so the type remains a rectangle, which cannot have any.
    record.Set("SpareLongs", -5).Set("LinkFlag", 1).Set("Members", ShapeListRecord({ShapeRecord(2)}));

    TShapeList list = Load(record);
    EXPECT_EQ(list.At(1)->Members, nullptr);
    EXPECT_EQ(list.At(1)->Spare, nullptr);
    ExpectStoredAs(list, ShapeRecord());
}

TEST(ShapeRecord, ACutRecordEndsAsEndOfFile)
{
    // The two records differ in version, so the cuts go through both layouts. The count takes four
    // bytes. At size 6 two bytes follow it, just enough for a count of two to be believed.
    const Bytes bytes = ShapeListRecord({ShapeRecord(1, 0x10002), ShapeRecord(2)});
    // Up to there, it is the count of two that the bytes left cannot hold.
    for (std::size_t size = 6; size < bytes.size(); ++size)
        ASSERT_EQ(FailureOf(ByteView(bytes).first(size)), Cause::EndOfFile) << size;
}

TEST(ShapeRecord, CountsAndIDsThatCannotBeAreInvalid)
{
    for (const char* field : {"Vertices", "SparePoints1", "SpareLongs", "Members", "PointTypes", "IDSlot", "Key"}) {
        // The first record is good, so the failure comes after a shape has been read. Both shapes
        // are rectangles, yet a huge count of vertices or members is refused and not quietly
        // dropped. For a key, the limit is close: the last test still loads INT_MAX - 2.
        const Bytes bytes = ShapeListRecord({ShapeRecord(), ShapeRecord(2).Set(field, INT_MAX - 1)});
        EXPECT_EQ(FailureOf(bytes), Cause::BadFormat) << field;
    }
    // Here the count of the list itself is impossible: it announces INT_MAX shapes and a single
    // record follows.
    EXPECT_EQ(FailureOf(Bytes(ByteWriter().Dword(INT_MAX).Raw(ShapeRecord().ToBytes()))), Cause::BadFormat);
}

TEST(ShapeRecord, GroupsNestAtMostSixtyFourDeep)
{
    // Only groups count towards the depth, not the shape in the middle: 64 groups around it pass,
    // 65 do not.
    EXPECT_EQ(Load(NestedGroups(64)).At(1)->GetGroupDepth(), 64);
    EXPECT_EQ(FailureOf(ShapeListRecord({NestedGroups(65)})), Cause::BadFormat);
}

TEST(ShapeRecord, StoredIDsMoveTheCounterButCannotExhaustIt)
{
    // Earlier tests in the same process may have moved the counter, so the first ID serves as the
    // base for the rest. The loads must stay in this order.
    const int id = Load(ShapeRecord(12)).At(1)->ID;
    EXPECT_EQ(Load(ShapeRecord(12)).At(1)->ID, id + 1);
    EXPECT_EQ(Load(ShapeRecord(id + 100)).At(1)->ID, id + 102);

    // Had the counter followed this key, hardly any IDs would be left. It just goes on from id +
    // 102 to id + 103, while the key itself is kept through storing and loading.
    TShapeList list = Load(ShapeRecord(INT_MAX - 2));
    EXPECT_EQ(list.At(1)->ID, id + 103);
    EXPECT_EQ(Load(Store(list)).At(1)->Key, INT_MAX - 2);
}

} // namespace
} // namespace ovk::test
