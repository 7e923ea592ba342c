/*
 * Pins down the stored form of a picture value, how it draws, and what the file loaders accept.
 * The helpers put records and metafiles together field by field, with parameters for sizes so that
 * a test can misstate one and leave the rest consistent. Store and Load drive the same Serialize
 * in its two directions. The file tests write small files and load them back as a picture value, a
 * picture object or a plain bitmap.
 */
#include "imaging/BmpToPngConverter.h"
#include "imaging/PictureFile.h"

#include "platform/Archive.h"
#include "platform/File.h"
#include "support/Pictures.h"
#include "support/Records.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

using Kind = TPictureValue::Kind;

constexpr int kVersion = 0x30000;

Bytes Store(TPictureValue value)
{
    Archive ar;
    value.Serialize(ar);
    return ar.Stored();
}

TPictureValue Load(const Bytes& record)
{
    Archive ar(record);
    TPictureValue value;
    value.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0U);
    return value;
}

// The packed bitmap starts at byte 144, after 16 bytes of fields, 100 of zeros, a version, the
// size and 20 bytes of description. The size is passed separately from the bytes so that the two
// can disagree.
Bytes DibRecord(const Bytes& packed, std::size_t size,
                std::initializer_list<int> description = {0, 1, 1, 4, 24 << 16 | 1})
{
    ByteWriter record;
    record.Dwords({kVersion, 1, kVersion, 0}).Zeros(100);
    return record.Dwords({kVersion, static_cast<int>(size)}).Dwords(description).Raw(packed);
}

Bytes RedPixel()
{
    // Three bytes of color and one of padding make 40 + 4 = 44 bytes with the header.
    return ByteWriter().Raw(DibHeader(1, 1, 24)).Dword(0xFF0000);
}

// Bounds 10, 20 to 110, 70 and frame 0, 0 to 2000, 1000.
Bytes MetafileHeader(int size)
{
    // The 25 integers make 100 bytes. The device of 1280 by 1024 pixels measures 320 by 256
    // millimeters, which is 4 pixels to the millimeter, so the frame of 20 by 10 millimeters
    // covers 80 by 40 pixels.
    ByteWriter header;
    header.Dwords({EMR_HEADER, 100, 10, 20, 110, 70, 0, 0, 2000, 1000, ENHMETA_SIGNATURE, 0x10000, size, 2, 1});
    return header.Dwords({0, 0, 0, 1280, 1024, 320, 256, 0, 0, 0});
}

Bytes MetafileBits(int statedSize = 120, int lastRecordSize = 20)
{
    return ByteWriter().Raw(MetafileHeader(statedSize)).Dwords({EMR_EOF, lastRecordSize, 0, 16, 20});
}

// The header goes in twice: once among the record's own fields and again at the start of the bits.
Bytes MetafileRecord(const Bytes& header, const Bytes& bits, int size = 120)
{
    return ByteWriter().Dwords({kVersion, 0, kVersion, size}).Raw(header).Raw(bits).Dword(kVersion).Zeros(24);
}

// A black square of 100 units. Sizes count words, and all of this has 21.
Bytes PlaceableMetafile(int statedWords = 21, int recordWords = 9)
{
    ByteWriter file;
    // The last two bytes are the XOR of the words before them, 0xCDD7 ^ 0x9AC6 ^ 100 ^ 100 ^ 96 =
    // 0x5771, and have to change with the corner or the scale.
    file.Dword(static_cast<int>(0x9AC6CDD7)).Zeros(6).Dwords({100 << 16 | 100, 96}).Zeros(2).Raw({0x71, 0x57});
    file.Raw({1, 0, 9, 0, 0, 3}).Dword(statedWords).Zeros(2).Dword(9).Zeros(2);
    file.Dword(recordWords).Raw({0x1D, 0x06}).Dwords({BLACKNESS, 100 << 16 | 100, 0});
    return file.Dword(3).Zeros(2);
}

TEST(PictureRecord, IsLaidOutToTheByte)
{
    EXPECT_EQ(Store({}), Bytes(ByteWriter().Dwords({kVersion, -1, kVersion}).Zeros(104).Dword(kVersion).Zeros(24)));
    // An empty picture of either kind is stored as no picture at all.
    EXPECT_EQ(Store(TPictureValue(TDib())), Store({}));
    EXPECT_EQ(Store(TPictureValue(TMetafileData())), Store({}));
    EXPECT_EQ(Store(TPictureValue(TDib(RedPixel()))), DibRecord(RedPixel(), 44));

    const Bytes record = MetafileRecord(MetafileHeader(120), MetafileBits());
    const TPictureValue metafile = Load(record);
    ASSERT_EQ(metafile.GetKind(), Kind::Metafile);
    EXPECT_EQ(metafile.GetMetafile()->GetBounds(), Rect(10, 20, 110, 70));
    EXPECT_EQ(metafile.GetMetafile()->GetFrame(), Rect(0, 0, 2000, 1000));
    EXPECT_EQ(Store(metafile), record);
}

TEST(PictureRecord, KeepsAWrongDescriptionWithoutTrustingIt)
{
    // The description claims 5000 by 5000 pixels of 8 bits for a bitmap of one pixel. It is
    // written back as it came, but extent and drawing go by the bitmap itself.
    Bytes record = DibRecord(RedPixel(), 44, {0, 5000, 5000, 15000, 8 << 16 | 1});
    record[0] = record[8] = record[116] = 7; // the three versions
    const TPictureValue value = Load(record);
    EXPECT_EQ(Store(value), record);
    EXPECT_EQ(value.GetDib()->GetExtent(), (Size{1, 1}));

    const TestCanvas canvas(4, 4);
    EXPECT_TRUE(value.Draw(canvas, {1, 1, 3, 3}, SRCCOPY));
    EXPECT_EQ(canvas.Count(kPureRed), 4);
}

TEST(PictureRecord, RefusesWhatDoesNotFitAndKeepsTheOldValue)
{
    using Cause = ArchiveError::Cause;
    const Bytes header = MetafileHeader(120);
    // EndOfFile means that the archive ran out of bytes, BadFormat that they were there but
    // contradict each other. A record without picture data takes 144 bytes, so 143 are one too
    // few. A closing record of 24 bytes at offset 100 would end at 124, past the metafile's 120.
    const struct {
        const char* Name;
        Bytes Record;
        Cause Expected;
    } cases[] = {
        {"cut fields", Bytes(143), Cause::EndOfFile},
        {"cut bitmap", DibRecord(RedPixel(), 45), Cause::EndOfFile},
        {"vast bitmap", DibRecord(RedPixel(), UINT_MAX), Cause::EndOfFile},
        {"bits outside the block", DibRecord(RedPixel(), 43), Cause::BadFormat},
        {"vast metafile", MetafileRecord(header, MetafileBits(), -1), Cause::EndOfFile},
        {"overstated in the bits", MetafileRecord(header, MetafileBits(124)), Cause::BadFormat},
        {"overstated in the header", MetafileRecord(MetafileHeader(124), MetafileBits()), Cause::BadFormat},
        {"record without a size", MetafileRecord(header, MetafileBits(120, 0)), Cause::BadFormat},
        {"record past the end", MetafileRecord(header, MetafileBits(120, 24)), Cause::BadFormat},
    };
    // Starting from a picture shows that a failed load leaves no part of the new one behind.
    const TPictureValue old(QuartersDib(2, 2));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        TPictureValue value = old;
        try {
            Archive ar(each.Record);
            value.Serialize(ar);
            ADD_FAILURE() << "accepted";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.GetCause(), each.Expected);
        }
        EXPECT_TRUE(value == old);
    }
}

TEST(PictureValue, PlaysAMetafileIntoTheRectangleAfterARoundTrip)
{
    const TestCanvas canvas;
    EXPECT_FALSE(TPictureValue().Draw(canvas, canvas.GetRect(), SRCCOPY));
    EXPECT_TRUE(Load(Store(TPictureValue(HalfRedMetafile()))).Draw(canvas, {10, 20, 50, 40}, SRCCOPY));
    EXPECT_EQ(canvas.InkBounds(), Rect(10, 20, 30, 40));
}

TEST(PictureValue, SkipsMetafileRecordsThatPointOutsideThemselves)
{
    // Each record's stated size matches its bytes. What reaches outside is a handle, a count, an
    // offset or the pixels: 9000 * 9000 * 4 bytes are announced and 4 follow.
    const Bytes hostile[] = {
        ByteWriter().Dwords({EMR_DELETEOBJECT, 12, 0x7FFFFFF}),
        ByteWriter().Dwords({EMR_POLYGON16, 32, 0, 0, 0, 0, 0x4000000, 0}),
        ByteWriter().Dwords({EMR_POLYPOLYGON, 44, 0, 0, 0, 0, 1, 1, 0x4000000, 0, 0}),
        ByteWriter().Dwords({EMR_EXTTEXTOUTW, 76}).Zeros(36).Dwords({5, 0x7000000}).Zeros(24),
        ByteWriter()
            .Dwords({EMR_STRETCHDIBITS, 124, 0, 0, 0, 0, 0, 0, 0, 0, 9000, 9000, 80, 40, 120, 4, 0, SRCCOPY, 50, 50})
            .Raw(DibHeader(9000, 9000, 32))
            .Dword(0),
    };
    for (const Bytes& record : hostile) {
        const int size = 100 + static_cast<int>(record.size()) + 24 + 20;
        ByteWriter bits;
        // The rectangle behind the bad record shows that playing goes on. Drawn at 80 by 40
        // pixels, the frame has its own size, so the rectangle's corner stays at 60, 20.
        bits.Raw(MetafileHeader(size)).Raw(record).Dwords({EMR_RECTANGLE, 24, 60, 20, 70, 30, EMR_EOF, 20, 0, 16, 20});
        const TestCanvas canvas;
        EXPECT_TRUE(Load(MetafileRecord(MetafileHeader(size), bits, size)).Draw(canvas, {0, 0, 80, 40}, SRCCOPY));
        EXPECT_EQ(canvas.InkBounds().TopLeft(), (Point{60, 20}));
    }
}

TEST(PictureFile, LoadsBitmapsAndBothKindsOfMetafile)
{
    QuartersDib(2, 2).WriteBmpFile("quarters.bmp");
    ASSERT_TRUE(TBmpToPngConverter::Convert("quarters.bmp", "quarters.png", 9, true));
    WriteFileBytes("enhanced.emf", MetafileBits());
    WriteFileBytes("placeable.wmf", PlaceableMetafile());
    WriteFileBytes("words.txt", AsBytes("Not a picture, however long one looks at it, and from whichever side."));
    const std::pair<const char*, Kind> files[] = {{"quarters.bmp", Kind::Dib},
                                                  {"enhanced.emf", Kind::Metafile},
                                                  {"placeable.wmf", Kind::Metafile},
                                                  {"words.txt", Kind::None},
                                                  {"missing.bmp", Kind::None}};
    for (const auto& [name, kind] : files) {
        SCOPED_TRACE(name);
        // A failed load empties a picture value, while LoadPictureValue leaves the bitmap it was
        // given alone, still 4 pixels wide.
        TPictureValue value(QuartersDib(4, 4));
        EXPECT_EQ(value.LoadFromFile(name), kind != Kind::None);
        EXPECT_EQ(value.GetKind(), kind);
        EXPECT_EQ(PictureValueFromObject(LoadPictureDisp(name).Get()).GetKind(), kind);

        TDib dib = QuartersDib(4, 4);
        EXPECT_EQ(LoadPictureValue(name, dib), kind == Kind::Dib);
        EXPECT_EQ(dib.GetWidth(), kind == Kind::Dib ? 2 : 4);
    }

    const TestCanvas canvas(10, 10);
    PictureValueFromObject(LoadPictureDisp("quarters.bmp").Get()).Draw(canvas, {0, 0, 2, 2}, SRCCOPY);
    EXPECT_EQ(canvas.At(1, 0), kPureGreen);
    PictureValueFromObject(LoadPictureDisp("placeable.wmf").Get()).Draw(canvas, canvas.GetRect(), SRCCOPY);
    EXPECT_EQ(canvas.At(5, 5), kBlack);

    // The system's loader reads what it can, whatever the file is called.
    PictureValueFromObject(LoadPictureDisp("quarters.png").Get()).Draw(canvas, {0, 0, 2, 2}, SRCCOPY);
    EXPECT_EQ(canvas.At(0, 1), kPureBlue);
}

TEST(PictureFile, ChecksAPlaceableMetafilesSizesAgainstTheFile)
{
    // 22 words are one too many. INT_MIN + 21, doubled into bytes in 32 bits, wraps round to the
    // right 42. After the header 12 words remain, so a record of 13 passes the end, and one of 0
    // would not advance.
    for (const Bytes& file : {PlaceableMetafile(22), PlaceableMetafile(INT_MAX), PlaceableMetafile(INT_MIN + 21),
                              PlaceableMetafile(0), PlaceableMetafile(21, 13), PlaceableMetafile(21, 0)}) {
        WriteFileBytes("bad.wmf", file);
        TMetafileData metafile = HalfRedMetafile();
        EXPECT_FALSE(metafile.LoadFromFile("bad.wmf"));
        EXPECT_FALSE(metafile.IsEmpty());
        EXPECT_FALSE(LoadPictureDisp("bad.wmf"));
    }
}

TEST(PictureFile, RefusesGifsShortNamesUnknownFormatsOverstatedBitmapsAndIcons)
{
    // Both files hold a valid bitmap, so only the name can be the reason for refusing them.
    for (const char* name : {"picture.GIF", "a.bm"}) {
        QuartersDib(2, 2).WriteBmpFile(name);
        EXPECT_FALSE(LoadPictureDisp(name)) << name;
    }
    WriteFileBytes("vast.bmp",
                   Bytes(ByteWriter().Raw({'B', 'M'}).Dwords({58, 0, 54}).Raw(DibHeader(20000, 20000, 24)).Dword(0)));
    EXPECT_FALSE(LoadPictureDisp("vast.bmp"));
    // The system's loader would take the first eight bytes for a header of its own, a tag and a length, and the
    // bytes behind them for an icon with thousands of images.
    WriteFileBytes("disguised.bmp",
                   Bytes(ByteWriter().Dwords({-1, 255}).Raw({0, 0, 0xFF, 0, 0, 0xFF}).Raw(Bytes(249, 0xFF))));
    EXPECT_FALSE(LoadPictureDisp("disguised.bmp"));

    PICTDESC description{sizeof description, PICTYPE_ICON};
    description.icon.hicon = LoadIconA(nullptr, IDI_APPLICATION);
    ComPtr<IPictureDisp> icon;
    // FALSE keeps the picture object from destroying the icon, which LoadIcon shares with others.
    ASSERT_HRESULT_SUCCEEDED(OleCreatePictureIndirect(&description, IID_IPictureDisp, FALSE, icon.PutVoid()));
    EXPECT_EQ(PictureValueFromObject(icon.Get()).GetKind(), Kind::None);
}

} // namespace
} // namespace ovk::test
