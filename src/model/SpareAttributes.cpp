/*
 * Holds the rules for attributes that a shape carries but does not use, and shares them between
 * shapes. A table gives each numeric slot its default and accepted range; reading, writing and
 * copying all look codes up there. Blocks are immutable once shared: a change copies the block,
 * edits the copy and hands it to ShareSpare, which turns a block of pure defaults back into null.
 */
#include "model/SpareAttributes.h"

#include "model/Range.h"

#include <algorithm>

namespace ovk {
namespace {

// Consecutive slots that are alike.
struct SlotRun {
    // Both ends belong to the run: {19, 22} covers four slots.
    TRange Codes;
    int Default = 0;
    TRange Accepted = kAnyValue;
};

// clang-format off
constexpr SlotRun kNumberSlots[] = {
    {{7, 8}},
    {{9, 9},     2,   Between(1, 5)},
    {{10, 10},   0,   Between(0, 3)},
    {{11, 11},   0,   Between(0, 1)},
    {{12, 12}},
    {{19, 22},   100, AtLeast(0)},
    {{24, 24}},
    {{26, 30}},
    {{31, 34},   100, AtLeast(0)},
    {{35, 35},   0,   Between(0, 4)},
    {{36, 36},   0,   Between(0, 6)},
    {{37, 37},   0,   Between(0, 4)},
    {{38, 41}},
    {{44, 44}},
    {{45, 45},   0xFFFFFF},
    {{46, 50}},
    {{51, 54},   0,   AtLeast(0)},
    {{56, 64}},
    {{67, 67},   0xFFFF},
    {{69, 69},   0xFFFF},
    {{72, 72}},
    {{73, 74},   0,   AtLeast(0)},
    {{76, 80}},
    {{82, 85}},
    {{88, 88}},
    {{91, 91}},
    {{92, 93},   0,   AtLeast(0)},
    {{105, 106}},
    {{109, 110}, 200},
    {{111, 112}, kFixedOne},
    {{113, 119}},
    {{121, 121}, 1,   Between(1, 4)},
    {{122, 122}},
    {{123, 123}, 1,   Between(1, 5)},
    {{124, 124}, 0,   Between(0, 3)},
    {{125, 131}},
    {{146, 149}},
    {{153, 153}},
    {{155, 155}, 1},
    {{156, 158}},
    {{159, 161}, 1},
    {{165, 166}},
    {{168, 168}, 0,   Between(0, 5)},
    {{169, 170}, 1},
};
// clang-format on

template <class Visit>
void ForEachNumberSlot(Visit visit)
{
    for (const SlotRun& run : kNumberSlots) {
        for (int code = run.Codes.Min; code <= run.Codes.Max; ++code)
            visit(code, run);
    }
}

const SlotRun* FindNumberSlot(int code)
{
    const auto run = std::ranges::find_if(kNumberSlots, [code](const SlotRun& r) { return r.Codes.Contains(code); });
    return run == std::end(kNumberSlots) ? nullptr : run;
}

auto FindTextSlot(int code)
{
    // A pointer to member lets the same lookup serve reading from a shared block and writing to a
    // copy.
    return code == 43 ? &TSpareValues::Slot43 : code == 71 ? &TSpareValues::Slot71 : nullptr;
}

auto FindPictureSlot(int code)
{
    return code == 42 ? &TSpareAttributes::Slot42 : code == 90 ? &TSpareAttributes::Slot90 : nullptr;
}

// The answer depends on the block as it stands: with slot 9 at 2, slot 10 takes 0 to 3; with slot
// 9 at 1 it takes nothing, not even its own default.
bool Accepts(const TSpareValues& spare, const SlotRun& run, int code, int value)
{
    // The one slot that depends on another.
    if (code == 10 && spare.Slots[9] != 2 && spare.Slots[9] != 4)
        return false;
    return run.Accepted.Contains(value);
}

} // namespace

TSpareValues::TSpareValues()
{
    // Slots that no run covers keep the 0 from their initializer.
    ForEachNumberSlot([this](int code, const SlotRun& run) { Slots[code] = run.Default; });
}

const TSpareAttributes& SpareOrDefaults(const TSharedSpare& spare)
{
    static const TSpareAttributes defaults;
    return spare ? *spare : defaults;
}

TSharedSpare ShareSpare(TSpareAttributes spare)
{
    constexpr auto kNoPicture = TPictureValue::Kind::None;
    // The comparison covers TSpareValues only. Without the two picture tests, a block that differs
    // just by a picture would pass for the defaults and lose it.
    if (spare == SpareOrDefaults(nullptr) && spare.Slot42.GetKind() == kNoPicture &&
        spare.Slot90.GetKind() == kNoPicture)
        return nullptr;
    return std::make_shared<const TSpareAttributes>(std::move(spare));
}

std::optional<TPropertyValue> GetSpareSlot(const TSharedSpare& spare, Prop code)
{
    const TSpareAttributes& values = SpareOrDefaults(spare);
    const int slot = static_cast<int>(code);
    if (FindNumberSlot(slot))
        return values.Slots[slot];
    if (const auto text = FindTextSlot(slot))
        return values.*text;
    if (const auto picture = FindPictureSlot(slot))
        return values.*picture;
    return std::nullopt;
}

bool SetSpareSlot(TSharedSpare& spare, Prop code, const TPropertyValue& value)
{
    // Other shapes may hold the same block, so a copy is edited and only the caller's pointer is
    // replaced.
    TSpareAttributes values = SpareOrDefaults(spare);
    const int slot = static_cast<int>(code);
    if (const SlotRun* run = FindNumberSlot(slot)) {
        // A refused value leaves the slot as it was, and the result is still true: it tells that
        // the code names a slot, not that the value was taken.
        if (Accepts(values, *run, slot, value.Number()))
            values.Slots[slot] = value.Number();
    } else if (const auto text = FindTextSlot(slot)) {
        values.*text = value.Text();
    } else if (const auto picture = FindPictureSlot(slot)) {
        values.*picture = value.As<TPictureValue>();
    } else {
        return false;
    }
    spare = ShareSpare(std::move(values));
    return true;
}

TSharedSpare SpareForCopy(const TSharedSpare& spare, bool isFreeform)
{
    if (!spare)
        return nullptr;

    // Copies the base part alone and leaves both pictures empty.
    TSpareAttributes copy{*spare, {}, {}};
    // The table ascends by code, so slot 9 is repaired before slot 10 is judged by it. With 7 in
    // slot 9 and 3 in slot 10, slot 9 falls back to 2 and the 3 stays; with 1 in slot 9, the 3
    // becomes 0.
    ForEachNumberSlot([&copy](int code, const SlotRun& run) {
        if (!Accepts(copy, run, code, copy.Slots[code]))
            copy.Slots[code] = run.Default;
    });
    // The only value of the block that has a range.
    if (int& value = copy.SpareBlock.Numbers3[3]; !Between(0, 2).Contains(value))
        value = 0;
    if (!isFreeform)
        copy.SparePoints2.clear();
    return ShareSpare(std::move(copy));
}

} // namespace ovk
