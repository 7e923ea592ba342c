/*
 * Builds small BMP files in memory, runs the converter on them and checks its messages and the PNG
 * it writes. BmpFile describes a valid picture of one column and two rows, and each case changes
 * just the fields it is about. Convert writes that file, captures the error stream and compares
 * the result with the expected one. The colours are then read back from out.png by a separate
 * tool.
 */
#include "imaging/BmpImage.h"
#include "imaging/BmpToPngConverter.h"
#include "platform/File.h"
#include "support/Programs.h"
#include "support/Records.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ovk::test {
namespace {

using testing::HasSubstr;

struct BmpFile {
    int Width = 1;
    int Height = 2;
    int Bits = 24;
    int Compression = 0;
    int HeaderSize = 40;
    Bytes Gap{};
    // Blue in the first stored row, red in the second.
    Bytes Pixels{255, 0, 0, 0, 0, 0, 255, 0};
    std::size_t Prefix = 0;

    // The offset of the pixels counts from the letters BM, so Prefix isn't part of it. Unless
    // HeaderSize is 12, the header is written 40 bytes long whatever size it claims, which lets a
    // case state a false one.
    Bytes ToBytes() const
    {
        ByteWriter file;
        file.Zeros(Prefix).Byte('B').Byte('M').Zeros(8).Dword(14 + HeaderSize + static_cast<int>(Gap.size()));
        if (HeaderSize == 12)
            file.Dwords({12, Height << 16 | Width, Bits << 16 | 1});
        else
            file.Dwords({HeaderSize, Width, Height, Bits << 16 | 1, Compression}).Zeros(20);
        return file.Raw(Gap).Raw(Pixels);
    }
};

// What the converter wrote to the error stream.
std::string Convert(const BmpFile& file, bool expected, const std::string& source = ".\\in.bmp")
{
    // Removes the target of an earlier case, which could otherwise pass for the result of this
    // one.
    std::filesystem::remove("out.png");
    WriteFileBytes(source, file.ToBytes());
    testing::internal::CaptureStderr();
    const bool converted = TBmpToPngConverter::Convert(source, "out.png", 9, true);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(converted, expected) << output;
    return output;
}

TEST(PngConverter, KeepsTheColoursAndTheOrderOfTheRows)
{
    // Rows are stored bottom first unless the height is negative, hence red on top by default. At
    // 1 and 4 bits Gap holds the palette as blue, green, red, so 1, 2, 3 comes out as 030201.
    // Entries take three bytes after the 12-byte header and four after the longer one, where the
    // ninth byte is too little for a third entry.
    const std::pair<BmpFile, const char*> cases[] = {
        {{}, "FF0000 0000FF"},
        {{.Height = -2}, "0000FF FF0000"},
        {{.Gap = {1, 2, 3}, .Prefix = 128}, "FF0000 0000FF"},
        {{.Bits = 1, .HeaderSize = 12, .Gap = {1, 2, 3, 4, 5, 6}, .Pixels = {0x80, 0, 0, 0, 0, 0, 0, 0}},
         "030201 060504"},
        {{.Bits = 4, .Gap = {1, 2, 3, 0, 4, 5, 6, 0, 9}, .Pixels = {0, 0, 0, 0, 0x10, 0, 0, 0}}, "060504 030201"},
    };
    for (const auto& [file, topAndBottom] : cases) {
        EXPECT_THAT(Convert(file, true),
                    HasSubstr("\rWriting out.png        .\rWriting out.png        o\rOK      out.png"));
        EXPECT_THAT(RunUnixTool("convert out.png -format '%[hex:p{0,0}] %[hex:p{0,1}]' info:").Output,
                    HasSubstr(topAndBottom));
    }
}

TEST(PngConverter, RefusesWithAReasonAndMakesNoTarget)
{
    // A height of 3 needs 12 bytes of pixels where 8 are present. INT_MAX columns of 24 bits and
    // the negated INT_MIN both overflow 32 bits, yet the size must still be seen to exceed the
    // file.
    const std::pair<BmpFile, const char*> cases[] = {
        {{.Prefix = 256}, "Not a BMP file"},
        {{.HeaderSize = 16}, "Invalid header size in BMP file"},
        {{.HeaderSize = 125}, "Invalid header size in BMP file"},
        {{.Width = 0}, "Invalid image size (width is less than one)"},
        {{.Height = 0}, "Invalid image size (height is less than one)"},
        {{.Compression = BI_RLE8}, "Compressed or bitfield BMP"},
        {{.Bits = 32}, "16 or 32 bits/pixel BMP"},
        {{.Bits = 2}, "Invalid bit depth in BMP file"},
        {{.Height = 3}, "Premature end of BMP file"},
        {{.Width = INT_MAX, .Height = INT_MIN}, "Premature end of BMP file"},
    };
    for (const auto& [file, reason] : cases) {
        EXPECT_THAT(Convert(file, false), HasSubstr("SKIPPED: " + std::string(reason) + " - in.bmp"));
        EXPECT_FALSE(std::filesystem::exists("out.png"));
    }
}

TEST(PngConverter, NamesTheSourceWithoutItsFolderOrDrive)
{
    const std::string folder = std::filesystem::current_path().string();
    const std::string drive = folder.substr(0, 2);
    // A colon is only the drive's when it follows a first letter.
    const std::pair<std::string, const char*> cases[] = {
        {"in:x.bmp", "in:x.bmp"},     {drive + "in:x.bmp", "in:x.bmp"}, {folder + "\\in:x.bmp", "in:x.bmp"},
        {drive + "in.bmp", "in.bmp"}, {"./in.bmp", "in.bmp"},
    };
    for (const auto& [source, name] : cases) {
        // The prefix of 256 bytes forces a refusal, so the name appears in the progress line and
        // in the reason.
        const std::string output = Convert({.Prefix = 256}, false, source);
        EXPECT_THAT(output, HasSubstr("\rReading " + std::string(name) + " "));
        EXPECT_THAT(output, HasSubstr("SKIPPED: Not a BMP file - " + std::string(name) + "\n"));
    }
}

TEST(PngConverter, SurvivesAnErrorInsideTheLibrary)
{
    // 1030 bytes hold 257 palette entries, one more than a PNG palette can take, so the error is
    // raised by libpng and must end as an ordinary failure.
    EXPECT_THAT(Convert({.Bits = 8, .Gap = Bytes(1030)}, false), HasSubstr("ERROR(libpng): "));
}

} // namespace
} // namespace ovk::test
