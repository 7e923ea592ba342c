/*
 * Checks how shapes get selected by key, click and rectangle, and how a drag or a pending change
 * on the selection reaches the drawing. The selection holds copies of shapes, so a drag moves the
 * copy and the drawing's own shape follows at the release. Most cases compare the selected keys
 * with the messages that the owner window received.
 */
#include "document/Selection.h"

#include "document/ShapeQueries.h"
#include "support/DocumentFixture.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Selection : public DocumentFixture {
protected:
    static constexpr Point kOnFirst{600, 600};
    static constexpr Point kOnThird{2400, 600};
    static constexpr Point kOnNothing{5000, 5000};

    Selection()
    {
        AddRow(4);
        // Drops the messages caused by adding the row, so that the counts below start from zero.
        Owner.Take();
    }

    // Moves the first shape 30 pixels down, and keeps the button held.
    void BeginDrag()
    {
        // A pixel is 15 twips, so the press lands on (600, 600), the centre of the first shape.
        // Moving from 40 to 70 takes its top from 300 to 750.
        Press({40, 40});
        DragTo({40, 50});
        DragTo({40, 70});
    }
};

TEST_F(Selection, HoldsOneCopyOfEachShapeInZOrder)
{
    Select({4, 2, 4});
    // Key 2 is already selected and 99 belongs to no shape, so just 1 is added.
    Doc.WindowOp(Op::AddToSelection, TShapeIDList{2, 1, 99});
    EXPECT_THAT(SelectedKeys(), ElementsAre(1, 2, 4));
    EXPECT_NE(Doc.Selection.At(1), &ShapeOf(1));
    Select({3});
    EXPECT_THAT(SelectedKeys(), ElementsAre(3));
    EXPECT_EQ(Owner.Count(kMsgSelectionChanged), 3);

    Owner.Take();
    Doc.WindowOp(Op::SelectAll);
    EXPECT_THAT(SelectedKeys(), ElementsAre(1, 2, 3, 4));
    Doc.WindowOp(Op::ClearSelection);
    EXPECT_THAT(SelectedKeys(), IsEmpty());
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgSelectionChanged, kMsgSelectionChanged));
}

TEST_F(Selection, AClickReplacesItAndShiftExtendsIt)
{
    EXPECT_TRUE(ClickSelect(Doc, 0, kOnFirst));
    EXPECT_TRUE(ClickSelect(Doc, 0, kOnThird));
    EXPECT_THAT(SelectedKeys(), ElementsAre(3));
    EXPECT_TRUE(ClickSelect(Doc, MK_SHIFT, kOnFirst));
    // A plain click on a shape that is already selected keeps the others selected and sends no
    // message, and so does a Shift click on empty paper.
    EXPECT_TRUE(ClickSelect(Doc, 0, kOnFirst));
    EXPECT_FALSE(ClickSelect(Doc, MK_SHIFT, kOnNothing));
    EXPECT_THAT(SelectedKeys(), ElementsAre(1, 3));
    EXPECT_EQ(Owner.Count(kMsgSelectionChanged), 3);

    EXPECT_FALSE(ClickSelect(Doc, 0, kOnNothing));
    // With nothing left to deselect, the second click sends no message.
    EXPECT_FALSE(ClickSelect(Doc, 0, kOnNothing));
    EXPECT_THAT(SelectedKeys(), IsEmpty());
    EXPECT_EQ(Owner.Count(kMsgSelectionChanged), 4);
}

TEST_F(Selection, AClickRespectsLocksAndTheMode)
{
    Doc.SetShapeProp({1}, Prop::LockSelection, true);
    Doc.SetShapeProp({3}, Prop::LockRotation, true);
    Select({2});
    // A click refused because of a lock leaves shape 2 selected, unlike a click on empty paper.
    EXPECT_FALSE(ClickSelect(Doc, 0, kOnFirst));
    Doc.SetEditMode(ovkRotate);
    EXPECT_FALSE(ClickSelect(Doc, 0, kOnThird));
    EXPECT_THAT(SelectedKeys(), ElementsAre(2));

    Doc.SetEditMode(ovkEditPoints);
    EXPECT_FALSE(ClickSelect(Doc, 0, kOnThird));
    EXPECT_THAT(SelectedKeys(), IsEmpty());
}

TEST_F(Selection, ARectangleCatchesWhatLiesWhollyInside)
{
    // The corners are given in reverse order on purpose. The right edge at 3300 cuts through shape
    // 4, which stays in the first result because it was selected before and the selection is being
    // extended.
    const Rect overThreeAndAHalf(3300, 1200, 0, 0);
    Doc.SetShapeProp({1}, Prop::Hidden, true);
    Doc.SetShapeProp({2}, Prop::LockRotation, true);
    Select({4});
    SelectInRect(Doc, overThreeAndAHalf, true);
    EXPECT_THAT(SelectedKeys(), ElementsAre(2, 3, 4));
    Doc.SetEditMode(ovkRotate);
    SelectInRect(Doc, overThreeAndAHalf, false);
    EXPECT_THAT(SelectedKeys(), ElementsAre(3));

    Owner.Take();
    SelectInRect(Doc, {5000, 5000, 6000, 6000}, false);
    SelectInRect(Doc, {5000, 5000, 6000, 6000}, false);
    EXPECT_THAT(SelectedKeys(), IsEmpty());
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgSelectionChanged));
}

TEST_F(Selection, FindsHandlesAndTheirExactPlaces)
{
    Select({1, 3});
    LetPaint(); // handles are found where they were drawn
    const std::optional<THandleHit> hit = SelectionHandleAt(Doc, {2710, 610});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Key, 3);
    EXPECT_EQ(hit->Which, Handle::Right);
    EXPECT_FALSE(SelectionHandleAt(Doc, kOnThird));

    EXPECT_EQ(HandleAnchorPoint(ShapeOf(3), Handle::Right), (Point{2700, 600}));
    // The turn is about the centre (2400, 600) and runs counter-clockwise, so the right handle
    // ends up at the top.
    Doc.SetShapeProp({3}, Prop::Rotation, 90);
    EXPECT_EQ(HandleAnchorPoint(ShapeOf(3), Handle::Right), (Point{2400, 300}));
}

TEST_F(Selection, BoundsTakeInShadowsAndLabels)
{
    EXPECT_EQ(GetSelectionBounds(Doc, true), Rect());
    Doc.SetShapeProp({2}, Prop::HasShadow, true);
    Select({1, 2});
    EXPECT_EQ(GetSelectionRotatedBounds(Doc), Rect(300, 300, 1801, 901));
    // The flag decides whether the shadow counts; here it adds 200 both ways.
    EXPECT_EQ(GetSelectionBounds(Doc, true).BottomRight() - GetSelectionBounds(Doc, false).BottomRight(),
              (Point{200, 200}));

    const int bar = AddShape({3000, 3000, 6000, 3300}, ovkDimensionBar);
    ShapeOf(bar).PlainText = "53 mm";
    Select({bar});
    EXPECT_LT(GetSelectionRotatedBounds(Doc).top, 3000 - 400);
}

TEST_F(Selection, PendingChangesSurviveARepaint)
{
    Select({1});
    Doc.Selection.Pending.push_back({Doc.Selection.GetIDList(), Prop::LineWidth, 45});
    Doc.RepaintAll();
    // Recording the step is what writes the waiting width into the drawing's shape, so a repaint
    // that dropped Pending would lose it.
    Doc.RecordUndoStep();
    EXPECT_EQ(ShapeOf(1).LineWidth, 45);
}

TEST_F(Selection, APropertySetDuringADragKeepsBothItselfAndTheDrag)
{
    BeginDrag();
    // The width has to reach the moved copy as well, without putting that copy back at 300,
    // because the release writes the copy's state to the drawing.
    Doc.SetShapeProp({1}, Prop::LineWidth, 45);
    Release({40, 70});
    EXPECT_EQ(ShapeOf(1).Top, 750);
    EXPECT_EQ(ShapeOf(1).LineWidth, 45);
}

TEST_F(Selection, ChangingItOrTheDrawingCancelsADrag)
{
    const std::function<void()> interruptions[] = {
        [&] {
            Select({1, 2});
        },
        [&] { Doc.WindowOp(Op::AddToSelection, TShapeIDList{2}); },
        [&] { Doc.WindowOp(Op::SelectAll); },
        [&] { Doc.WindowOp(Op::DeleteShapes, TShapeIDList{4}); },
        [&] { Doc.WindowOp(Op::BringToFront, TShapeIDList{2}); },
        [&] { Doc.Undo(); },
        [&] { Doc.Redo(); },
        [&] {
            Group({2, 3});
        },
        [&] {
            Doc.DeleteSelection();
            Doc.Undo();
        },
    };
    for (const auto& interrupt : interruptions) {
        SCOPED_TRACE(&interrupt - interruptions);
        Select({});
        BeginDrag();
        // Proves that the drag was under way, so that the final 300 cannot come from a drag that
        // failed to start.
        ASSERT_EQ(Doc.Selection.At(1)->Top, 750);
        interrupt();
        // The button is still down after the interruption, so later moves and the release must not
        // revive the drag.
        DragTo({40, 90});
        Release({40, 90});
        EXPECT_EQ(ShapeOf(1).Top, 300);
    }
}

TEST_F(Selection, TheHostMayDeleteEverythingWhenItChanges)
{
    // The message arrives while the press is selecting the shape, so the rest of the drag runs on
    // an empty drawing.
    Owner.Once(kMsgSelectionChanged, [&] { Doc.WindowOp(Op::DeleteAllShapes); });
    BeginDrag();
    Release({40, 70});
    EXPECT_THAT(ShapeKeys(), IsEmpty());
    EXPECT_THAT(SelectedKeys(), IsEmpty());
}

} // namespace
} // namespace ovk::test
