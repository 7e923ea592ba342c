#pragma once

#include "imaging/Dib.h"
#include "imaging/MetafileData.h"

namespace ovk {

// Nothing, a bitmap or a metafile: the image of a pattern, texture or picture fill.
class TPictureValue {
public:
    enum class Kind : int { None = -1, Metafile = 0, Dib = 1 };

    TPictureValue() = default;
    // An empty bitmap or metafile gives nothing.
    explicit TPictureValue(TDib dib);
    explicit TPictureValue(TMetafileData metafile);

    // A .BMP file or a metafile. A failure leaves nothing.
    bool LoadFromFile(const std::string& path);

    Kind GetKind() const { return kind_; }
    // Null unless the value is of that kind.
    const TDib* GetDib() const { return kind_ == Kind::Dib ? &dib_ : nullptr; }
    const TMetafileData* GetMetafile() const { return kind_ == Kind::Metafile ? &metafile_ : nullptr; }
    // True for copies of one value; equal pixels do not count.
    bool operator==(const TPictureValue& other) const;

    // A metafile ignores `rop`.
    bool Draw(HDC dc, const Rect& rect, DWORD rop) const;
    void Serialize(Archive& ar);

private:
    Kind kind_ = Kind::None;
    TDib dib_;
    TMetafileData metafile_; // the member that the kind does not name may hold leftovers, and is stored too
    int version_ = kPictureRecordVersion;
};

} // namespace ovk
