/*
 * Checks the operations that add, copy, number, delete, change and look up shapes. Most cases act
 * through the document, then compare the shape keys, in z order, with the messages the owner
 * window recorded. Taking the messages also empties the record, so an expectation covers what came
 * since the last take. Handlers set on the owner run in the middle of an operation, and several
 * cases use them to change the drawing under its feet. Keys start at 1 for each test, which is why
 * expected keys are plain numbers.
 */
#include "document/ShapeOperations.h"

#include "document/Hyperlinks.h"
#include "document/Keys.h"
#include "document/Notifications.h"
#include "support/DocumentFixture.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShapeOperations : public DocumentFixture {
protected:
    int Duplicate(int key) { return std::get<int>(Doc.WindowOp(Op::Duplicate, key)); }
    // As if it came from a file.
    void Load(int key) { AppendOnTop(Doc, TShape(key, ovkRectangle, {0, 0, 100, 100})); }
};

// Gives the keys of the shapes at both ends, then the key that the source end records as its
// owner, which should be the link's own. The link must have both ends.
TShapeIDList EndsOf(const TShape& link)
{
    return {link.SourceEnd->Target.Key, link.DestinationEnd->Target.Key, link.SourceEnd->OwnerKey};
}

TEST_F(ShapeOperations, AddingAnnouncesAShapeThatIsAlreadyThere)
{
    // The shape is already in the drawing when the first announcement comes, and its swapped
    // corners have been put in order.
    Owner.Once(kMsgBeforeShapeAdded, [&] { EXPECT_EQ(ShapeOf(1).BaseRect, Rect(100, 200, 900, 800)); });
    EXPECT_EQ(AddShape({900, 800, 100, 200}, ovkEllipse), 1);
    EXPECT_THAT(Owner.Take(), ElementsAre(Notification{kMsgModified}, Notification{kMsgBeforeShapeAdded, 1, 1},
                                          Notification{kMsgShapeAdded, 1, 1}));
    EXPECT_FALSE(Doc.History.CanUndo());
}

TEST_F(ShapeOperations, OnlyALineMayHaveNoArea)
{
    EXPECT_EQ(AddShape({100, 100, 100, 500}), kNone);
    EXPECT_THAT(Owner.Take(), IsEmpty());
    // The refused rectangle used up no key, so the line still gets 1.
    EXPECT_EQ(AddShape({100, 100, 100, 100}, ovkLine), 1);
}

TEST_F(ShapeOperations, TheHostMayDeleteOrAddWhileAShapeIsAnnounced)
{
    // This message comes first, so the shape is gone before it is announced, yet the caller still
    // gets its key. Key 1 is not handed out again afterwards.
    Owner.Once(kMsgModified, [&] { Doc.WindowOp(Op::DeleteAllShapes); });
    EXPECT_EQ(AddRow(1), TShapeIDList{1});
    EXPECT_THAT(ShapeKeys(), IsEmpty());

    Owner.Once(kMsgBeforeShapeAdded, [&] { Duplicate(2); });
    EXPECT_EQ(AddRow(1), TShapeIDList{2});
    EXPECT_THAT(ShapeKeys(), ElementsAre(2, 3));
}

TEST_F(ShapeOperations, ANewShapeLiesAboveAllOthersWhateverItsKey)
{
    const int drawnSlowly = AllocateKey(Doc);
    AddRow(2);
    // Key 1 was taken before 2 and 3 but its shape arrives after them, so it lies above both. Redo
    // must put it back below shape 4, not on top.
    AppendWithUndo(Doc, TShapeList(std::make_unique<TShape>(drawnSlowly, ovkEllipse, Rect(0, 0, 90, 90))));
    AddRow(1);
    Doc.Undo();
    Doc.Redo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(2, 3, 1, 4));
}

TEST_F(ShapeOperations, DuplicatingAGroupGivesItsMembersNewKeysAndTheirConnectorsFollow)
{
    AddRow(3);
    const int inner = Doc.LinkShapes(1, 2);
    const int outward = Doc.LinkShapes(2, 3);
    ASSERT_EQ(Group({1, 2, inner, outward}), 6);

    ASSERT_EQ(Duplicate(6), 7);
    const TShapeList& members = *ShapeOf(7).Members;
    // The members 1, 2, 4 and 5 become 8, 9, 10 and 11, in the same order.
    EXPECT_THAT(members.GetKeyList(), ElementsAre(8, 9, 10, 11));
    EXPECT_THAT(EndsOf(*members.FindByKey(10)), ElementsAre(8, 9, 10));
    // Shape 3 is outside the group and was not copied, so the copied connector still ends there,
    // while its source moves from 2 to 9.
    EXPECT_THAT(EndsOf(*members.FindByKey(11)), ElementsAre(9, 3, 11));
    EXPECT_THAT(EndsOf(*ShapeOf(6).Members->FindByKey(inner)), ElementsAre(1, 2, inner));
    EXPECT_EQ(ShapeOf(7).BaseRect, ShapeOf(6).BaseRect);
    EXPECT_EQ(Duplicate(99), kNone);
}

TEST_F(ShapeOperations, FreshKeysMayOverlapTheOldOnes)
{
    DocumentInWindow source;
    source.AddRow(2);
    source.Doc.LinkShapes(1, 2);
    TShapeList copies = source.Doc.Shapes.CopyAll();
    AddRow(1);
    // The copies 1, 2 and 3 become 2, 3 and 4. Ends must be mapped from the old keys in one go:
    // replacing 1 by 2 and then 2 by 3 would leave both ends on shape 3.
    GiveFreshKeys(Doc, copies);
    EXPECT_THAT(EndsOf(*copies.FindByKey(4)), ElementsAre(2, 3, 4));
}

TEST_F(ShapeOperations, RepeatedKeysAreMendedWithinTheirGroup)
{
    AddRow(2);
    const int group = Group({1, 2, Doc.LinkShapes(1, 2)});
    const int outside = Doc.LinkShapes(1, 2);
    // The appended copy repeats key 4 and the member keys 1, 2 and 3. The first holder keeps its
    // keys; the copy becomes 6 with members 7, 8 and 9, and its connector must follow those, while
    // the one outside stays on 1 and 2.
    AppendOnTop(Doc, ShapeOf(group));
    MendRepeatedKeys(Doc);

    EXPECT_THAT(ShapeKeys(), ElementsAre(4, 5, 6));
    EXPECT_THAT(EndsOf(*ShapeOf(6).Members->At(3)), ElementsAre(7, 8, 9));
    EXPECT_THAT(EndsOf(ShapeOf(outside)), ElementsAre(1, 2, outside));
}

TEST_F(ShapeOperations, AfterTheLargestKeyCountingGoesOnInTheWidestGap)
{
    for (const int key : {1, 3, kMaxShapeKey - 1})
        Load(key);
    // Asking for 0 does not take the count below the keys in use. The next key is therefore the
    // largest one, and after it comes 4, the start of the widest gap, rather than the lone free
    // key 2.
    SetLastShapeID(Doc, 0);
    EXPECT_THAT(AddRow(3), ElementsAre(kMaxShapeKey, 4, 5));
    // Stacking goes by time of arrival, so a key that wrapped round to a small number still lies
    // on top.
    EXPECT_GT(ShapeOf(4).ZOrder, ShapeOf(kMaxShapeKey).ZOrder);
}

TEST_F(ShapeOperations, TheCountDoesNotGoBackOverKeysThatUndoMayNeed)
{
    AddRow(3);
    Select({2, 3});
    Doc.DeleteSelection();
    SetLastShapeID(Doc, 2);
    // The undo step still holds shapes 2 and 3, so handing out 3 would clash if they came back.
    // Once the history is cleared, nothing stands in the way.
    EXPECT_EQ(AllocateKey(Doc), 4);

    Doc.History.Clear();
    SetLastShapeID(Doc, 2);
    EXPECT_EQ(AllocateKey(Doc), 3);
}

TEST_F(ShapeOperations, DeletingListedShapesDeselectsThemAndCannotBeUndone)
{
    Select(AddRow(3));
    Owner.Take();
    Doc.WindowOp(Op::DeleteShapes, TShapeIDList{99});
    EXPECT_THAT(Owner.Take(), IsEmpty());

    // Repeated and unknown keys are passed over, and the whole list yields one message. The
    // selection shrinks without a message of its own.
    Doc.WindowOp(Op::DeleteShapes, TShapeIDList{3, 1, 3, 99});
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgModified));
    EXPECT_THAT(ShapeKeys(), ElementsAre(2));
    EXPECT_THAT(SelectedKeys(), ElementsAre(2));
    EXPECT_FALSE(Doc.History.CanUndo());
}

TEST_F(ShapeOperations, UndoAfterDeletingEverythingBringsBackTheSelectedShapes)
{
    AddRow(3);
    Select({1, 3});
    Owner.Take();
    Doc.WindowOp(Op::DeleteAllShapes);
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgSelectionChanged, kMsgModified));
    // Shape 2 was not selected, so no undo step holds it and it stays deleted.
    Doc.Undo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 3));
}

TEST_F(ShapeOperations, APropertyReachesEachListedShapeOnceAndItsSelectedCopy)
{
    AddRow(3);
    Select({2});
    Owner.Take();
    // Shape 1 is listed twice but moves once, from 300 to 350 rather than 400.
    Doc.SetShapePropBatch({1, 99, 2, 1}, Prop::Offset, Point{0, 50});
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgModified));
    // The first key in the list decides the answer, so an unknown first key gives none, even if a
    // valid one follows.
    EXPECT_EQ(Doc.GetShapeProp({1, 3}, Prop::Top)->Number(), 350);
    EXPECT_EQ(Doc.GetShapeProp({3, 1}, Prop::Top)->Number(), 300);
    EXPECT_EQ(Doc.Selection.At(1)->Top, 350);
    EXPECT_FALSE(Doc.History.CanUndo());

    Doc.SetShapeProp({}, Prop::Hidden, true);
    Doc.SetShapeProp({-1, 1}, Prop::Hidden, true);
    EXPECT_THAT(Owner.Take(), IsEmpty());
    EXPECT_FALSE(Doc.GetShapeProp({99, 1}, Prop::Top));
    EXPECT_FALSE(Doc.GetShapeProp({}, Prop::Top));
}

TEST_F(ShapeOperations, RotateContentsReachesMembersAndShapesThatUndoBringsBack)
{
    AddRow(3);
    const int group = Group({1, 2});
    Select({3});
    Doc.DeleteSelection();
    Doc.SetRotateContents(false);
    // Shape 3 was out of the drawing when the setting changed, so it must take on the current
    // setting as it returns.
    Doc.Undo();
    EXPECT_FALSE(ShapeOf(group).Members->At(1)->RotateContents);
    EXPECT_FALSE(ShapeOf(3).RotateContents);
}

TEST_F(ShapeOperations, AnswersQuestionsAboutShapes)
{
    const auto keyAt = [&](Point point) { return std::get<int>(Doc.WindowOp(Op::GetShapeOnPoint, point)); };
    AddRow(2);
    const int cover = AddShape({600, 600, 1500, 1500});
    EXPECT_EQ(keyAt({400, 400}), 1);
    // The point lies in both shape 1 and the cover, and the upper shape wins.
    EXPECT_EQ(keyAt({750, 750}), cover);
    EXPECT_EQ(keyAt({5000, 5000}), kNone);
    EXPECT_EQ(std::get<Rect>(Doc.WindowOp(Op::GetBoundingRect, TShapeIDList{2, 99, 1})), Rect(300, 300, 1801, 901));

    const int triangle = AddShape({0, 0, 600, 600}, ovkFreeform);
    Doc.SetShapeProp({triangle}, Prop::Vertices, TPointList{{0, 0}, {kFixedOne, 0}, {0, kFixedOne}});
    // Vertices count from 0 and are fractions of the shape's box, with kFixedOne as its full width
    // or height.
    EXPECT_EQ(std::get<Point>(Doc.WindowOp(Op::GetVertex, TVertexRef{triangle, 1})), (Point{kFixedOne, 0}));
    EXPECT_EQ(std::get<Point>(Doc.WindowOp(Op::GetVertex, TVertexRef{99, 0})), NoPoint);
}

// The areas in which shapes can be hit are kept between look-ups.
TEST_F(ShapeOperations, AShapeIsFoundWhereverItHasGone)
{
    const auto keyAt = [&](Point point) { return std::get<int>(Doc.WindowOp(Op::GetShapeOnPoint, point)); };
    AddRow(2);
    const int link = Doc.LinkShapes(1, 2);
    Doc.View.PaintingEnabled = false;
    EXPECT_EQ(keyAt({1500, 600}), link);

    // While painting is off the connector stays at its old place, so a look-up at the new centre
    // of shape 2 finds the shape itself. After painting, the connector ends there and lies above
    // it.
    Doc.SetShapePropBatch({2}, Prop::Offset, Point{0, 1500});
    EXPECT_EQ(keyAt({1500, 750}), kNone);
    EXPECT_EQ(keyAt({1500, 2100}), 2);

    // Only painting makes the connector follow.
    Doc.View.PaintingEnabled = true;
    Doc.Repaint(nullptr, {});
    LetPaint();
    const TShape& connector = ShapeOf(link);
    ASSERT_EQ(connector.VertexToAbsolute(connector.Vertices.back()), (Point{1500, 2100}));
    EXPECT_EQ(keyAt({1500, 2100}), link);

    Doc.SetShapePropBatch({1}, Prop::Hidden, true);
    EXPECT_EQ(keyAt({450, 450}), kNone);
}

// The first letter reaches left of the text's origin, so a mirror about the wrong line would miss the letters.
TEST_F(ShapeOperations, AMirroredTextIsFoundOnItsLetters)
{
    const int text = AddShape(Twips(100, 100, 110, 110), ovkPlainText);
    Doc.SetShapeProp({text}, Prop::FontName, std::string("Times New Roman"));
    Doc.SetShapeProp({text}, Prop::Italic, true);
    Doc.SetShapeProp({text}, Prop::FontSize, 2400);
    Doc.SetShapeProp({text}, Prop::PlainText, std::string("jfj"));
    // Without an overhang the mirror line would make no difference and the check would prove
    // nothing.
    ASSERT_NE(ShapeOf(text).TextOffset, 0);

    for (const auto& [flipped, angle] : {std::pair{false, 0}, {true, 0}, {true, 90}}) {
        SCOPED_TRACE(testing::Message() << flipped << " " << angle);
        Doc.SetShapeProp({text}, Prop::FlipH, flipped);
        Doc.SetShapeProp({text}, Prop::Rotation, angle);
        const TestCanvas screen = Screen();
        // The margin takes in ink that falls outside the shape's own rectangle.
        const Rect area = Doc.GetViewState().LogicalToDeviceRect(ShapeOf(text).GetRotatedRect()).Inflated(40, 40);
        // Every other pixel either way is enough, and each look-up draws the shape.
        int ink = 0;
        int missed = 0;
        for (int y = area.top; y < area.bottom; y += 2) {
            for (int x = area.left; x < area.right; x += 2) {
                if (!screen.HasInk(x, y))
                    continue;
                ++ink;
                // Aims at the middle of the pixel: pixel 100 starts at 1500 twips, and 7 more
                // gives 1507.
                const Point centre = Twips(x, y) + Point{kTwipsPerPixel / 2, kTwipsPerPixel / 2};
                missed += std::get<int>(Doc.WindowOp(Op::GetShapeOnPoint, centre)) != text;
            }
        }
        EXPECT_GT(ink, 200);
        // Allows for stray edge pixels: of 1000 inked ones, at most 19 may miss.
        EXPECT_LT(missed, ink / 50);
    }
}

// Growing moves the group's edge as the host would, so a label in it is as tall as after any such move.
TEST_F(ShapeOperations, AGroupThatGrowsToItsTextRefitsItsLabels)
{
    const int box = AddShape({300, 300, 3300, 900});
    // \fs48 means 24 points, or 480 twips, so four lines need at least 1920 in a box 600 high.
    Doc.SetShapeProp({box}, Prop::RTFText, std::string(R"({\rtf1\fs48 a\par b\par c\par d})"));
    const int label = AddShape({300, 1000, 400, 1100}, ovkPlainText);
    Doc.SetShapeProp({label}, Prop::FontSize, 200);
    Doc.SetShapeProp({label}, Prop::PlainText, std::string("Label"));
    const int group = Group({box, label});
    const auto labelSize = [&] { return ShapeOf(group).Members->FindByKey(label)->FontSize; };
    const int before = labelSize();

    Doc.SetShapeProp({group}, Prop::GrowToFitText);
    const int grown = labelSize();
    EXPECT_GT(grown, before);
    EXPECT_FALSE(ShapeOf(group).Members->FindByKey(box)->GetTextOverflow());
    // Setting the edge to where it already is goes through the host's route. An unchanged label
    // size shows that growing had fully refitted it.
    Doc.SetShapeProp({group}, Prop::Bottom, ShapeOf(group).Bottom);
    EXPECT_EQ(labelSize(), grown);
}

TEST_F(ShapeOperations, AClickedHyperlinkIsReportedUnlessTheHostDeletesTheShapeFirst)
{
    Doc.SetShapeProp(AddRow(1), Prop::IsHyperlink, true);
    Owner.Take();
    NotifyShapeClicked(Doc, MK_RBUTTON, {600, 600});
    EXPECT_THAT(Owner.Take(), ElementsAre(Notification{kMsgShapeClicked, MK_RBUTTON, 1},
                                          Notification{kMsgHyperlinkClicked, MK_RBUTTON, 1}));

    // The click is still reported, but the shape must be looked for again before its hyperlink is.
    // The second message comes from the deletion.
    Owner.Once(kMsgShapeClicked, [&] { Doc.WindowOp(Op::DeleteAllShapes); });
    NotifyShapeClicked(Doc, MK_RBUTTON, {600, 600});
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgShapeClicked, kMsgModified));
}

TEST_F(ShapeOperations, AHyperlinkToNothingIsNotFollowed)
{
    EXPECT_FALSE(FollowHyperlink(Doc, ""));
    Doc.HyperlinkBase = "C:\\no such folder\\";
    EXPECT_FALSE(FollowHyperlink(Doc, "page.none"));
}

} // namespace
} // namespace ovk::test
