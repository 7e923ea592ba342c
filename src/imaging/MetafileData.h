#pragma once

#include "imaging/Dib.h"

namespace ovk {

// An enhanced metafile held as raw bits, so that it costs no GDI handle between drawings. Copies share the bits.
class TMetafileData {
public:
    TMetafileData() = default;
    // The handles stay the caller's. Empty when the metafile cannot be read.
    explicit TMetafileData(HENHMETAFILE metafile);
    explicit TMetafileData(HMETAFILE metafile);

    // An enhanced metafile, or an old-style one with a placeable header. A failure changes nothing.
    bool LoadFromFile(const std::string& path);

    bool IsEmpty() const { return !bits_; }
    bool SharesBitsWith(const TMetafileData& other) const { return bits_ == other.bits_; }
    ByteView GetBits() const { return bits_ ? ByteView(*bits_) : ByteView(); }
    // From the header: the bounds in device units, the frame in hundredths of a millimetre.
    Rect GetBounds() const;
    Rect GetFrame() const;

    bool Play(HDC dc, const Rect& rect) const;
    void Serialize(Archive& ar);

private:
    // Empty when the bytes are not a well-formed enhanced metafile.
    explicit TMetafileData(ByteView bits);
    static TMetafileData FromOldStyle(ByteView bits);

    std::shared_ptr<const Bytes> bits_;
    int version_ = kPictureRecordVersion;
};

// The old-style metafile that follows the placeable header of a file; empty when it is not all there.
ByteView ReadPlaceableMetafile(ByteView file);

} // namespace ovk
