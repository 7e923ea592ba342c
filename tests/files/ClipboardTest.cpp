/*
 * Checks copying to and pasting from the real system clipboard, in the document's own format and
 * as bitmap or metafile. A test either copies shapes and pastes them, often into a second
 * document, or empties the clipboard and offers a single format, so that the paste has no other to
 * choose. Pasting must give new keys, select the result, make one undo step and leave the
 * document's file error as it was.
 */
#include "platform/GlobalMemory.h"
#include "support/DocumentFixture.h"
#include "support/Records.h"
#include "support/TestCanvas.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using testing::ElementsAre;

class Clipboard : public DocumentFixture {
protected:
    // As another program would leave it.
    void Offer(UINT format, HANDLE data) const
    {
        // The clipboard is opened for a window because SetClipboardData fails after EmptyClipboard
        // when there is no owner. Once it succeeds the handle belongs to the system, so callers
        // pass one that they no longer free.
        ASSERT_TRUE(OpenClipboard(Doc.Canvas));
        EmptyClipboard();
        SetClipboardData(format, data);
        CloseClipboard();
    }
    void Offer(UINT format, ByteView bytes) const { Offer(format, CopyToGlobalMemory(bytes).Detach()); }

    void CopyARedBox()
    {
        const int box = AddShape(Twips(10, 10, 50, 30));
        Doc.SetShapeProp({box}, Prop::FillColor, kRed);
        Select({box});
        ASSERT_TRUE(Doc.CopyToClipboard());
    }

    void ExpectARedPicture(Size twips, int tolerance)
    {
        ASSERT_TRUE(Doc.PasteFromClipboard());
        TShape& picture = ShapeOf(SelectedKeys().at(0));
        EXPECT_EQ(picture.FillType, ovkPicture);
        EXPECT_FALSE(picture.HasLine);
        EXPECT_NEAR(picture.Right, twips.cx, tolerance);
        EXPECT_NEAR(picture.Bottom, twips.cy, tolerance);
        TestCanvas canvas;
        picture.Draw(canvas.Context);
        // Dividing by 30 turns twips into pixels and halves them, which hits the middle of the
        // picture.
        EXPECT_EQ(canvas.At(twips.cx / 30, twips.cy / 30), kRed);
    }

    std::pair<int, int> EndsOf(const TShape& link) const
    {
        return {link.SourceEnd->Target.Key, link.DestinationEnd->Target.Key};
    }

    // Only file work sets the error; copying and pasting answer yes or no.
    void ExpectTheEarlierError() const
    {
        EXPECT_EQ(Doc.Error.Code, kEarlierError.Code);
        EXPECT_EQ(Doc.Error.Message, kEarlierError.Message);
    }

    // Registering a name again returns the number it already has, so a test can offer bytes as the
    // document's own format.
    const UINT Private = RegisterClipboardFormatA("OrvekDraw Data");
    const TDrawError kEarlierError{ERROR_FILE_NOT_FOUND, "From an earlier file"};
};

TEST_F(Clipboard, PastedShapesAreSelectedReportedAndOneUndoStep)
{
    EXPECT_FALSE(Doc.CopyToClipboard());
    Select(AddRow(2));
    ASSERT_TRUE(Doc.CopyToClipboard());

    DocumentInWindow other;
    ASSERT_TRUE(other.Doc.PasteFromClipboard());
    // The keys 1 and 2 become 2 and 3, so shape 3 here is the copy of shape 2 there.
    EXPECT_THAT(other.ShapeKeys(), ElementsAre(2, 3));
    EXPECT_THAT(other.SelectedKeys(), ElementsAre(2, 3));
    EXPECT_EQ(other.ShapeOf(3).BaseRect, ShapeOf(2).BaseRect);
    EXPECT_THAT(other.Owner.TakeMessages(), ElementsAre(kMsgModified, kMsgSelectionChanged));
    EXPECT_EQ(other.AddShape({0, 0, 10, 10}), 5);
    // This takes back the whole paste. The shape that the helper added is no undo step and stays.
    other.Doc.Undo();
    EXPECT_THAT(other.ShapeKeys(), ElementsAre(5));
}

TEST_F(Clipboard, PastedConnectorsHangOnThePastedShapesEvenWhenOldAndNewKeysOverlap)
{
    const TShapeIDList boxes = AddRow(3);
    const int link = Doc.LinkShapes(boxes[0], boxes[1]);
    // One end hangs on a box at the top level, the other on a box inside the group. As new keys
    // overlap old ones, replacing them one after another could change the same end twice.
    Select({Group({boxes[1], boxes[2]}), boxes[0], link});
    ASSERT_TRUE(Doc.CopyToClipboard());

    DocumentInWindow other;
    ASSERT_TRUE(other.Doc.PasteFromClipboard());
    const TShapeList& pasted = other.Doc.Shapes;
    const TShape& group = *std::ranges::find_if(pasted, &TShape::IsGroup);
    const TShape& connector = *std::ranges::find_if(pasted, &TShape::IsLink);
    EXPECT_EQ(EndsOf(connector), std::pair(pasted.At(1)->Key, group.Members->At(1)->Key));
    EXPECT_EQ(connector.SourceEnd->OwnerKey, connector.Key);

    // Copied without its boxes, the connector stays attached to the originals.
    Select({link});
    ASSERT_TRUE(Doc.CopyToClipboard() && Doc.PasteFromClipboard());
    EXPECT_EQ(EndsOf(ShapeOf(SelectedKeys().at(0))), std::pair(boxes[0], boxes[1]));
}

TEST_F(Clipboard, PastingNeverReusesAKeyThatUndoCanBringBack)
{
    const TShapeIDList boxes = AddRow(5);
    Select({boxes.begin() + 1, boxes.end()});
    ASSERT_TRUE(Doc.CopyToClipboard());
    Doc.DeleteSelection();
    ASSERT_TRUE(Doc.PasteFromClipboard());
    // Undoing the deletion would bring back 2 to 5, so the copies start at 6.
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 6, 7, 8, 9));
}

TEST_F(Clipboard, TheBitmapComesBackAtItsPixelSizeForTheZoom)
{
    CopyARedBox();
    ASSERT_TRUE(OpenClipboard(Doc.Canvas));
    // The handle remains the clipboard's own, so the bytes are copied out before it is closed and
    // later emptied.
    const TDib dib(LockedMemory(GetClipboardData(CF_DIB)).View());
    CloseClipboard();
    Offer(CF_DIB, dib.GetPackedDib());

    ExpectARedPicture({49 * 15, 29 * 15}, 0);
    Doc.SetZoom(200);
    // At 200 % a pixel covers half as many twips, so 735 becomes 367 or 368.
    ExpectARedPicture({49 * 15 / 2, 29 * 15 / 2}, 1);
}

TEST_F(Clipboard, TheMetafileComesBackAtTheSizeOfItsFrame)
{
    CopyARedBox();
    ASSERT_TRUE(OpenClipboard(Doc.Canvas));
    // Offer empties the clipboard, which frees the original handle, so a copy is needed.
    EnhMetafile metafile(CopyEnhMetaFileA(static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE)), nullptr));
    CloseClipboard();
    const Rect frame = TMetafileData(metafile.Get()).GetFrame();
    Offer(CF_ENHMETAFILE, metafile.Detach());

    // The frame is in hundredths of a millimetre: 2540 of them are an inch, or 1440 twips.
    ExpectARedPicture({frame.Width() * 1440 / 2540, frame.Height() * 1440 / 2540}, 1);
}

TEST_F(Clipboard, AnOldStyleMetafileIsPasted)
{
    const HDC recorder = CreateMetaFileA(nullptr);
    SetWindowExtEx(recorder, 100, 100, nullptr);
    FillSolidRect(recorder, {0, 0, 100, 100}, kRed);
    // The extents are hundredths of a millimetre as well, so this is 1 x 0.5 inch, or 1440 x 720
    // twips.
    const METAFILEPICT picture{MM_ANISOTROPIC, 2540, 1270, CloseMetaFile(recorder)};
    Offer(CF_METAFILEPICT, ByteView(reinterpret_cast<const std::uint8_t*>(&picture), sizeof picture));

    ExpectARedPicture({1440, 720}, 30);
}

TEST_F(Clipboard, ACopyThatCannotBePlacedLeavesTheDocumentsErrorAlone)
{
    Select(AddRow(1));
    Doc.Error = kEarlierError;
    DocumentInWindow other;
    // While another window has the clipboard open, the copy cannot open it.
    ASSERT_TRUE(OpenClipboard(other.Doc.Canvas));
    std::optional<TDrawError> failure;
    EXPECT_FALSE(Doc.CopyToClipboard(&failure));
    CloseClipboard();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message, "The clipboard is in use.");
    ExpectTheEarlierError();

    Doc.Selection.Clear();
    // An empty selection is not a failure to report, so the message from the call before is
    // cleared.
    EXPECT_FALSE(Doc.CopyToClipboard(&failure));
    EXPECT_FALSE(failure);
}

TEST_F(Clipboard, WhatCannotBeReadPastesNothingAndLeavesTheClipboardClosedAndTheErrorAlone)
{
    Doc.Error = kEarlierError;
    const Bytes shapes = ShapeListRecord({ShapeRecord(1), ShapeRecord(2)});
    // The third list is well formed but empty. The bitmap header promises 1000 x 1000 pixels of 24
    // bits, about 3 million bytes, and fewer than 100 follow it.
    const std::pair<UINT, Bytes> cases[] = {
        {CF_TEXT, {'a', 0}},
        {Private, Bytes(shapes.begin(), shapes.end() - 20)},
        {Private, ShapeListRecord({})},
        {CF_DIB, ByteWriter().Dwords({40, 1000, 1000, 0x180001}).Zeros(100)},
    };
    for (const auto& [format, bytes] : cases) {
        Offer(format, bytes);
        EXPECT_FALSE(Doc.PasteFromClipboard()) << format;
        EXPECT_TRUE(Doc.Shapes.IsEmpty());
        EXPECT_FALSE(Doc.History.CanUndo());
        EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
        ExpectTheEarlierError();
    }
}

} // namespace
} // namespace ovk::test
