/*
 * Checks that undo and redo restore shapes, their order and the selection, also when the host has
 * changed the document without recording it. The fixture starts with four shapes, keyed 1 to 4,
 * and Describe() turns a list into text so that whole states can be compared. Single cases come
 * first; the last two tests run long random sequences, from a generator with a fixed seed.
 * Painting is off, because only the data matters here.
 */
#include "document/Keys.h"
#include "document/ShapeOperations.h"
#include "support/DocumentFixture.h"

#include <random>
#include <set>

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Undo : public DocumentFixture {
protected:
    Undo()
    {
        Doc.View.PaintingEnabled = false;
        AddRow(4);
    }

    // What a dialog does.
    void Restyle(const TShapeIDList& keys, int lineWidth)
    {
        Select(keys);
        // The change is first queued for the selected shapes, and RecordUndoStep() then applies it
        // as one step. The shapes therefore have to be selected before.
        Doc.Selection.Pending.push_back({Doc.Selection.GetIDList(), Prop::LineWidth, lineWidth});
        Doc.RecordUndoStep();
    }

    // What the mouse does.
    void Draw()
    {
        AppendWithUndo(Doc, TShapeList(std::make_unique<TShape>(AllocateKey(Doc), ovkEllipse, Rect(0, 0, 90, 90))));
    }

    // Keys, with a group's members in brackets, and line widths.
    static std::string Describe(const TShapeList& shapes)
    {
        // A group with key 5 and members 2 and 3 reads "5:0[2:9 3:0 ]". The order of the text is
        // the order of the list, so a wrong order shows as well.
        std::string text;
        for (const TShape& shape : shapes) {
            text += std::to_string(shape.Key) + ':' + std::to_string(shape.LineWidth);
            text += shape.Members ? '[' + Describe(*shape.Members) + ']' : " ";
        }
        return text;
    }

    // Picks up to three top-level keys in random order, or none if the document is empty.
    TShapeIDList SomeKeys()
    {
        TShapeIDList keys = ShapeKeys();
        std::ranges::shuffle(keys, random_);
        keys.resize(std::min<std::size_t>(keys.size(), 1 + Below(3)));
        return keys;
    }

    void RunAnyUndoableStep()
    {
        constexpr Op kOperations[] = {Op::SendBackward, Op::BringForward, Op::SendToBack,
                                      Op::BringToFront, Op::Group,        Op::Ungroup};
        // Of the eleven choices, 0 to 5 are the operations above and 8 to 10 all draw, which makes
        // up for the shapes that deletions take away.
        const unsigned choice = Below(11);
        if (choice < std::size(kOperations)) {
            Doc.WindowOp(kOperations[choice], SomeKeys());
        } else if (choice == 6) {
            Restyle(SomeKeys(), static_cast<int>(Below(100)));
        } else if (choice == 7) {
            Select(SomeKeys());
            Doc.DeleteSelection();
        } else {
            Draw();
        }
    }

    // The limit must not be 0, as it is the divisor.
    unsigned Below(unsigned limit) { return random_() % limit; }

private:
    std::mt19937 random_{5};
};

TEST_F(Undo, ADrawnShapeComesBackSelected)
{
    Draw();
    Doc.Undo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(SelectedKeys(), IsEmpty());
    Select({1});
    // The redo selects the drawn shape in place of shape 1, which was selected in the meantime.
    Doc.Redo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(SelectedKeys(), ElementsAre(5));
}

TEST_F(Undo, DeletedShapesComeBackInTheirPlacesUnselected)
{
    Select({2, 4});
    Owner.Take();
    Doc.DeleteSelection();
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgSelectionChanged, kMsgModified));
    // Shape 5 is added by the host between the deletion and its undo. It has to survive both the
    // undo and the redo.
    AddRow(1);
    Owner.Take();

    Doc.Undo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(SelectedKeys(), IsEmpty());
    Doc.Redo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 3, 5));
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgModified, kMsgModified));
}

TEST_F(Undo, AChangeIsTakenBackInTheShapesAndInTheSelection)
{
    Restyle({1, 3}, 9);
    Select({2});
    Doc.Undo();
    EXPECT_EQ(Describe(Doc.Shapes), "1:0 2:0 3:0 4:0 ");
    // The undo selects the shapes it changed, 1 and 3, instead of 2. The selection is described
    // separately, as it must show the old width too.
    EXPECT_EQ(Describe(Doc.Selection), "1:0 3:0 ");
    Doc.Redo();
    EXPECT_EQ(Describe(Doc.Shapes), "1:9 2:0 3:9 4:0 ");
    EXPECT_EQ(Describe(Doc.Selection), "1:9 3:9 ");
}

TEST_F(Undo, AChangedShapeComesBackIfDeletedButNotIfGrouped)
{
    Restyle({1, 2}, 9);
    // The host's deletion is not a step of its own, so the one undo below takes back the
    // restyling.
    Doc.WindowOp(Op::DeleteShapes, TShapeIDList{1});
    Doc.History.Recording = false;
    Group({2, 3});
    Doc.Undo();
    // Shape 1 returns with its old width. Shape 2 now sits inside a group and keeps the 9, and it
    // is not selected either.
    EXPECT_EQ(Describe(Doc.Shapes), "1:0 4:0 5:0[2:9 3:0 ]");
    EXPECT_THAT(SelectedKeys(), ElementsAre(1));
}

TEST_F(Undo, WhatTheHostDidSinceAReorderingOrGroupingStays)
{
    Doc.WindowOp(Op::SendToBack, TShapeIDList{4});
    Group({1, 2});
    AddRow(1);
    Doc.SetShapeProp({4}, Prop::LineWidth, 7);
    Doc.WindowOp(Op::DeleteShapes, TShapeIDList{3});

    Doc.Undo();
    // Only the grouping is taken back: 1 and 2 are free again, while the new shape 6, the width of
    // 7 and the absence of 3 remain. The second undo then moves 4 behind 1 and 2 without touching
    // its width.
    EXPECT_EQ(Describe(Doc.Shapes), "4:7 1:0 2:0 6:0 ");
    Doc.Undo();
    EXPECT_EQ(Describe(Doc.Shapes), "1:0 2:0 4:7 6:0 ");
    AddRow(1);
    Doc.Redo();
    Doc.Redo();
    EXPECT_EQ(Describe(Doc.Shapes), "4:7 5:0[1:0 2:0 ]6:0 7:0 ");
}

TEST_F(Undo, AGroupThatTheHostDeletedStaysDeleted)
{
    Doc.WindowOp(Op::DeleteShapes, TShapeIDList{Group({1, 2})});
    Doc.Undo();
    // The members went with the group, so there is nothing left to ungroup, and the redo has no
    // group to rebuild.
    EXPECT_THAT(ShapeKeys(), ElementsAre(3, 4));
    Doc.Redo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(3, 4));
}

// Its connectors are the grouping's too, and bringing one back would undo what the host did.
TEST_F(Undo, AGroupingStaysWhenTheHostDeletedAConnectorOfIt)
{
    const int link = Doc.LinkShapes(1, 3);
    const int group = Group({1, 2});
    Doc.WindowOp(Op::DeleteShapes, TShapeIDList{link});
    Doc.Undo();
    // The undo is given up as a whole, so the group stays closed instead of being taken apart
    // without its connector.
    EXPECT_THAT(ShapeKeys(), ElementsAre(3, 4, group));
}

TEST_F(Undo, RedoBringsBackAGroupAsTheHostLeftIt)
{
    Doc.SetShapeProp({Group({1, 2})}, Prop::LineWidth, 7);
    Doc.Undo();
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 2, 3, 4));
    Doc.Redo();
    // The width was set on the group and reached its members. The redo must bring back that state,
    // not the one from the moment of grouping.
    EXPECT_EQ(Describe(Doc.Shapes), "3:0 4:0 5:7[1:7 2:7 ]");
}

TEST_F(Undo, TheHostMayUseTheHistoryWhileAStepIsReported)
{
    // The step has to be in the history before the host hears of it, otherwise this undo would
    // find nothing to take back.
    Owner.Once(kMsgModified, [&] { Doc.Undo(); });
    Restyle({1}, 9);
    EXPECT_EQ(ShapeOf(1).LineWidth, 0);

    // Setting a limit empties the history while the redo is still reporting its step, so the redo
    // must not rely on that step afterwards.
    Owner.Once(kMsgModified, [&] { Doc.History.SetLimit(1); });
    Doc.Redo();
    EXPECT_EQ(ShapeOf(1).LineWidth, 9);
    EXPECT_FALSE(Doc.History.CanUndo());

    Owner.Once(kMsgModified, [&] { Doc.Undo(); });
    // The key of the new group is returned even though the host has already undone the grouping.
    EXPECT_EQ(Group({1, 2}), 5);
    EXPECT_THAT(ShapeKeys(), ElementsAre(1, 2, 3, 4));
}

TEST_F(Undo, AnyRunOfStepsCanBeUndoneAndRedone)
{
    const std::string first = Describe(Doc.Shapes);
    for (int step = 0; step < 400; ++step)
        RunAnyUndoableStep();

    std::vector<std::string> states;
    while (Doc.History.CanUndo()) {
        // States are stored from the last to the first, so the back of the vector is the one that
        // the next redo has to produce.
        states.push_back(Describe(Doc.Shapes));
        Doc.Undo();
    }
    EXPECT_EQ(Describe(Doc.Shapes), first);
    for (; !states.empty(); states.pop_back()) {
        Doc.Redo();
        ASSERT_EQ(Describe(Doc.Shapes), states.back()) << states.size();
    }
}

TEST_F(Undo, KeysStayUniqueThroughAnyMixOfRecordedAndUnrecordedSteps)
{
    const std::function<void()> actions[] = {
        [&] { RunAnyUndoableStep(); },
        [&] { RunAnyUndoableStep(); },
        [&] {
            Doc.History.Recording = false;
            RunAnyUndoableStep();
            Doc.History.Recording = true;
        },
        [&] { Doc.Undo(); },
        [&] { Doc.Undo(); },
        [&] { Doc.Redo(); },
        [&] { Doc.WindowOp(Op::Duplicate, static_cast<int>(Below(Doc.LastShapeID + 1))); },
        [&] { Doc.WindowOp(Op::DeleteShapes, Doc.Shapes.GetCount() > 6 ? SomeKeys() : TShapeIDList{}); },
    };
    for (int step = 0; step < 5000; ++step) {
        actions[Below(std::size(actions))]();

        std::set<int> keys;
        // Members of groups are included, as a key must be unique in the whole document and not
        // just at the top level.
        for (const TShape& top : Doc.Shapes)
            ForEachInTree(top, [&](const TShape& shape) { EXPECT_TRUE(keys.insert(shape.Key).second); });
        EXPECT_TRUE(std::ranges::is_sorted(Doc.Shapes, {}, &TShape::ZOrder));
        // Every selected key has to lead to a shape that still exists.
        EXPECT_EQ(std::ssize(Doc.Shapes.KeysToIDs(SelectedKeys())), Doc.Selection.GetCount());
        // Stops at the first bad step, since later ones would only repeat its consequences.
        ASSERT_FALSE(HasFailure()) << "step " << step << ": " << Describe(Doc.Shapes);
    }
}

} // namespace
} // namespace ovk::test
