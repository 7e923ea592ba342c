/*
 * Recolours bitmaps in place. ColorUnits tells where a bitmap keeps its colours and FilterColors
 * replaces them one by one, so with up to 8 bits per pixel only the colour table changes, and the
 * pixels do not. Filters that treat each channel by itself work out 256 results first and look
 * them up through MapChannels; graying, inverting and blending compute each colour directly.
 * Adding, limiting and blending do nothing when the percentage lies outside 0 to 100.
 */
#include "imaging/LensFilters.h"

#include "imaging/Pixel.h"

#include <cstring>

namespace ovk {
namespace {

constexpr int kMaxLevel = 255;

constexpr bool IsPercentage(int value)
{
    return value >= 0 && value <= 100;
}

// Five bits for each channel, which read as the middle of the levels that they stand for.
COLORREF ReadHighColor(const std::uint8_t* pixel)
{
    // The low byte comes first. Blue has the lowest five bits, then green, then red; a channel of
    // 31 reads as 248 + 3 = 251 and one of 0 as 3.
    const int word = pixel[0] | pixel[1] << 8;
    return RGB((word >> 7 & 0xF8) + 3, (word >> 2 & 0xF8) + 3, (word << 3 & 0xF8) + 3);
}

void WriteHighColor(std::uint8_t* pixel, COLORREF color)
{
    // Cutting the low three bits takes away the 3 that reading added: 251 becomes 248, which is 31
    // again. A colour that a filter leaves alone thus keeps its channels.
    const auto word =
        static_cast<WORD>((GetRValue(color) & 0xF8) << 7 | (GetGValue(color) & 0xF8) << 2 | GetBValue(color) >> 3);
    std::memcpy(pixel, &word, sizeof word);
}

// Where a bitmap keeps its colours: in rows of pixels, or in the one row of its colour table.
struct ColorUnits {
    explicit ColorUnits(const TDibLayout& layout)
        : InTable(layout.BitCount <= 8), Size(InTable ? layout.EntrySize : layout.BitCount / 8U),
          PerRow(InTable ? layout.ColorCount : layout.Width), Rows(InTable ? 1 : layout.Height), RowSize(layout.RowSize)
    {
    }

    // Table entries have three or four bytes, so a size of 2 can only mean 16-bit pixels.
    COLORREF Read(const std::uint8_t* unit) const { return Size == 2 ? ReadHighColor(unit) : ReadPixel(unit); }
    void Write(std::uint8_t* unit, COLORREF color) const
    {
        if (Size == 2)
            WriteHighColor(unit, color);
        else
            WritePixel(unit, color);
    }

    // Equal units mean that an offset leads to the matching colour in both bitmaps, which
    // LensBlend relies on.
    bool operator==(const ColorUnits&) const = default;

    // Has to stay ahead of the sizes and counts below, since members are initialised in the order
    // of their declaration and those read it.
    bool InTable;
    std::size_t Size;
    std::size_t PerRow;
    std::size_t Rows;
    std::size_t RowSize;
};

// Replaces each colour with filter(colour, its offset among the units).
template <class Filter>
void FilterColors(TDib& dib, Filter filter)
{
    const ColorUnits units(dib.GetLayout());
    // Asking for the editable bytes also parts the bitmap from copies that share its block, so
    // this comes before any write.
    std::uint8_t* bytes = (units.InTable ? dib.EditColorTable() : dib.EditBits()).data();
    for (std::size_t row = 0; row < units.Rows; ++row) {
        // Stops ahead of the padding: a 24-bit row of 3 pixels ends at byte 9 of 12.
        const std::size_t end = row * units.RowSize + units.PerRow * units.Size;
        for (std::size_t offset = row * units.RowSize; offset < end; offset += units.Size)
            units.Write(bytes + offset, filter(units.Read(bytes + offset), offset));
    }
}

// The colour whose channels are combine(channel of a, channel of b), cut to eight bits.
template <class Combine>
COLORREF CombineChannels(COLORREF a, COLORREF b, Combine combine)
{
    return RGB(combine(GetRValue(a), GetRValue(b)), combine(GetGValue(a), GetGValue(b)),
               combine(GetBValue(a), GetBValue(b)));
}

// Holds, for each level, combine(level, channel of `color`) in every channel.
template <class Combine>
TColorTable Tabulate(COLORREF color, Combine combine)
{
    TColorTable table{};
    for (int level = 0; level <= kMaxLevel; ++level)
        table[level] = CombineChannels(RGB(level, level, level), color, combine);
    return table;
}

// Sends every channel through the same channel of the table.
void MapChannels(TDib& dib, const TColorTable& table)
{
    // Captures a pointer, so that the lambda does not carry a copy of the whole table. The table
    // outlives the call.
    FilterColors(dib, [entries = table.data()](COLORREF color, std::size_t) {
        return RGB(GetRValue(entries[GetRValue(color)]), GetGValue(entries[GetGValue(color)]),
                   GetBValue(entries[GetBValue(color)]));
    });
}

int Approach(int level, int goal, int percent)
{
    // Goes the given share of the way from level to goal, in 64 bits so that a large percentage
    // cannot overflow. From 100 towards 255 at 50 percent, 155 * 50 / 100 is 77 and the result
    // 177.
    return Saturate(level + std::int64_t{goal - level} * percent / 100);
}

void LensGrayscale(TDib& dib)
{
    FilterColors(dib, [](COLORREF color, std::size_t) {
        // The weights add up to one, so gray stays within a byte. Pure red gives 76.
        const auto gray = static_cast<int>(0.11 * GetBValue(color) + 0.59 * GetGValue(color) + 0.3 * GetRValue(color));
        return RGB(gray, gray, gray);
    });
}

} // namespace

TColorTable BuildRampTable(COLORREF from, COLORREF to)
{
    // Level 0 gives exactly the first colour and level 255 exactly the last. Between channels of
    // 100 and 200, level 128 gives 100 + 50 = 150.
    TColorTable table{};
    for (int i = 0; i <= kMaxLevel; ++i)
        table[i] =
            CombineChannels(from, to, [i](int first, int last) { return first + i * (last - first) / kMaxLevel; });
    return table;
}

// From white through blue, violet, orange and yellow to white again.
TColorTable BuildHeatMapTable()
{
    TColorTable table{};
    for (int i = 0; i <= kMaxLevel; ++i) {
        // Each channel falls to its lowest value and climbs again: red is 24 at level 40, green 16
        // at 112 and blue 0 at 208.
        const int red = i <= 40 ? 24 + 231 * (40 - i) / 40 : 24 + 231 * (i - 40) / 152;
        const int green = i <= 112 ? 16 + 239 * (112 - i) / 112 : 16 + 239 * (i - 112) / 120;
        const int blue = i <= 208 ? 255 - 255 * (i - 40) / 168 : 255 * (i - 208) / 47;
        // The slopes run past 255 near the ends, red to 350 at level 255 for one, and RGB would
        // keep only the low byte.
        table[i] = RGB(std::min(red, kMaxLevel), std::min(green, kMaxLevel), std::min(blue, kMaxLevel));
    }
    return table;
}

void LensBrighten(TDib& dib, int percent)
{
    // From zero up, levels move towards white; below zero they shrink towards black, so -40 turns
    // 200 into 120.
    MapChannels(dib, Tabulate(kWhite, [percent](int level, int white) {
                    return percent >= 0 ? Approach(level, white, percent)
                                        : Saturate(std::int64_t{level} * (percent + 100) / 100);
                }));
}

void LensAddColor(TDib& dib, int percent, COLORREF color)
{
    // The goal is never below the level, so channels already above the colour's stay as they are.
    // At 50 percent with a floor of 200, 50 becomes 125 and 220 stays.
    const auto raise = [percent](int level, int floor) { return Approach(level, std::max(level, floor), percent); };
    if (IsPercentage(percent))
        MapChannels(dib, Tabulate(color, raise));
}

void LensLimitColor(TDib& dib, int percent, COLORREF color)
{
    // The mirror of adding: only channels above the limit move. At 50 percent with a limit of 200,
    // 220 becomes 210.
    const auto lower = [percent](int level, int limit) { return Approach(level, std::min(level, limit), percent); };
    if (IsPercentage(percent))
        MapChannels(dib, Tabulate(color, lower));
}

void LensGrayPalette(TDib& dib, const TColorTable& table)
{
    // Once the three channels are equal, MapChannels takes all of them from one entry, so each
    // gray becomes that entry's colour.
    LensGrayscale(dib);
    MapChannels(dib, table);
}

void LensTintedGrayscale(TDib& dib, COLORREF color)
{
    // Black takes on the colour, and lighter grays fade from it to white.
    LensGrayPalette(dib, BuildRampTable(color, kWhite));
}

void LensInvert(TDib& dib)
{
    // Flips every bit of the three channels, which turns a level into 255 minus itself.
    FilterColors(dib, [](COLORREF color, std::size_t) { return color ^ kWhite; });
}

void LensBlend(const TDib& first, TDib& second, int weight)
{
    const TDibLayout& layout = first.GetLayout();
    const ColorUnits units(layout);
    if (!IsPercentage(weight) || units != ColorUnits(second.GetLayout()))
        return;
    // Points into the first bitmap's block. If the second shares it, FilterColors gives the second
    // its own copy before writing, so the colours read here do not change.
    const std::uint8_t* others = first.GetPackedDib().data() + (units.InTable ? layout.TableOffset : layout.BitsOffset);
    // Weight 0 gives the first bitmap's colours and 100 keeps the second's. At 25, levels 200 and
    // 100 give 150 + 25 = 175.
    const auto mix = [weight](int other, int own) { return other * (100 - weight) / 100 + own * weight / 100; };
    FilterColors(second, [&](COLORREF color, std::size_t offset) {
        return CombineChannels(units.Read(others + offset), color, mix);
    });
}

} // namespace ovk
