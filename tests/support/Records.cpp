/*
 * Builds archive records byte by byte. ByteWriter appends little-endian values, and ShapeRecord
 * keeps a record as an ordered list of named byte strings: its constructor lays the fields out,
 * Set replaces the value of one without moving it, and ToBytes joins them. The version given to
 * the constructor decides which fields exist, and so which names can be set. ShapeListRecord puts
 * a count before whole records, which is also the form that the members of a group take.
 */
#include "support/Records.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace ovk::test {

bool HoldsText(ByteView bytes, std::string_view text)
{
    // Compared as unsigned bytes, since a plain char above 0x7F may be negative. An empty text
    // counts as not held, because its match is an empty range.
    return !std::ranges::search(bytes, text, [](std::uint8_t byte, char character) {
                return byte == static_cast<std::uint8_t>(character);
            }).empty();
}

ByteWriter& ByteWriter::Byte(int value)
{
    // Keeps only the low eight bits, which lets Dword and Text pass shifted values without masking
    // them.
    bytes_.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

ByteWriter& ByteWriter::Dword(int value)
{
    // Lowest byte first: 0x30000 becomes 00 00 03 00, and -1 becomes FF FF FF FF.
    return Byte(value).Byte(value >> 8).Byte(value >> 16).Byte(value >> 24);
}

ByteWriter& ByteWriter::Dwords(std::initializer_list<int> values)
{
    for (const int value : values)
        Dword(value);
    return *this;
}

ByteWriter& ByteWriter::Text(const std::string& text)
{
    // The length takes the shortest of three forms. 254 is the single byte FE, 300 is FF 2C 01,
    // and from 65534 on three bytes FF precede a full dword.
    const int length = static_cast<int>(text.size());
    if (length < 0xFF)
        Byte(length);
    else if (length < 0xFFFE)
        Byte(0xFF).Byte(length).Byte(length >> 8);
    else
        Byte(0xFF).Byte(0xFF).Byte(0xFF).Dword(length);
    return Raw(Bytes(text.begin(), text.end()));
}

ByteWriter& ByteWriter::Zeros(std::size_t count)
{
    return Raw(Bytes(count));
}

ByteWriter& ByteWriter::Raw(const Bytes& bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

Bytes EmptyPictureRecord()
{
    // 16 + 100 + 4 + 24 = 144 bytes.
    return ByteWriter().Dwords({0x30000, -1, 0x30000, 0}).Zeros(100).Dword(0x30000).Zeros(24);
}

ShapeRecord::ShapeRecord(int key, int version)
{
    // The shape's part follows the attributes in the record. SetRect has to come last, since
    // setting a field that is not laid out yet throws.
    LayOutAttributes(key, version);
    LayOutShape(key, version);
    SetRect(10, 20, 310, 220);
}

// A bare number stands for the slot.
void ShapeRecord::LayOutAttributes(int key, int version)
{
    // The order of these calls is the order of the bytes, so moving one shifts what follows. Each
    // name in a list gets a field of its own with the same value: with key 7, "ID ZOrder" adds two
    // dwords of 7.
    D("Version", version), D("Left Top Bottom Right"), D("ID ZOrder", key), B("Spare1");
    D("7 8"), D("9", 2), D("10 11"), B("12"), D("Spare2"), B("Spare3"), S("SpareText1 SpareText2 SpareText3");
    D("Rotation"), B("FlipV FlipH"), D("Type", 1), S("Name", "Shape" + std::to_string(key)), D("19 21 20 22", 100);
    B("Spare4 Spare5 Hidden LockRotation 24 LockSelection 26 27 28 29 30"), D("31 33 32 34", 100), D("35 36 37");

    S("PlainText"), D("168"), D("FontSize", 1440), D("153"), S("FontName", "Times New Roman");
    B("155", 1), B("156 157 158"), B("159 160 169 170 161", 1), B("Bold Italic Underline 165 166 Strikethrough");
    D("TextOffset 38 41 39 40"), S("43"), D("44"), D("45", 0xFFFFFF), D("46 47 48"), B("49 50");
    D("51 52 53 54 DimensionOrientation 56 57 58 59 60 61 62 63 64");

    D("FillType"), D("FillColor", 0xFFFFFF), D("67", 0xFFFF), D("FillBackColor"), D("69", 0xFFFF), S("71");
    D("72 73 74 GradientAngle 76 77 79 78 80 82 83 84 85"), B("Filled RotateGradient", 1);

    D("LineColor 88 LineType 91 92 93 LineWidth LineStyle LineDash StartArrow EndArrow");
    D("StartArrowWidth StartArrowLength EndArrowWidth EndArrowLength", 1), B("HasLine", 1);

    D("ShadowType"), D("ShadowColor", 0x808080), D("105 106"), D("ShadowOffsetX ShadowOffsetY 109 110", 200);
    D("111", 0x10000), D("113 114"), D("112", 0x10000), D("115 116 117 118 119"), B("HasShadow");
    D("ShadowLensType ShadowLensPercent ShadowLensExtra ShadowLensColor"), D("ShadowLensBackColor", 0xFFFFFF);
    B("ShadowHasLens");

    // One field of 28 + 4 + 24 + 1 + 80 + 3 = 140 zero bytes.
    Add("SpareBlock", Bytes(7 * 4 + 4 + 6 * 4 + 1 + 20 * 4 + 3));
    D("121", 1), D("122"), D("123", 1), D("124 125 126"), B("127 128 129 130 131");
    D("LensType LensPercent LensExtra"), D("LensColor", 0xFF0000), D("LensBackColor", 0xFFFF);
    B("146 147"), D("148 149"), B("HasLens");

    if (version > 0x10002)
        S("RTFText");
    D("SparePoints1"), Add("42", EmptyPictureRecord()), D("Vertices SparePoints2 SpareLongs");
    Add("90 FillPicture", EmptyPictureRecord());
}

void ShapeRecord::LayOutShape(int key, int version)
{
    // BaseRect holds no bytes until SetRect gives it 16.
    D("ShapeSpare1"), B("IsMember"), Add("BaseRect", {}), D("PolygonType", 3), D("IDSlot Key", key), D("ShapeSpare2");
    if (version < 0x20000) {
        Add("RepeatedRect", {}), D("RepeatedAngle");
    } else {
        // Members starts as a dword of 0, the same bytes that ShapeListRecord writes for an empty
        // list.
        B("IsHyperlink"), S("HyperlinkAddress HyperlinkExtraInfo"), B("ShowHandCursor", 1), D("Members");
        B("LinkFlag"), B("LinkSpare", 1), D("LinkRouting", 1), Add("LinkEnds", {});
    }
    if (version > 0x20001)
        S("DashPattern", "11110000"), S("Reserved1 Reserved2 Reserved3"), D("Pattern Texture", -1), D("Reserved4");
    if (version >= 0x30000) {
        D("IsTextOutline OutlineColor"), S("OutlineText DataString"), D("DataInt");
        D("AntiAliasing RotateContents", 1), S("HyperlinkAlt"), D("HotSpot");
    }
    // 24 bytes before version 0x20000, and the bare version dword from then on.
    Add("Tracker", ByteWriter().Dword(version).Zeros(version < 0x20000 ? 20 : 0));
    if (version >= 0x20000)
        D("PointTypes");
}

ShapeRecord& ShapeRecord::Set(const std::string& field, int value)
{
    // The present value tells the width: one byte stays one byte, and anything else becomes a
    // dword. Set to a number, BaseRect would therefore shrink from 16 bytes to 4.
    return Set(field, Find(field).size() == 1 ? ByteWriter().Byte(value) : ByteWriter().Dword(value));
}

ShapeRecord& ShapeRecord::Set(const std::string& field, const std::string& text)
{
    return Set(field, ByteWriter().Text(text));
}

ShapeRecord& ShapeRecord::Set(const std::string& field, Bytes bytes)
{
    // The new value may differ in length; the fields behind it simply move along when ToBytes
    // joins them.
    Find(field) = std::move(bytes);
    return *this;
}

ShapeRecord& ShapeRecord::SetRect(int left, int top, int right, int bottom)
{
    Set("Left", left).Set("Top", top).Set("Right", right).Set("Bottom", bottom);
    Set("BaseRect", ByteWriter().Dwords({left, top, right, bottom}));
    // Only versions before 0x20000 repeat the rectangle, and Find would throw for the others.
    return Has("RepeatedRect") ? Set("RepeatedRect", Find("BaseRect")) : *this;
}

ShapeRecord& ShapeRecord::SetMembers(const std::vector<ShapeRecord>& members)
{
    // Throws for versions before 0x20000, which have no Members field.
    return Set("Type", 10300).Set("Members", ShapeListRecord(members));
}

bool ShapeRecord::Has(const std::string& field) const
{
    return std::ranges::count(fields_, field, &Field::Name) != 0;
}

Bytes ShapeRecord::ToBytes() const
{
    ByteWriter bytes;
    for (const Field& field : fields_)
        bytes.Raw(field.Value);
    return bytes;
}

void ShapeRecord::Add(const std::string& names, const Bytes& value)
{
    std::istringstream stream(names);
    // Blanks separate the names, and one that starts with a digit gets a prefix: "7 8" adds Slot7
    // and Slot8.
    for (std::string name; stream >> name;)
        fields_.push_back({std::isdigit(name[0]) ? "Slot" + name : name, value});
}

void ShapeRecord::D(const std::string& names, int value)
{
    Add(names, ByteWriter().Dword(value));
}

void ShapeRecord::B(const std::string& names, int value)
{
    Add(names, ByteWriter().Byte(value));
}

void ShapeRecord::S(const std::string& names, const std::string& text)
{
    Add(names, ByteWriter().Text(text));
}

Bytes& ShapeRecord::Find(const std::string& field)
{
    const auto found = std::ranges::find(fields_, field, &Field::Name);
    if (found == fields_.end())
        throw std::invalid_argument("The record has no field " + field);
    // The reference points into fields_, so it must not be kept across an Add.
    return found->Value;
}

Bytes ShapeListRecord(const std::vector<ShapeRecord>& shapes)
{
    ByteWriter bytes;
    bytes.Dword(static_cast<int>(shapes.size()));
    for (const ShapeRecord& shape : shapes)
        bytes.Raw(shape.ToBytes());
    return bytes;
}

} // namespace ovk::test
