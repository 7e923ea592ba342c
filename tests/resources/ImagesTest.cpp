/*
 * Loads the bitmaps, cursors and icon built into the module and checks that they are present, have
 * the expected format and differ from each other. Pixels are compared as strings in a set, where
 * duplicates collapse, so the size of the set tells how many distinct images there are.
 */
#include "ResourceIds.h"
#include "platform/Resources.h"
#include "platform/UniqueHandle.h"
#include "platform/Win32.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ovk::test {
namespace {

// The pixel bytes of a square bitmap resource, as the system's loader hands them out.
std::string LoadBits(int id, int size, int depth)
{
    // LR_CREATEDIBSECTION keeps the resource's own depth and gives access to its pixels through
    // bmBits, which a device bitmap would leave null.
    const UniqueHandle<HANDLE, DeleteObject> bitmap(
        LoadImageA(ModuleInstance(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP info{};
    if (!GetObjectA(bitmap, sizeof info, &info)) {
        ADD_FAILURE() << "Cannot load bitmap " << id;
        return {};
    }
    EXPECT_EQ(info.bmWidth, size) << id;
    EXPECT_EQ(info.bmHeight, size) << id;
    EXPECT_EQ(info.bmBitsPixel, depth) << id;
    // The bytes are copied because the bitmap is deleted on return. A texture gives 128 * 128 =
    // 16384 of them.
    return std::string(static_cast<const char*>(info.bmBits), info.bmWidthBytes * info.bmHeight);
}

TEST(Images, ThereAre48DifferentMonochromePatterns)
{
    std::set<std::string> patterns;
    for (int id = IDB_PATTERN_FIRST; id <= IDB_PATTERN_LAST; ++id) {
        // This number in the middle of the range has no pattern, so it is left out of the count.
        if (id != IDB_PATTERN_GAP)
            patterns.insert(LoadBits(id, 8, 1));
    }
    EXPECT_EQ(patterns.size(), 48u);
}

TEST(Images, ThereAre24DifferentTexturesAndNoneIsBlank)
{
    std::set<std::string> textures;
    for (int id = IDB_TEXTURE_FIRST; id <= IDB_TEXTURE_LAST; ++id) {
        const std::string bits = LoadBits(id, 128, 8);
        // The inner set holds the distinct byte values of one texture, so a texture must use at
        // least three palette entries.
        EXPECT_GT(std::set(bits.begin(), bits.end()).size(), 2u) << id;
        textures.insert(bits);
    }
    EXPECT_EQ(textures.size(), 24u);
}

TEST(Images, CursorsAndIconLoad)
{
    for (const UINT id : {IDC_CURSOR_ROTATE, IDC_CURSOR_MOVE, IDC_CURSOR_ADD_VERTEX, IDC_CURSOR_DRAG_VERTEX,
                          IDC_CURSOR_VERTEX, IDC_CURSOR_CREATE, IDC_CURSOR_HYPERLINK})
        EXPECT_TRUE(LoadResourceCursor(id)) << id;
    EXPECT_TRUE(LoadIconA(ModuleInstance(), MAKEINTRESOURCEA(IDI_ABOUT)));
}

} // namespace
} // namespace ovk::test
