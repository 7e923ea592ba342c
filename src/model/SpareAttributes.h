#pragma once

// What every shape record carries although no drawing or editing reads it. It is kept, so that a file loses
// nothing by passing through us, but apart from the shape, which nearly always has the defaults.

#include "model/PropertyValue.h"

#include <array>
#include <memory>
#include <optional>

namespace ovk {

// Slots are known only by their property codes, all of which are below this.
constexpr int kSlotLimit = 171;

// In the order and the widths of the record.
struct TSpareBlock {
    std::array<int, 7> Numbers1{};
    std::array<BYTE, 4> Bytes1{};
    std::array<int, 6> Numbers2{};
    BYTE Byte2 = 0;
    std::array<int, 20> Numbers3{};
    std::array<BYTE, 3> Bytes3{};

    friend bool operator==(const TSpareBlock&, const TSpareBlock&) = default;
};

// All that can be compared, which is all but the pictures.
struct TSpareValues {
    TSpareValues();

    std::array<int, kSlotLimit> Slots{}; // by code
    std::string Slot43;
    std::string Slot71;

    BYTE Spare1 = 0;
    int Spare2 = 0;
    BYTE Spare3 = 0;
    BYTE Spare4 = 0;
    BYTE Spare5 = 0;
    std::string SpareText1;
    std::string SpareText2;
    std::string SpareText3;
    TPointList SparePoints1;
    TPointList SparePoints2;
    TLongList SpareLongs;
    TSpareBlock SpareBlock;

    friend bool operator==(const TSpareValues&, const TSpareValues&) = default;
};

struct TSpareAttributes : TSpareValues {
    TPictureValue Slot42;
    TPictureValue Slot90;
};

// How a shape holds them: null stands for the defaults.
using TSharedSpare = std::shared_ptr<const TSpareAttributes>;

const TSpareAttributes& SpareOrDefaults(const TSharedSpare& spare);
TSharedSpare ShareSpare(TSpareAttributes spare);

// Nothing, and false, when the code names no slot.
std::optional<TPropertyValue> GetSpareSlot(const TSharedSpare& spare, Prop code);
bool SetSpareSlot(TSharedSpare& spare, Prop code, const TPropertyValue& value);

// What a copy of the shape receives: no pictures, and nothing that its code would not accept.
TSharedSpare SpareForCopy(const TSharedSpare& spare, bool isFreeform);

} // namespace ovk
