#include "support/Container.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace ovk::test {
namespace {

// Hundreds of megabytes, and minutes under Wine: run only when ORVEK_LARGE_DRAWINGS is set.
class LargeDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("ORVEK_LARGE_DRAWINGS"))
            GTEST_SKIP() << "set ORVEK_LARGE_DRAWINGS to run it";
    }

    Client Shapes() const { return form.Control.Get("ActivePage").Get("Shapes"); }
    long ShapeCount() const { return Shapes().Get("Count").Long(); }

    // Without a window, as in a script: the pictures that a copy also puts on the clipboard would take minutes on
    // the emulated 32-bit runtime, and are not what this is about.
    Container form{Container::Start::Inactive};
    const Client& control = form.Control;
};

// Copies share one picture in memory, 12 MB, but the file and the clipboard hold each its own: 61 of them take more
// than the 32-bit module can hold at once beside the drawing.
TEST_F(LargeDrawing, CopiesOfOnePictureAreSavedAndReadBackAndAFailedCopyLeavesNothingToPaste)
{
    constexpr int kCopies = 61;
    QuartersDib(2000, 2000).WriteBmpFile("large.bmp");
    const Client box = Shapes().Call("Add", 1, 0, 0, 100, 100);
    box.Call("Select");
    ASSERT_EQ(control.Call("Copy"), true);
    box.Call("Delete");

    const Client picture = Shapes().Call("AddPicture", "large.bmp", 0, 0, 1440, 1440);
    for (int i = 1; i < kCopies; ++i)
        picture.Call("Duplicate");
    ASSERT_EQ(ShapeCount(), kCopies);

    Shapes().Call("SelectAll");
    const long copied = ErrorOf([&] { control.Call("Copy"); });
    // The 64-bit module may well hold the copy.
    if constexpr (sizeof(void*) == 4) {
        EXPECT_EQ(copied, 30002);
    }
    if (copied != 0) {
        EXPECT_EQ(control.Call("Paste"), false);
    }
    EXPECT_EQ(ShapeCount(), kCopies);

    ASSERT_EQ(control.Call("Write", "large.ovd", 1), true);
    EXPECT_GT(std::filesystem::file_size("large.ovd"), kCopies * 12'000'000ULL);
    Shapes().Call("Delete");
    ASSERT_EQ(control.Call("Read", "large.ovd"), true);
    EXPECT_EQ(ShapeCount(), kCopies);
    EXPECT_EQ(Shapes().Call("Item", kCopies).Get("Fill").Get("Type"), 3); // a picture
}

} // namespace
} // namespace ovk::test
