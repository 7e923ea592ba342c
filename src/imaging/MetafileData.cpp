/*
 * Validates, converts, plays and stores metafile bits. Bytes from a handle, a file or an archive
 * all end in the private constructor, which keeps them only if PlayableSize can walk their
 * records; an old-style metafile is first converted by GDI and then goes the same way. Non-null
 * bits have therefore passed that walk, and Play leaves only the contents of single records to
 * PlayIfSafe.
 */
#include "imaging/MetafileData.h"

#include "imaging/MetafileRecords.h"
#include "imaging/VisibleArea.h"
#include "platform/Archive.h"
#include "platform/File.h"

#include <cstring>

namespace ovk {
namespace {

// Headers have grown over time: the shortest ends with the device's size, and records hold it through bOpenGL.
constexpr std::size_t kShortestHeaderSize = offsetof(ENHMETAHEADER, cbPixelFormat);
constexpr std::size_t kStoredHeaderSize = 100;
constexpr std::size_t kPlaceableHeaderSize = 22;
// An old-style record has a 32-bit size, counted in words, and a 16-bit function.
constexpr std::size_t kShortestOldRecordSize = sizeof(DWORD) + sizeof(WORD);

// Zero where the metafile's header has ended.
ENHMETAHEADER ReadMetafileHeader(ByteView bits)
{
    // The header starts zeroed and takes no more bytes than the record, the input and the
    // structure each have. Fields that a short header lacks read as 0, and input too short for an
    // EMR gives zeros throughout.
    ENHMETAHEADER header{};
    if (const auto record = ValueAt<EMR>(bits, 0))
        std::memcpy(&header, bits.data(), std::min<std::size_t>({record->nSize, bits.size(), sizeof header}));
    return header;
}

// The size of the metafile up to its closing record; 0 when it is not well-formed.
std::size_t PlayableSize(ByteView bits)
{
    const ENHMETAHEADER header = ReadMetafileHeader(bits);
    if (header.iType != EMR_HEADER || header.dSignature != ENHMETA_SIGNATURE || header.nSize < kShortestHeaderSize ||
        header.nSize > header.nBytes || header.nBytes > bits.size() || header.nHandles == 0)
        return 0;

    // A player follows the sizes from record to record.
    std::size_t size = 0;
    for (bool closed = false; !closed && size < header.nBytes;) {
        const auto record = ValueAt<EMR>(bits, size);
        // The minimum size keeps the walk moving, and the subtraction cannot wrap because the loop
        // holds size below nBytes. A header of 108 bytes and a closing record of 20 take size to
        // 108, then 128; 128 is the result even if nBytes says 200.
        if (!record || record->nSize < sizeof(EMR) || record->nSize % sizeof(DWORD) != 0 ||
            record->nSize > header.nBytes - size)
            return 0;
        size += record->nSize;
        closed = record->iType == EMR_EOF;
    }
    return size;
}

bool OldRecordsFit(ByteView records)
{
    while (records.size() >= kShortestOldRecordSize) {
        const DWORD words = *ValueAt<DWORD>(records, 0);
        const bool closing = *ValueAt<WORD>(records, sizeof words) == 0;
        if (closing)
            break;
        // Three words are the least, so each pass advances. Dividing the bytes instead of
        // multiplying the words avoids an overflow: 11 bytes left allow 5 words at most.
        if (words < kShortestOldRecordSize / sizeof(WORD) || words > records.size() / sizeof(WORD))
            return false;
        records = records.subspan(words * sizeof(WORD));
    }
    return true;
}

// Returns TRUE for a refused record too, since FALSE would end the enumeration and lose the
// records after it.
int CALLBACK PlayIfSafe(HDC dc, HANDLETABLE* handles, const ENHMETARECORD* record, int handleCount, LPARAM)
{
    if (IsSafeToPlay({reinterpret_cast<const std::uint8_t*>(record), record->nSize}, handleCount))
        PlayEnhMetaFileRecord(dc, handles, record, handleCount);
    return TRUE;
}

// GDI's functions that give a metafile's bits first tell their size, then fill a buffer.
template <class Handle, class Getter>
Bytes CopyBits(Handle metafile, Getter getBits)
{
    Bytes bits(metafile ? getBits(metafile, 0, nullptr) : 0);
    if (!bits.empty() && getBits(metafile, static_cast<UINT>(bits.size()), bits.data()) == 0)
        bits.clear();
    return bits;
}

} // namespace

TMetafileData::TMetafileData(HENHMETAFILE metafile) : TMetafileData(CopyBits(metafile, GetEnhMetaFileBits)) {}

TMetafileData::TMetafileData(HMETAFILE metafile) : TMetafileData(FromOldStyle(CopyBits(metafile, GetMetaFileBitsEx))) {}

TMetafileData::TMetafileData(ByteView bits)
{
    if (PlayableSize(bits) != 0)
        bits_ = std::make_shared<const Bytes>(bits.begin(), bits.end());
}

TMetafileData TMetafileData::FromOldStyle(ByteView bits)
{
    if (bits.empty())
        return {};
    const METAFILEPICT picture{MM_TEXT, 100, 100};
    // The temporary that holds the converted handle lives to the end of this statement, by which
    // time the constructor has copied the bits.
    return TMetafileData(
        EnhMetafile(SetWinMetaFileBits(static_cast<UINT>(bits.size()), bits.data(), WindowDC(), &picture)).Get());
}

bool TMetafileData::LoadFromFile(const std::string& path)
{
    const Bytes file = ReadFileOrNothing(path);
    TMetafileData loaded(file);
    if (loaded.IsEmpty())
        loaded = FromOldStyle(ReadPlaceableMetafile(file));
    if (loaded.IsEmpty())
        return false;
    // Only the bits are taken over; version_ stays as it was.
    bits_ = loaded.bits_;
    return true;
}

Rect TMetafileData::GetBounds() const
{
    const RECTL bounds = ReadMetafileHeader(GetBits()).rclBounds;
    return Rect(bounds.left, bounds.top, bounds.right, bounds.bottom);
}

Rect TMetafileData::GetFrame() const
{
    const RECTL frame = ReadMetafileHeader(GetBits()).rclFrame;
    return Rect(frame.left, frame.top, frame.right, frame.bottom);
}

bool TMetafileData::Play(HDC dc, const Rect& rect) const
{
    if (IsEmpty() || !dc || !IsDrawableExtent(rect))
        return false;
    // Whatever follows the closing record has not been checked.
    const auto size = static_cast<DWORD>(PlayableSize(*bits_));
    // The shared bits are const, so a shortened copy is made, and its nBytes must be set to the
    // new length to agree with the buffer. The size is not 0 here, because the constructor refused
    // such bits.
    Bytes bits(bits_->data(), bits_->data() + size);
    std::memcpy(&bits[offsetof(ENHMETAHEADER, nBytes)], &size, sizeof size);
    const EnhMetafile metafile(SetEnhMetaFileBits(size, bits.data()));
    return metafile && EnumEnhMetaFile(dc, metafile, PlayIfSafe, nullptr, &rect);
}

void TMetafileData::Serialize(Archive& ar)
{
    int version = version_;
    auto size = static_cast<std::uint32_t>(GetBits().size());
    ENHMETAHEADER header = ReadMetafileHeader(GetBits());
    ar.Fields(version, size);
    ar.Raw(&header, kStoredHeaderSize);
    if (ar.IsStoring()) {
        ar.Write(GetBits());
        return;
    }

    const TMetafileData loaded(ar.Read(size));
    // Size 0 is the stored form of an empty object. The members are assigned only after this
    // check, so a refused record does not touch them.
    Archive::Require(size == 0 || (!loaded.IsEmpty() && header.nBytes <= size));
    bits_ = loaded.bits_;
    version_ = version;
}

ByteView ReadPlaceableMetafile(ByteView file)
{
    const auto header = ValueAt<METAHEADER>(file, kPlaceableHeaderSize);
    if (!header)
        return {};
    const ByteView rest = file.subspan(kPlaceableHeaderSize);
    // mtSize counts words, so 50 stands for 100 bytes, and the 64-bit product cannot wrap. Bytes
    // beyond that size are cut off. The result points into the caller's buffer, which must outlive
    // it.
    const std::uint64_t size = std::uint64_t{header->mtSize} * sizeof(WORD);
    if (header->mtHeaderSize * sizeof(WORD) != sizeof *header || size < sizeof *header || size > rest.size())
        return {};
    const ByteView bits = rest.first(static_cast<std::size_t>(size));
    return OldRecordsFit(bits.subspan(sizeof *header)) ? bits : ByteView();
}

} // namespace ovk
