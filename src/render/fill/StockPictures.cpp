/*
 * Serves the built-in bitmaps by number from two lists, each loaded from the program's resources
 * on the first request for it and kept from then on.
 */
#include "render/fill/StockPictures.h"

#include "ResourceIds.h"
#include "model/Basics.h"

namespace ovk {
namespace {

std::vector<TPictureValue> LoadBitmaps(UINT firstId, UINT lastId)
{
    std::vector<TPictureValue> pictures;
    for (UINT id = firstId; id <= lastId; ++id) {
        if (id == IDB_PATTERN_GAP)
            continue;
        TDib dib;
        dib.LoadFromResource(id);
        pictures.emplace_back(dib);
    }
    return pictures;
}

TPictureValue Numbered(const std::vector<TPictureValue>& pictures, int number)
{
    return number >= 1 && number <= std::ssize(pictures) ? pictures[number - 1] : TPictureValue();
}

} // namespace

TPictureValue StockPattern(int number)
{
    // The range has one id more than there are patterns, because the gap is skipped. Numbers count
    // loaded pictures, so those beyond the gap lie one id further on.
    static_assert(IDB_PATTERN_LAST - IDB_PATTERN_FIRST == kPatternCount);
    static const std::vector<TPictureValue> patterns = LoadBitmaps(IDB_PATTERN_FIRST, IDB_PATTERN_LAST);
    return Numbered(patterns, number);
}

TPictureValue StockTexture(int number)
{
    static_assert(IDB_TEXTURE_LAST - IDB_TEXTURE_FIRST + 1 == kTextureCount);
    static const std::vector<TPictureValue> textures = LoadBitmaps(IDB_TEXTURE_FIRST, IDB_TEXTURE_LAST);
    return Numbered(textures, number);
}

} // namespace ovk
