/*
 * Drives the shape list and shape ranges through late-bound calls, as a script in a host would,
 * and checks results, error numbers and events. Both suite names are aliases of one fixture, which
 * supplies the form, its page and the shape list, so the names only sort the tests. The tests
 * count on new shapes getting the IDs 1, 2, 3 and so on, and on boxes lying side by side from 1000
 * to 2000, 3000 to 4000 and 5000 onwards. Positions follow the drawing order and change with it,
 * while IDs stay with their shapes.
 */
#include "automation/ObjectModelFixture.h"

#include <chrono>

namespace ovk::test {
namespace {

using ShapesCollection = ObjectModelFixture;
using ShapeRange = ObjectModelFixture;

TEST_F(ShapesCollection, FindsShapesByPositionNameAndID)
{
    // Sending shape 3 to the back makes the order 3, 1, 2. Position 1 is then ID 3 and position 2
    // is ID 1, while names and IDs still lead to the same shapes as before.
    AddBoxes(3);
    Shapes.Call("Item", 3).Call("ZOrder", ovkSendToBack);
    EXPECT_EQ(Shapes.Call("Item", 1).Get("ID"), 3);
    EXPECT_EQ(Shapes.Call("Item", 2.0).Get("ID"), 1);
    EXPECT_EQ(Shapes.Call("Item", "Shape2").Get("ID"), 2);
    EXPECT_EQ(Shapes.Call("ItemFromID", 1).Get("Left"), 1000);
    // An empty name gives Nothing, whereas an unknown one raises an error. Positions start at 1, a
    // digit in a string is not taken as a position, and names are matched by case.
    EXPECT_TRUE(Shapes.Call("Item", "").IsNothing());
    for (const Variant& index : {Variant(0), Variant(4), Variant("1"), Variant("shape2")})
        EXPECT_RAISES(Shapes.Call("Item", index), 30003) << Client(index);
    EXPECT_RAISES(Shapes.Call("ItemFromID", 4), 30003);
}

TEST_F(ShapesCollection, EachEnumerationGivesWhatExistsNowInItsOrder)
{
    EXPECT_EQ(ReadEach(Shapes), Numbers{});
    AddBoxes(3);
    const std::vector<Client> first = Shapes.Items();
    EXPECT_EQ(Shapes.Call("Item", 2), first[1]);

    // These clients come from the earlier enumeration and must still reach their shapes. The order
    // goes from 1, 2, 3 to 2, 3, 1, then to 3, 1 after the deletion, and the new box goes on top
    // with ID 4, not the freed 2.
    first[0].Call("ZOrder", ovkBringToFront);
    first[1].Call("Delete");
    AddBox();
    EXPECT_EQ(ReadEach(Shapes), (Numbers{3, 1, 4}));
    EXPECT_EQ(Shapes.Call("Item", 3).Get("ID"), 4);
    Shapes.Call("Delete");
    EXPECT_EQ(Shapes.Get("Count"), 0);
}

TEST_F(ShapesCollection, SelectingAllOrNothingReportsOnlyAChange)
{
    const Client selection = Page.Get("Selection");
    // Taking the events also removes them, so each call counts only what came since the last one.
    const auto reported = [this] { return Form.Events->Take({"SelectionChanged"}).size(); };
    Shapes.Call("SelectAll");
    selection.Call("Clear");
    EXPECT_EQ(reported(), 0U);

    AddBoxes(2);
    Shapes.Call("Item", 2).Call("Select");
    // Throws away the event of the Select above, so that the loop counts only its own. Its first
    // round grows the selection from one shape to two and reports that; the second changes
    // nothing.
    reported();
    for (int i = 0; i < 2; ++i) {
        Shapes.Call("SelectAll");
        EXPECT_EQ(reported(), i == 0 ? 1U : 0U);
        EXPECT_EQ(Follow(selection, "ShapeRange.Count"), 2);
    }
    for (int i = 0; i < 2; ++i) {
        selection.Call("Clear");
        EXPECT_EQ(reported(), i == 0 ? 1U : 0U);
        EXPECT_EQ(Follow(selection, "ShapeRange.Count"), 0);
    }
}

TEST_F(ShapesCollection, AddRefusesWhatItCannotMake)
{
    // The first call has no width, from 10 to 10, and the second no height. Both get the error for
    // the size, not the one for a bad type.
    EXPECT_RAISES(Shapes.Call("Add", ovkRectangle, 10, 10, 10, 50), 30007);
    EXPECT_RAISES(Shapes.Call("AddTextBox", "", 10, 10, 50, 10), 30007);
    for (const int type : {0, 13, 10000, 10300})
        EXPECT_RAISES(Shapes.Call("Add", type, 10, 10, 50, 50), 30003) << type;
    EXPECT_RAISES(Shapes.Call("AddPicture", "missing.bmp", 10, 10, 50, 50), 30003);
    EXPECT_RAISES(Shapes.Call("AddConnection", -1, 7), 30003);
    SilenceErrors();
    EXPECT_TRUE(Shapes.Call("Add", 13, 10, 10, 50, 50).IsNothing());
    // None of the refused calls, raised or silenced, may leave a shape behind.
    EXPECT_EQ(Shapes.Get("Count"), 0);
}

TEST_F(ShapesCollection, AddsInTheHostsUnitAndOnlyALineKeepsItsDirection)
{
    Form.Control.Set("MeasurementUnits", ovkUnitsPoint);
    // A point is 20 twips, so 50, 40, 10, 20 becomes 1000, 800, 200, 400. The star's corners are
    // sorted into left, top, right, bottom; the line keeps its start and end, and may have no
    // width at all.
    const Client star = Shapes.Call("Add", ovkStar, 50, 40, 10, 20);
    const Client line = Shapes.Call("AddLine", 50, 40, 50, 20);
    Form.Control.Set("MeasurementUnits", ovkUnitsTwips);
    EXPECT_EQ(star.Get("Type"), ovkStar);
    EXPECT_EQ(EdgesOf(star), (Numbers{200, 400, 1000, 800}));
    EXPECT_EQ(EdgesOf(line), (Numbers{1000, 800, 1000, 400}));
}

TEST_F(ShapesCollection, AddsTexts)
{
    Numbers announced;
    Form.Events->On("ShapeAdded",
                    [&](const EventArguments& event) { announced = EdgesOf(Shapes.Call("ItemFromID", event[1])); });
    const Client text = Shapes.Call("AddText", "Hello", 5, 5);
    // The handler looks the shape up by the ID in the event, so the text must already be in the
    // list, with its 100 by 20 box, when the event fires.
    EXPECT_EQ(announced, (Numbers{5, 5, 105, 25}));
    EXPECT_EQ(text.Get("Type"), ovkPlainText);
    EXPECT_EQ(Follow(text, "Text.Plain"), "Hello");

    const Client box = Shapes.Call("AddTextBox", R"({\rtf1 Dear {\b reader}})", 0, 0, 4000, 2000);
    EXPECT_EQ(box.Get("Type"), ovkTextBox);
    EXPECT_EQ(Follow(box, "Text.Plain"), "Dear reader");
}

TEST_F(ShapesCollection, TheNewShapeIsFoundWhateverAHandlerDoesToTheList)
{
    // The added line has ID 1, which is odd, so the handler adds a box with ID 2; that one is
    // even, which ends the chain. AddLine must still return shape 1, though it is no longer the
    // last in the list.
    Form.Events->On("ShapeAdded", [this](const EventArguments& event) {
        if (event[1].Long() % 2 == 1)
            AddBox();
    });
    EXPECT_EQ(Shapes.Call("AddLine", 1, 2, 3, 4).Get("ID"), 1);
    EXPECT_EQ(EdgesOf(Shapes.Call("ItemFromID", 2)), (Numbers{1000, 1000, 2000, 1500}));
    EXPECT_EQ(Shapes.Call("AddConnection", 1, 2).Get("ID"), 3);

    // One shape comes and one goes, so the count stays.
    Form.Events->On("ShapeAdded", [this](const EventArguments&) { Shapes.Call("Item", 1).Call("Delete"); });
    EXPECT_EQ(AddBox().Get("ID"), 5);

    Form.Events->On("ShapeAdded", [this](const EventArguments&) { Shapes.Call("Delete"); });
    // The handler has deleted the new shape too, so there is nothing to return. AddLine answers
    // with Nothing, but AddText raises an error.
    EXPECT_TRUE(Shapes.Call("AddLine", 1, 2, 3, 4).IsNothing());
    EXPECT_RAISES(Shapes.Call("AddText", "Gone", 1, 2), 30009);
}

TEST_F(ShapesCollection, AddingLeavesRenderingAsItWasUnlessItFails)
{
    Form.Events->On("ShapeAdded",
                    [this](const EventArguments&) { EXPECT_EQ(Form.Control.Get("EnableRendering"), false); });
    // The handler above sees rendering off during each add, whatever the host had set. The loop
    // ends with false, so the failing call after it shows that an error turns rendering on instead
    // of restoring it.
    for (const bool rendering : {true, false}) {
        Form.Control.Set("EnableRendering", rendering);
        Shapes.Call("AddLine", 1, 2, 3, 4);
        EXPECT_EQ(Form.Control.Get("EnableRendering"), rendering);
    }
    EXPECT_RAISES(Shapes.Call("AddTextBox", "", 0, 0, 0, 0), 30007);
    EXPECT_EQ(Form.Control.Get("EnableRendering"), true);

    Form.Control.Set("EnableRendering", false);
    EXPECT_RAISES(Shapes.Call("Item", 9), 30003);
    EXPECT_EQ(Form.Control.Get("EnableRendering"), true);
}

TEST_F(ShapesCollection, TheCostOfAShapeDoesNotGrowWithTheDrawing)
{
    Form.Control.Set("EnableRendering", false);
    // The best of several rounds, since other programs can only make one slower.
    const auto measure = [this] {
        // A range of an empty page is an error, which is why a box is added before the first
        // measurement. Taken anew for each measurement, the range holds over 5000 shapes in the
        // second.
        const Client range = Shapes.Call("Range");
        auto best = std::chrono::steady_clock::duration::max();
        for (int round = 0; round < 10; ++round) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 10; ++i) {
                Shapes.Call("AddLine", 1, 2, 3, 4).Get("Line").Set("Width", 5);
                Shapes.Call("Item", Shapes.Get("Count"));
                range.Call("Item", 1);
            }
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return best.count();
    };
    AddBox();
    const auto few = measure();
    AddBoxes(5000);
    // Each measurement adds 100 lines itself, so the first works on about a hundred shapes and the
    // second on more than 5000. The factor of 4 leaves room for noise, but not for a cost that
    // grows with the count.
    EXPECT_LT(measure(), 4 * few);
}

TEST_F(ShapeRange, HoldsEachNamedShapeOnceInTheOrderOfTheIDs)
{
    EXPECT_RAISES(Shapes.Call("Range"), 30010);
    AddBoxes(3);
    // The drawing order is now 2, 3, 1, so position 1 means ID 2 and position 3 means ID 1. The
    // array 3, "Shape2", 3 therefore names the IDs 1, 2, 1 and gives 1, 2.
    Shapes.Call("Item", 1).Call("ZOrder", ovkBringToFront);
    const std::pair<Variant, Numbers> cases[] = {
        {Skipped(), {1, 2, 3}},
        {Variant(), {1, 2, 3}},
        {1.0, {2}},
        {"Shape3", {3}},
        {ArrayOf({3, "Shape2", 3}), {1, 2}},
        {ArrayOf({2, 1}, VT_R8, 5), {2, 3}},
        {ArrayOf({"Shape3", "Shape1"}, VT_BSTR), {1, 3}},
    };
    for (const auto& [index, ids] : cases)
        EXPECT_EQ(ReadEach(Shapes.Call("Range", index)), ids);
    EXPECT_TRUE(Shapes.Call("Range", ArrayOf({})).IsNothing());

    // A bad position and an unknown name have errors of their own, and the name's wins even when
    // the bad position comes first. With errors silenced, the names that are known still make a
    // range.
    EXPECT_RAISES(Shapes.Call("Range", ArrayOf({4, 1})), 30004);
    EXPECT_RAISES(Shapes.Call("Range", ArrayOf({4, "Nobody", "Shape1"})), 30015);
    EXPECT_RAISES(Shapes.Call("Range", true), 30003);
    SilenceErrors();
    EXPECT_EQ(ReadEach(Shapes.Call("Range", ArrayOf({"Shape1", "Nobody"}))), Numbers{1});
}

TEST_F(ShapeRange, ReadsTheFirstShapeAndChangesAllWithoutAnUndoStep)
{
    AddBoxes(3);
    const Client range = Shapes.Call("Range", ArrayOf({2, 3}));
    EXPECT_EQ(range.Get("Left"), 3000);
    range.Call("Move", 100, 0);
    range.Set("Top", 700);
    range.Get("Line").Set("Color", 255);
    EXPECT_EQ(ReadEach(Shapes, "Left"), (Numbers{1000, 3100, 5100}));
    EXPECT_EQ(ReadEach(Shapes, "Top"), (Numbers{1000, 700, 700}));
    EXPECT_EQ(Follow(Shapes.Call("Item", 3), "Line.Color"), 255);
    // Neither adding the boxes nor changing them through the range has left anything to undo.
    EXPECT_EQ(Form.Control.Call("CanUndo"), false);

    EXPECT_EQ(range.Call("Item", "Shape3").Get("ID"), 3);
    EXPECT_RAISES(range.Call("Item", "Shape1"), 30003);
}

TEST_F(ShapeRange, ForgetsDeletedShapes)
{
    AddBoxes(3);
    const Client range = Shapes.Call("Range");
    EXPECT_EQ(ReadEach(range), (Numbers{1, 2, 3}));
    Shapes.Call("Item", 2).Call("Delete");
    // Two shapes are still alive, yet a range that has lost one refuses to group them.
    EXPECT_RAISES(range.Call("Group"), 30014);
    EXPECT_RAISES(range.Call("Item", 3), 30003);
    EXPECT_EQ(ReadEach(range), (Numbers{1, 3}));

    range.Call("Delete");
    // Starts at a value other than 0 to show that the failing call still clears its output
    // argument.
    long edge = 7;
    EXPECT_RAISES(range.Call("GetBoundingRect", ByRef(edge), 0, 0, 0), 30014);
    EXPECT_EQ(edge, 0);
    EXPECT_EQ(range.Get("Count"), 0);
    EXPECT_RAISES(range.Items(), 30014);
    EXPECT_RAISES(range.Get("Left"), 30014);
    EXPECT_RAISES(range.Call("Group"), 30014);
    EXPECT_RAISES(Follow(Page, "Selection.ShapeRange.Left"), 30018);
}

TEST_F(ShapeRange, GroupsAndUngroups)
{
    AddBoxes(3);
    EXPECT_TRUE(Shapes.Call("Range", 1).Call("Group").IsNothing());
    const Client group = Shapes.Call("Range", ArrayOf({1, 2})).Call("Group");
    // The boxes span 1000 to 4000 and 1000 to 1500; the group's right and bottom edges lie one
    // unit further.
    EXPECT_EQ(EdgesOf(group), (Numbers{1000, 1000, 4001, 1501}));
    EXPECT_EQ(Shapes.Get("Count"), 2);
    group.Call("Ungroup", false);
    EXPECT_EQ(ReadEach(Shapes.Call("Range")), (Numbers{1, 2, 3}));
}

TEST_F(ShapeRange, OfTheSelectionIsASnapshot)
{
    AddBoxes(3);
    const Client selection = Page.Get("Selection");
    Shapes.Call("SelectAll");
    // This range keeps its three shapes when the selection is cleared, while a range fetched from
    // the selection afterwards is empty.
    const Client all = selection.Get("ShapeRange");
    selection.Call("Clear");
    EXPECT_EQ(Follow(selection, "ShapeRange.Count"), 0);

    // Select replaces the selection, so shape 2 drops out when 3 is selected, and AddToSelection
    // then makes it 1 and 3. Deleting those leaves the snapshot with shape 2 alone.
    all.Call("Item", 2).Call("Select");
    all.Call("Item", 3).Call("Select");
    all.Call("Item", 1).Call("AddToSelection");
    EXPECT_EQ(ReadEach(selection.Get("ShapeRange")), (Numbers{1, 3}));
    selection.Call("Delete");
    EXPECT_EQ(ReadEach(all), Numbers{2});
}

} // namespace
} // namespace ovk::test
