/*
 * Keeps a bitmap and a metafile side by side and lets the kind decide which one is drawn, while
 * comparison and storage take in both.
 */
#include "imaging/PictureValue.h"

#include "platform/Archive.h"

namespace ovk {

// The kind is declared before the bitmap and so is set first, while the parameter still holds its
// contents; the opposite order would test a moved-from bitmap.
TPictureValue::TPictureValue(TDib dib) : kind_(dib.IsEmpty() ? Kind::None : Kind::Dib), dib_(std::move(dib)) {}

TPictureValue::TPictureValue(TMetafileData metafile)
    : kind_(metafile.IsEmpty() ? Kind::None : Kind::Metafile), metafile_(std::move(metafile))
{
}

bool TPictureValue::LoadFromFile(const std::string& path)
{
    *this = TPictureValue();
    if (dib_.LoadFromFile(path))
        kind_ = Kind::Dib;
    else if (metafile_.LoadFromFile(path))
        kind_ = Kind::Metafile;
    return kind_ != Kind::None;
}

bool TPictureValue::operator==(const TPictureValue& other) const
{
    return kind_ == other.kind_ && dib_.SharesBlockWith(other.dib_) && metafile_.SharesBitsWith(other.metafile_);
}

bool TPictureValue::Draw(HDC dc, const Rect& rect, DWORD rop) const
{
    if (kind_ == Kind::Metafile)
        return metafile_.Play(dc, rect);
    return kind_ == Kind::Dib && dib_.Stretch(dc, rect, rop);
}

void TPictureValue::Serialize(Archive& ar)
{
    // A record that fails half-way must not leave its first half behind.
    TPictureValue value = *this;
    // The order of these three steps is the stored format.
    ar.Fields(value.version_, value.kind_);
    value.metafile_.Serialize(ar);
    value.dib_.Serialize(ar);
    *this = std::move(value);
}

} // namespace ovk
