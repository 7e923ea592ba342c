/*
 * Checks that drawings survive the way to a file or memory block and back, and that a failure on
 * the way changes neither the document nor an existing file. Test files are built byte by byte for
 * a chosen version, altered at fixed offsets where needed, written to the working directory and
 * loaded; what the document then saves is compared with the bytes expected. The later tests turn
 * to keys, connectors and interrupted user actions, and the last two make the writing itself fail.
 */
#include "document/io/FileFormat.h"
#include "platform/File.h"
#include "platform/GlobalMemory.h"
#include "support/DocumentFixture.h"
#include "support/Records.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

namespace ovk::test {
namespace {

using testing::ElementsAre;

// Offsets into the bytes that FileOf writes: 20 bytes of header and 4 of version put the canvas
// width at 24. The single-byte flags in between count as well, which is why later numbers stand at
// odd places such as 87 and 99. The units exist in versions above 0x10002 only.
constexpr int kCanvasWidthAt = 24;
constexpr int kOriginXAt = 32;
constexpr int kPageWidthAt = 52;
constexpr int kShadowOffsetAt = 56;
constexpr int kVerticalGridAt = 87;
constexpr int kZoomAt = 99;
constexpr int kUnitsAt = 112;

// No two numbers are alike, and no value is a default.
Bytes FileOf(int version, const std::vector<ShapeRecord>& shapes = {})
{
    ByteWriter file;
    file.Raw({'O', 'V', 'D', 'f', 'i', 'l', 'e', '3', '.', '0'}).Zeros(10).Dword(version);
    file.Dwords({40000, 41000, 1000, 1100, 900, 950, 12000, 13000});
    file.Dword(9).Byte(0).Byte(1).Byte(0).Dwords({0x01, 0x02, 0x03, 0x04, 0x05, 0x06});
    file.Dwords({300, 400}).Byte(1).Byte(0).Byte(1).Byte(0).Dword(150);
    file.Byte(0).Byte(1).Byte(1).Byte(0).Byte(1).Dword(11);
    // Later versions add blocks here, between the paper code and the guidelines. A file of an
    // older version lacks the block altogether, so the guidelines follow sooner.
    if (version > 0x10002)
        file.Dword(5).Byte(0).Byte(1).Byte(0).Byte(1).Byte(1).Byte(0).Byte(1).Byte(0);
    if (version >= 0x20000)
        file.Byte(0).Text("base/").Byte(0).Byte(1);
    if (version >= 0x30000)
        file.Dwords({1, 0x07, 21, 2, 0, 0x08, 22, 3}).Text("data").Dword(77).Dword(0);
    // Lists begin with their count: two horizontal guidelines at 50 and 150, then one vertical at
    // 700. They are present in all versions.
    file.Dwords({2, 50, 150}).Dwords({1, 700});
    return file.Raw(ShapeListRecord(shapes));
}

// The file is taken by value, so the caller's bytes stay as they were and can serve further cases.
// Four bytes are replaced, so the offset must be at least four before the end. The copy goes
// through memcpy because the offsets need not be aligned.
Bytes With(Bytes file, std::size_t offset, int value)
{
    std::memcpy(&file[offset], &value, sizeof value);
    return file;
}

// Takes what fits into its room and passes it on to the file, then fails as a full disk or memory would.
class Cramped : public ByteSink {
public:
    Cramped(ByteSink& file, std::size_t room, std::exception_ptr failure)
        : file_(file), room_(room), failure_(std::move(failure))
    {
    }

    void Put(ByteView bytes) override
    {
        // A block that does not fit is refused whole: nothing of it reaches the file, and the
        // failure is thrown as the type that the test chose.
        if (bytes.size() > room_)
            std::rethrow_exception(failure_);
        room_ -= bytes.size();
        Passed += bytes.size();
        file_.Put(bytes);
    }

    std::size_t Passed = 0;

private:
    ByteSink& file_;
    std::size_t room_;
    std::exception_ptr failure_;
};

class DocumentFile : public DocumentFixture {
protected:
    // Without this the settings in the file would be skipped, and the tests of single fields would
    // see defaults.
    DocumentFile() { Doc.LoadEnvironmentFromFile = true; }

    bool Load(const Bytes& file)
    {
        WriteFileBytes("in.ovd", file);
        return Doc.LoadDocument("in.ovd");
    }

    Bytes Saved()
    {
        // This is a real save through the file system. A failure is recorded, but the helper goes
        // on and returns whatever the file holds.
        EXPECT_TRUE(Doc.SaveAs("out.ovd", FileType::Ovd));
        return ReadFileBytes("out.ovd");
    }

    int SavedVersion() { return *ValueAt<int>(Saved(), 20); }
    // Finding out the next key uses it up, as a shape is really added.
    int NextKey() { return AddShape({0, 0, 100, 100}); }
};

TEST_F(DocumentFile, EveryFieldIsReadFromItsPlace)
{
    ASSERT_TRUE(Load(FileOf(0x30000)));

    const TPageSettings& page = Doc.Page;
    const TAppearance& look = Doc.Appearance;
    const TPermissions& may = Doc.Permissions;
    // The file stores the height before the width, so 12000 is the height and 13000 the width.
    EXPECT_THAT((TLongList{page.Canvas.cx, page.Canvas.cy, page.Origin.x, page.Origin.y, Doc.View.ScrollOrigin.x,
                           Doc.View.ScrollOrigin.y, page.Height, page.Width, page.Landscape, page.PaperCode}),
                ElementsAre(40000, 41000, 1000, 1100, 900, 950, 12000, 13000, 1, 11));
    EXPECT_THAT((std::vector{look.GuidelineColor, look.GridColor, look.BackgroundColor, look.PaperColor,
                             look.PaperShadowColor, look.PaperOutlineColor}),
                ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT((TLongList{look.PaperShadowOffset, look.ShowPaperShadow, look.ShowPaper, look.ShowPaperOutline,
                           look.ShowGrid, look.ShowGuidelines, look.ShowHorizontalScrollBar, look.ShowVerticalScrollBar,
                           look.ShowHorizontalRuler, look.ShowVerticalRuler, look.ShowSelection, look.ShowConnectors}),
                ElementsAre(9, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1));
    EXPECT_THAT((TLongList{Doc.Snap.VerticalGrid, Doc.Snap.HorizontalGrid, Doc.Snap.ToGuidelines, Doc.Snap.ToGrid,
                           Doc.Snap.ToPorts, Doc.View.Zoom, Doc.View.Units, Doc.View.RotateContents}),
                ElementsAre(300, 400, 1, 0, 0, 150, 5, 0));
    EXPECT_THAT((TLongList{may.AllowSelect, may.AllowDelete, may.AllowRotate, may.AllowResize, may.AllowMove,
                           may.AllowEditPoints, may.AllowDragSelect, may.AllowDeletePoints}),
                ElementsAre(0, 1, 0, 1, 1, 0, 1, 0));
    const TControlBlock& block = Owner.Block;
    EXPECT_THAT((TLongList{block.VerticalHair.Shown, block.VerticalHair.Length, block.VerticalHair.Width,
                           block.HorizontalHair.Shown, block.HorizontalHair.Length, block.DataInt}),
                ElementsAre(1, 21, 2, 0, 22, 77));
    EXPECT_EQ(block.DataString, "data");
    EXPECT_EQ(Doc.HyperlinkBase, "base/");
    EXPECT_THAT(Doc.HorizontalGuidelines.Values(), ElementsAre(50, 150));
    EXPECT_THAT(Doc.VerticalGuidelines.Values(), ElementsAre(700));
    // The owner has to arrange its windows anew, as rulers and scroll bars may have come or gone.
    EXPECT_GT(Owner.Layouts, 0);
}

TEST_F(DocumentFile, EveryVersionIsWrittenBackByteForByteAlsoWithoutAWindow)
{
    // Loading and saving must not depend on a canvas window, so it is gone before the first file.
    Canvas.Destroy();
    for (const int version : {0x10002, 0x10003, 0x20000, 0x20001, 0x30000}) {
        ASSERT_TRUE(Load(FileOf(version))) << version;
        // The version is kept as well: a file that was read as 0x10002 is not raised to the newest
        // one by saving alone.
        EXPECT_EQ(Saved(), FileOf(version)) << version;
    }
}

TEST_F(DocumentFile, TheEnvironmentIsTakenOnlyWhenAskedForAndTheGuidelinesAlways)
{
    Doc.LoadEnvironmentFromFile = false;
    // These must disappear, which shows that loading replaces the guidelines instead of adding to
    // them.
    Doc.HorizontalGuidelines.Insert(75);
    Doc.HorizontalGuidelines.Insert(999);
    Doc.VerticalGuidelines.Insert(20);
    // Offset 8 lies behind those seven bytes, so overwriting it must not make the header invalid.
    ASSERT_TRUE(Load(With(FileOf(0x30000), 8, -1))); // only seven bytes of the header count

    EXPECT_EQ(Doc.Appearance.PaperColor, kWhite);
    EXPECT_EQ(Doc.View.Units, ovkUnitsMilimeter);
    EXPECT_TRUE(Doc.Permissions.AllowSelect && Doc.Appearance.ShowVerticalRuler && Doc.Appearance.ShowGrid);
    EXPECT_FALSE(Doc.Permissions.AllowDeletePoints);
    // The zoom comes from the file even though the other settings were skipped.
    EXPECT_EQ(Doc.View.Zoom, 150);
    EXPECT_THAT(Doc.HorizontalGuidelines.Values(), ElementsAre(50, 150));
    EXPECT_THAT(Doc.VerticalGuidelines.Values(), ElementsAre(700));
}

TEST_F(DocumentFile, AnOldVersionIsLeftWhenItWouldLoseSomething)
{
    // None of these values has a place in a 0x10002 file, so saving has to move on to 0x30000.
    const std::function<void()> changes[] = {
        [&] { Doc.HyperlinkBase = "base/"; },
        [&] { Owner.Block.DataString = "data"; },
        [&] { Owner.Block.DataInt = 1; },
        [&] { Doc.SetShapeProp({1}, Prop::DataInt, 5); },
    };
    for (const auto& change : changes) {
        // An old file does not contain these values, so loading it could not be relied on to
        // remove what the round before has set.
        Doc.HyperlinkBase = "";
        Owner.Block = {};
        ASSERT_TRUE(Load(FileOf(0x10002, {ShapeRecord(1, 0x10002)})));
        // A change that the old format can hold must not raise the version.
        Doc.SetShapeProp({1}, Prop::FillColor, 5);
        EXPECT_EQ(SavedVersion(), 0x10002);
        change();
        EXPECT_EQ(SavedVersion(), 0x30000);
    }
}

TEST_F(DocumentFile, ValuesThatNoSetterWouldHoldAreNotTaken)
{
    // The zoom is brought into its range of 10 to 1000, while the other values are dropped and the
    // document keeps what it had. A page width of 39001 is one twip too much: with the origin at
    // 1000 it would end at 40001 on a canvas of 40000.
    const struct {
        int Offset, Stored, Expected;
    } cases[] = {
        {kZoomAt, 0, 10},
        {kZoomAt, 5000, 1000},
        {kVerticalGridAt, 0, 300},
        {kVerticalGridAt, -7, 300},
        {kUnitsAt, 9, 5},
        {kPageWidthAt, -1, 13000},
        {kPageWidthAt, 39001, 13000},
        {kOriginXAt, INT_MIN, 1000},
        {kCanvasWidthAt, 10, 40000},
        {kShadowOffsetAt, 1001, 9},
    };
    for (const auto& c : cases) {
        // The sound file comes first, so that a dropped value falls back to a known one and not to
        // a leftover from the case before.
        ASSERT_TRUE(Load(FileOf(0x30000)));
        ASSERT_TRUE(Load(With(FileOf(0x30000), c.Offset, c.Stored)));
        EXPECT_EQ(ValueAt<int>(Saved(), c.Offset), c.Expected) << c.Offset << " " << c.Stored;
    }
}

TEST_F(DocumentFile, ARefusalSaysWhyAndChangesNothing)
{
    // The document gets shapes, a selection and undo steps, so that a load which clears things
    // before it fails would be noticed.
    Select({Group(AddRow(2))});
    const Bytes before = Saved();
    // The cases damage the start of the header, the version, the last four bytes of a file without
    // shapes, and the length. The cut file fails late, after the settings and part of a shape have
    // been read, so nothing may be applied before all of it has been.
    const Bytes sound = FileOf(0x30000, {ShapeRecord(1).Set("Name", std::string(50, 'n'))});
    const Bytes empty = FileOf(0x30000);
    const struct {
        Bytes File;
        const char* Message;
        int Code;
    } cases[] = {
        {With(sound, 3, 0), "Not a OVD file!", 0},
        {With(sound, 20, 0x30001), "Cannot read this version of document!", 0},
        {With(empty, empty.size() - 4, 1000000), "Invalid file format.", 5},
        {Bytes(sound.begin(), sound.end() - 3), "Unspecified error.", 3},
        {{}, "Unspecified error.", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        EXPECT_FALSE(Load(c.File));
        EXPECT_EQ(Doc.Error.Message, c.Message);
        EXPECT_EQ(Doc.Error.Code, c.Code);
        // Reading from memory has to refuse the same bytes. The error is checked before this, so
        // it is the one from the file.
        EXPECT_FALSE(Doc.ReadFromBlob(CopyToGlobalMemory(c.File)));
        EXPECT_EQ(Saved(), before);
        EXPECT_THAT(SelectedKeys(), ElementsAre(3));
        EXPECT_TRUE(Doc.History.CanUndo());
    }
    EXPECT_FALSE(Doc.LoadDocument("absent.ovd"));
    EXPECT_EQ(Doc.Error.Message, "The file could not be located.");
    EXPECT_EQ(Doc.Error.Code, ERROR_FILE_NOT_FOUND);
}

TEST_F(DocumentFile, ABlobHoldsTheFileAndReadingItStartsAfresh)
{
    // The two boxes have the keys 1 and 2 and their group 3, so 3 is the one key at the top level.
    Select({Group(AddRow(2))});
    const GlobalMemory blob(Doc.WriteToBlob());
    const Bytes file = Saved();
    EXPECT_TRUE(std::ranges::equal(LockedMemory(blob).View(), file));

    // This shape is added after the blob was written and must be gone once it is read back.
    NextKey();
    ASSERT_TRUE(Doc.ReadFromBlob(blob));
    EXPECT_THAT(ShapeKeys(), ElementsAre(3));
    EXPECT_TRUE(Doc.Selection.IsEmpty());
    EXPECT_FALSE(Doc.History.CanUndo());
}

TEST_F(DocumentFile, LoadingEndsADragAndTyping)
{
    AddRow(1);
    const Bytes file = Saved();
    const Rect before = ShapeOf(1).BaseRect;

    Press({40, 40});
    DragTo({140, 140});
    // The load comes while the button is down. The drag holds the capture and a shape that no
    // longer exists, so both must be let go, and the moves that follow must not shift the loaded
    // shape 1.
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(GetCapture(), nullptr);
    DragTo({150, 150});
    Release({150, 150});
    EXPECT_EQ(ShapeOf(1).BaseRect, before);

    Doc.SetEditMode(ovkCreateNew);
    Doc.SetCreationType(ovkPlainText);
    Click({200, 200});
    // The typed text is not a finished shape yet. After the load, the return key must neither add
    // it to the new drawing nor leave an undo step.
    Doc.OnChar('a');
    ASSERT_TRUE(Load(file));
    Doc.OnChar('\r');
    EXPECT_THAT(ShapeKeys(), ElementsAre(1));
    EXPECT_FALSE(Doc.History.CanUndo());
}

TEST_F(DocumentFile, KeysStayUniqueThroughLoadingAndSaving)
{
    // Key 4 occurs twice, once inside the group and once beside it. The second one gets a new key,
    // 11, above the 9 that is the highest in the file.
    const ShapeRecord group = ShapeRecord(2).SetMembers({ShapeRecord(9), ShapeRecord(4)});
    ASSERT_TRUE(Load(FileOf(0x30000, {group, ShapeRecord(4)})));
    EXPECT_THAT(ShapeKeys(), ElementsAre(2, 11));

    const int deleted = NextKey();
    Select({deleted, 11});
    Doc.DeleteSelection();
    // The highest key left in the drawing is 9 now. Saving must not set the counter back to it, or
    // a deleted shape's key would be given out again.
    Saved();
    EXPECT_GT(NextKey(), deleted);
}

TEST_F(DocumentFile, ConnectorsComeBackAttachedAndAFreeEndStaysWhereItWas)
{
    const TShapeIDList boxes = AddRow(2);
    const int link = Doc.LinkShapes(boxes[0], boxes[1]);
    // One end is set free at a fixed point while the other stays on its box, so both kinds go
    // through the file.
    ShapeOf(link).SetLinkEnd(LinkSide::Destination, {5000, 4000}, true);
    ASSERT_TRUE(Load(Saved()));

    // Moving the box by 300 after the load shows that the attachment is real: the first vertex
    // goes along to y 900, and the free end stays.
    Doc.SetShapeProp({boxes[0]}, Prop::Offset, Point{0, 300});
    LetPaint();
    const TShape& connector = ShapeOf(link);
    EXPECT_EQ(connector.VertexToAbsolute(connector.Vertices.front()), (Point{600, 900}));
    EXPECT_EQ(connector.VertexToAbsolute(connector.Vertices.back()), (Point{5000, 4000}));
}

TEST_F(DocumentFile, AConnectorKeepsItsRouteWithTheBendsThatTheUserMoved)
{
    const TShapeIDList boxes = AddRow(2);
    const int link = Doc.LinkShapes(boxes[0], boxes[1]);
    const auto route = [&] {
        const TShape& connector = ShapeOf(link);
        TPointList points;
        // Vertices are stored relative to their shape, so absolute points are needed to compare
        // two routes.
        for (const Point vertex : connector.Vertices)
            points.push_back(connector.VertexToAbsolute(vertex));
        return points;
    };
    const TPointList routed = route();
    ShapeOf(link).MoveVertex(2, route()[2] + Point{600, 0});
    const TPointList before = route();
    // If the move had no effect, the comparison after the load would prove nothing about bends.
    ASSERT_NE(before, routed);

    ASSERT_TRUE(Load(Saved()));
    EXPECT_EQ(route(), before);
}

TEST_F(DocumentFile, AFailedWriteOfAnyTypeLeavesTheOldFileAndNothingElse)
{
    AddRow(1);
    std::filesystem::create_directory("locked");
    const Bytes old{'o', 'l', 'd'};
    WriteFileBytes("locked\\file", old);
    // Sharing for reading alone lets the test look at the file but keeps others from writing,
    // deleting or replacing it. The handle stays open until the test ends.
    const UniqueHandle<HANDLE, CloseHandle> inUse(
        CreateFileA("locked\\file", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));

    for (const FileType type : {FileType::Ovd, FileType::Emf, FileType::Bmp, FileType::Png}) {
        // Otherwise an error left by the type before would satisfy the check below.
        Doc.Error = {};
        EXPECT_FALSE(Doc.SaveAs("locked\\file", type));
        EXPECT_NE(Doc.Error.Code, 0);
        EXPECT_EQ(ReadFileBytes("locked\\file"), old);
        // One entry means that no half-written temporary file stays behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("locked"), {}), 1);

        EXPECT_FALSE(Doc.SaveAs("absent\\file", type));
        EXPECT_EQ(Doc.Error.Message, "All or part of the path is invalid.");
    }
}

// Saving streams the file, so a failure half-way has already written part of the new one.
TEST_F(DocumentFile, AWriteThatFailsOnTheWayLeavesTheOldFileAndTheDrawing)
{
    const TShapeIDList keys = AddRow(200);
    const Bytes whole = WriteDocumentFile(Doc);
    const int next = Doc.LastShapeID;
    // The disk below has room for two buffers, so a drawing of more than four is certain to fail
    // in the middle, after the first blocks have gone out.
    ASSERT_GT(whole.size(), 4 * Archive::kBufferSize);
    std::filesystem::create_directory("full");
    const Bytes old{'o', 'l', 'd'};
    WriteFileBytes("full\\drawing.ovd", old);

    for (const std::exception_ptr& failure :
         {std::make_exception_ptr(FileError(ERROR_DISK_FULL)), std::make_exception_ptr(std::bad_alloc())}) {
        {
            // The inner scope matters: the writer must be destroyed without having finished before
            // the folder is looked at, because that is when its partial file has to be gone.
            FileWriter file("full\\drawing.ovd");
            Cramped disk(file, 2 * Archive::kBufferSize, failure);
            Archive ar(disk);
            EXPECT_ANY_THROW(WriteDocumentFile(Doc, ar));
            // Without this a failure before the first byte would pass the test as well.
            EXPECT_GT(disk.Passed, 0U);
        }
        EXPECT_EQ(ReadFileBytes("full\\drawing.ovd"), old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("full"), {}), 1);
    }

    // An interrupted save must leave shapes and key counter alone, so that saving again gives the
    // same bytes as before the failure.
    EXPECT_EQ(ShapeKeys(), keys);
    EXPECT_EQ(Doc.LastShapeID, next);
    EXPECT_TRUE(Doc.SaveAs("full\\drawing.ovd", FileType::Ovd));
    EXPECT_EQ(ReadFileBytes("full\\drawing.ovd"), whole);
    // The shapes are cleared so that the keys can come from nowhere but the file.
    Doc.Shapes.Clear();
    ASSERT_TRUE(Doc.LoadDocument("full\\drawing.ovd"));
    EXPECT_EQ(ShapeKeys(), keys);
}

} // namespace
} // namespace ovk::test
