/*
 * Compares the counts, offsets and sizes that a metafile record states with the record's real
 * length. IsSafeToPlay wraps the bytes in a Record and puts two questions to it, each a switch on
 * the record type in the first field: whether the object's index fits the handle table, and
 * whether the announced data lies inside the record. The switches choose the fields, and the
 * methods of Record do the arithmetic.
 */
#include "imaging/MetafileRecords.h"

#include "imaging/DibLayout.h"

namespace ovk {
namespace {

// A view of one record's bytes, which must outlive it. Offsets count from the record's start, and
// sums and products are formed in 64 bits, so that 32-bit fields cannot wrap them back into range.
class Record {
public:
    explicit Record(ByteView bytes) : bytes_(bytes) {}

    // A field that the record is too short for reads as a number that nothing fits.
    std::uint64_t At(std::uint64_t offset) const
    {
        return Holds(offset, sizeof(DWORD)) ? *ValueAt<DWORD>(bytes_, static_cast<std::size_t>(offset)) : MAXDWORD;
    }

    bool Holds(std::uint64_t offset, std::uint64_t size) const { return offset + size <= bytes_.size(); }

    // A count and, from `start`, so many elements.
    bool HoldsList(std::size_t countField, std::size_t start, std::size_t elementSize) const
    {
        // If the count itself is cut off, At gives MAXDWORD, and the list then reaches beyond the
        // record whatever its element size.
        return Holds(start, At(countField) * elementSize);
    }

    bool HoldsPoints(std::size_t pointSize) const
    {
        // The count stands at offset 24 and the points start at 28, in the 16-bit records as well.
        // Three POINTL need 28 + 24 = 52 bytes, three POINTS 28 + 12 = 40.
        return HoldsList(offsetof(EMRPOLYLINE, cptl), offsetof(EMRPOLYLINE, aptl), pointSize);
    }

    bool HoldsFigures(std::size_t pointSize) const
    {
        constexpr std::size_t kCounts = offsetof(EMRPOLYPOLYLINE, aPolyCounts);
        const std::uint64_t firstPoint = kCounts + At(offsetof(EMRPOLYPOLYLINE, nPolys)) * sizeof(DWORD);
        const std::uint64_t total = At(offsetof(EMRPOLYPOLYLINE, cptl));
        // This test must precede the loop: it proves that the counts lie inside the record, which
        // also bounds the number of passes. Two figures of 3 and 4 points have their counts at 32
        // and 36 and their points from 40; seven POINTL end at 96.
        if (!Holds(firstPoint, total * pointSize))
            return false;
        std::uint64_t used = 0;
        for (std::uint64_t count = kCounts; count < firstPoint; count += sizeof(DWORD))
            used += At(count);
        // A player takes each figure's points by its own count, so the counts together must not
        // exceed the total that was checked above.
        return used <= total;
    }

    bool HoldsText(std::size_t characterSize) const
    {
        const auto field = [this](std::size_t offset) { return At(offsetof(EMREXTTEXTOUTA, emrtext) + offset); };
        const std::uint64_t length = field(offsetof(EMRTEXT, nChars));
        const std::uint64_t advances = field(offsetof(EMRTEXT, offDx));
        // With ETO_PDY each character has a horizontal and a vertical advance, 8 bytes instead of
        // 4. Five characters with advances at offset 88 then need 128 bytes rather than 108.
        const std::size_t advanceSize = field(offsetof(EMRTEXT, fOptions)) & ETO_PDY ? sizeof(POINTL) : sizeof(LONG);
        return Holds(field(offsetof(EMRTEXT, offString)), length * characterSize) &&
               (advances == 0 || Holds(advances, length * advanceSize));
    }

    bool HoldsRegion(std::size_t start) const
    {
        // The rectangles follow the 32-byte region header, 16 bytes each, so a region of two needs
        // 64 bytes from its start.
        return HoldsList(start + offsetof(RGNDATAHEADER, nCount), start + sizeof(RGNDATAHEADER), sizeof(RECT));
    }

    // From `fields` on stand the offset and size of a bitmap's description, then those of its bits.
    bool HoldsBitmap(std::size_t fields, std::optional<std::uint64_t> rows = {}) const
    {
        const auto field = [&](std::size_t index) { return At(fields + index * sizeof(DWORD)); };
        if (!Holds(field(0), field(1)) || !Holds(field(2), field(3)))
            return false;
        // Raster operations that need no source, such as a pattern fill, carry no bitmap and leave
        // these fields zero.
        if (field(0) == 0 && field(1) == 0)
            return true;
        const auto header = ValueAt<BITMAPINFOHEADER>(bytes_, static_cast<std::size_t>(field(0)));
        if (!header || header->biSize < sizeof *header || header->biSize > field(1) || header->biWidth <= 0)
            return false;
        // Compressed rows have no fixed length, so the size that the header states is compared
        // instead.
        if (header->biCompression != BI_RGB && header->biCompression != BI_BITFIELDS)
            return header->biSizeImage <= field(3);
        // The height is negative in a top-down bitmap, and the minimum of 1 prevents a division by
        // zero. A bitmap of 100 by 50 pixels at 24 bits has rows of 300 bytes: 15000 bytes of data
        // give 300 for each row and pass, 14999 give 299 and fail.
        const std::uint64_t rowCount = std::max<std::uint64_t>(rows.value_or(Abs(header->biHeight)), 1);
        return DibRowSize(header->biWidth, header->biBitCount) <= field(3) / rowCount;
    }

private:
    ByteView bytes_;
};

bool NamesItsObjectSafely(const Record& record, std::uint32_t handleCount)
{
    const auto inTable = [&](std::size_t field) { return record.At(field) < handleCount; };
    const auto inTableOrStock = [&](std::size_t field) {
        // Stock objects are marked by the high bit and are not in the table, so their numbers lie
        // above any ordinary count of handles.
        return inTable(field) || record.At(field) & ENHMETA_STOCK_OBJECT;
    };
    switch (record.At(0)) {
    case EMR_SELECTOBJECT:
    case EMR_SELECTPALETTE:
    case EMR_SETCOLORSPACE:
        return inTableOrStock(sizeof(EMR));
    case EMR_FILLRGN:
    case EMR_FRAMERGN:
        // Both region records have the brush index at the same offset.
        return inTableOrStock(offsetof(EMRFILLRGN, ihBrush));
    case EMR_CREATEPEN:
    case EMR_EXTCREATEPEN:
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_EXTCREATEFONTINDIRECTW:
    case EMR_CREATEPALETTE:
    case EMR_SETPALETTEENTRIES:
    case EMR_RESIZEPALETTE:
    case EMR_CREATECOLORSPACE:
    case EMR_CREATECOLORSPACEW:
    case EMR_DELETECOLORSPACE:
    case EMR_DELETEOBJECT:
        // These records fill, change or free a slot of the table, so a stock object is not
        // accepted here.
        return inTable(sizeof(EMR));
    default:
        return true;
    }
}

bool HoldsItsData(const Record& record)
{
    switch (record.At(0)) {
    case EMR_POLYBEZIER:
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYBEZIERTO:
    case EMR_POLYLINETO:
        return record.HoldsPoints(sizeof(POINTL));
    case EMR_POLYBEZIER16:
    case EMR_POLYGON16:
    case EMR_POLYLINE16:
    case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16:
        return record.HoldsPoints(sizeof(POINTS));
    case EMR_POLYDRAW:
        // Behind the points stands one type byte for each of them, hence the larger element.
        return record.HoldsPoints(sizeof(POINTL) + sizeof(BYTE));
    case EMR_POLYDRAW16:
        return record.HoldsPoints(sizeof(POINTS) + sizeof(BYTE));
    case EMR_POLYPOLYLINE:
    case EMR_POLYPOLYGON:
        return record.HoldsFigures(sizeof(POINTL));
    case EMR_POLYPOLYLINE16:
    case EMR_POLYPOLYGON16:
        return record.HoldsFigures(sizeof(POINTS));
    case EMR_EXTTEXTOUTA:
        return record.HoldsText(sizeof(CHAR));
    case EMR_EXTTEXTOUTW:
        return record.HoldsText(sizeof(WCHAR));
    case EMR_EXTSELECTCLIPRGN:
        // A clip record without region data is valid: it resets the clipping.
        return record.At(offsetof(EMREXTSELECTCLIPRGN, cbRgnData)) == 0 ||
               record.HoldsRegion(offsetof(EMREXTSELECTCLIPRGN, RgnData));
    case EMR_FILLRGN:
        return record.HoldsRegion(offsetof(EMRFILLRGN, RgnData));
    case EMR_FRAMERGN:
        return record.HoldsRegion(offsetof(EMRFRAMERGN, RgnData));
    case EMR_INVERTRGN:
    case EMR_PAINTRGN:
        return record.HoldsRegion(offsetof(EMRPAINTRGN, RgnData));
    case EMR_BITBLT:
    case EMR_STRETCHBLT:
    case EMR_ALPHABLEND:
    case EMR_TRANSPARENTBLT:
        // The four records share one layout up to and including these bitmap fields.
        return record.HoldsBitmap(offsetof(EMRBITBLT, offBmiSrc));
    case EMR_MASKBLT:
        return record.HoldsBitmap(offsetof(EMRMASKBLT, offBmiSrc)) &&
               record.HoldsBitmap(offsetof(EMRMASKBLT, offBmiMask));
    case EMR_PLGBLT:
        return record.HoldsBitmap(offsetof(EMRPLGBLT, offBmiSrc)) &&
               record.HoldsBitmap(offsetof(EMRPLGBLT, offBmiMask));
    case EMR_STRETCHDIBITS:
        return record.HoldsBitmap(offsetof(EMRSTRETCHDIBITS, offBmiSrc));
    case EMR_SETDIBITSTODEVICE:
        // This record may carry only a band of the bitmap, so its count of scan lines replaces the
        // height in the header.
        return record.HoldsBitmap(offsetof(EMRSETDIBITSTODEVICE, offBmiSrc),
                                  record.At(offsetof(EMRSETDIBITSTODEVICE, cScans)));
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
        return record.HoldsBitmap(offsetof(EMRCREATEMONOBRUSH, offBmi));
    case EMR_SETPALETTEENTRIES:
        return record.HoldsList(offsetof(EMRSETPALETTEENTRIES, cEntries), offsetof(EMRSETPALETTEENTRIES, aPalEntries),
                                sizeof(PALETTEENTRY));
    case EMR_GDICOMMENT:
        return record.HoldsList(offsetof(EMRGDICOMMENT, cbData), offsetof(EMRGDICOMMENT, Data), sizeof(BYTE));
    default:
        return true;
    }
}

} // namespace

bool IsSafeToPlay(ByteView record, std::uint32_t handleCount)
{
    return NamesItsObjectSafely(Record(record), handleCount) && HoldsItsData(Record(record));
}

} // namespace ovk
