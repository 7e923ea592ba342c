#pragma once

// Records laid out by hand, sharing nothing with the code that reads and writes them.

#include "platform/Bytes.h"

#include <string>
#include <vector>

namespace ovk::test {

// Appends values as the archive encodes them.
class ByteWriter {
public:
    ByteWriter& Byte(int value);
    ByteWriter& Dword(int value);
    ByteWriter& Dwords(std::initializer_list<int> values);
    ByteWriter& Text(const std::string& text);
    ByteWriter& Zeros(std::size_t count);
    ByteWriter& Raw(const Bytes& bytes);

    operator Bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

Bytes EmptyPictureRecord();

// Whether the bytes hold the text anywhere, as a record holds a string.
bool HoldsText(ByteView bytes, std::string_view text);

// Starts as the record of a new rectangle from (10, 20) to (310, 220), with the key as its ID and z position.
// Fields go by the names of the shape's members, slots as "Slot7"; a name that the version lacks throws.
class ShapeRecord {
public:
    explicit ShapeRecord(int key = 1, int version = 0x30000);

    // In the width that the field has.
    ShapeRecord& Set(const std::string& field, int value);
    ShapeRecord& Set(const std::string& field, const std::string& text);
    // For rectangles, lists and nested records. "LinkEnds" is empty until it is set.
    ShapeRecord& Set(const std::string& field, Bytes bytes);
    // The four edges and every copy of the rectangle.
    ShapeRecord& SetRect(int left, int top, int right, int bottom);
    // Makes it a group.
    ShapeRecord& SetMembers(const std::vector<ShapeRecord>& members);

    bool Has(const std::string& field) const;
    Bytes ToBytes() const;

private:
    struct Field {
        std::string Name;
        Bytes Value;
    };

    void LayOutAttributes(int key, int version);
    void LayOutShape(int key, int version);
    // Each takes several names, set apart by blanks.
    void Add(const std::string& names, const Bytes& value);
    void D(const std::string& names, int value = 0);
    void B(const std::string& names, int value = 0);
    void S(const std::string& names, const std::string& text = "");
    Bytes& Find(const std::string& field);

    std::vector<Field> fields_;
};

Bytes ShapeListRecord(const std::vector<ShapeRecord>& shapes);

} // namespace ovk::test
