/*
 * Checks shapes, their connections and their vertices through the automation objects, with results
 * worked out by hand. Boxes come from AddBox at known places in twips, and a test that uses
 * another unit switches after adding them. Shapes, ports and vertices are numbered from 1. Several
 * tests follow a refused call with a reading, to show that it left things as they were.
 */
#include "automation/ObjectModelFixture.h"

namespace ovk::test {
namespace {

using Shape = ObjectModelFixture;
using Vertices = ObjectModelFixture;

TEST_F(Shape, MovesAndTurnsInTheHostsUnit)
{
    const Client shape = AddBox();
    Form.Control.Set("MeasurementUnits", ovkUnitsPoint);
    // The arguments are edges, not a position and a size: 110 - 10 gives the width of 100.
    shape.Call("SetPos", 10, 20, 110, 220);
    EXPECT_EQ(Read(shape, {"Width", "Height"}), (Numbers{100, 200}));
    shape.Call("Move", 5, -10);
    EXPECT_EQ(EdgesOf(shape), (Numbers{15, 10, 115, 210}));

    // The angle is kept within a full turn, so 370 becomes 10. With 20 and then 180 more it
    // reaches 210.
    shape.Set("Rotation", 370);
    shape.Call("Rotate", 20);
    shape.Call("RotateAroundPoint", 180, 100, 150);
    EXPECT_EQ(shape.Get("Rotation"), 210);
    // The half turn about (100, 150) takes the centre from (65, 110) to (135, 190). The edges are
    // those of the unturned frame, 50 and 100 to either side of it.
    EXPECT_EQ(EdgesOf(shape), (Numbers{85, 90, 185, 290}));
}

TEST_F(Shape, TakesOnlyANameThatNoShapeHas)
{
    AddBox();
    const Client shape = AddBox();
    shape.Set("Name", "Door");
    // Shape1 is the name that the first box was given when it was added. The shape's own current
    // name is refused in the same way.
    EXPECT_RAISES(shape.Set("Name", "Shape1"), 30015);
    EXPECT_RAISES(shape.Set("Name", "Door"), 30015);
    EXPECT_EQ(shape.Get("Name"), "Door");
}

TEST_F(Shape, ChangesItsPlaceInTheDrawingOrder)
{
    AddBoxes(4);
    const Client shape = Shapes.Call("Item", 1);
    // Each step starts where the one before left the shape, so the order is part of the test. The
    // 4 is no known command and leaves it at 3.
    const std::pair<int, long> steps[] = {
        {ovkBringForward, 2}, {ovkBringToFront, 4}, {ovkSendBackward, 3}, {4, 3}, {ovkSendToBack, 1}};
    for (const auto& [command, position] : steps) {
        shape.Call("ZOrder", command);
        EXPECT_EQ(shape.Get("ZPos"), position) << command;
    }
}

TEST_F(Shape, DuplicatesAndConvertsItself)
{
    const Client shape = AddBox();
    const Client copy = shape.Call("Duplicate");
    // The copy names the shape that made it as its parent, not the collection.
    EXPECT_EQ(copy.Get("Parent"), shape);
    EXPECT_EQ(EdgesOf(copy), EdgesOf(shape));
    EXPECT_EQ(copy.Call("ConvertToPolygon"), true);
    EXPECT_EQ(ReadEach(Shapes, "Type"), (Numbers{ovkRectangle, ovkFreeform}));
    // Only the copy was converted. The original is still a rectangle, which has no vertices to
    // count and answers -1.
    EXPECT_EQ(Follow(shape, "Vertices.Count"), -1);
}

TEST_F(Shape, GivesItsPortsInTwipsWhateverTheUnit)
{
    const Client ellipse = Shapes.Call("Add", ovkEllipse, 1000, 1000, 3000, 2000);
    Form.Control.Set("MeasurementUnits", ovkUnitsInch);
    long x = 0;
    long y = 0;
    EXPECT_EQ(ellipse.Get("PortCount"), 9);
    EXPECT_EQ(ellipse.Call("GetPortPosition", 2, ByRef(x), ByRef(y)), true);
    // The middle of the top edge, from 1000 to 3000 across. In inches these would be other
    // numbers, so the unit plays no part.
    EXPECT_EQ((Numbers{x, y}), (Numbers{2000, 1000}));
    for (const int port : {0, 10})
        EXPECT_RAISES(ellipse.Call("GetPortPosition", port, ByRef(x), ByRef(y)), 30003);
}

TEST_F(Shape, ConnectsToThePortsOfOthers)
{
    AddBoxes(3);
    // The boxes have the IDs 1 to 3, so the connector gets 4. Both of its ends start on port 1.
    const Client link = Shapes.Call("AddConnection", 1, 2);
    const Client ends = link.Get("Connection");
    const Strings ports = {"SourcePort", "DestinationPort"};
    EXPECT_EQ(link.Get("IsLink"), true);
    EXPECT_EQ(Read(ends, ports), (Numbers{1, 1}));

    EXPECT_EQ(ends.Call("DestinationConnect", 3, 2), true);
    EXPECT_EQ(ends.Call("SourceConnect", 1, 3), true);
    // The errors tell apart a shape that does not exist (9), a port out of range (0 and 99) and an
    // ID that cannot be one (-1). Ending on itself raises nothing and only returns false.
    EXPECT_RAISES(ends.Call("SourceConnect", 9, 1), 30000);
    EXPECT_RAISES(ends.Call("SourceConnect", 2, 0), 30003);
    EXPECT_RAISES(ends.Call("SourceConnect", 2, 99), 30003);
    EXPECT_RAISES(ends.Call("SourceConnect", -1, 1), 30018);
    EXPECT_EQ(ends.Call("SourceConnect", 4, 1), false) << "A connector never ends on itself";
    // The ports are those of the two accepted calls, so none of the refused ones moved an end.
    EXPECT_EQ(Read(ends, ports), (Numbers{3, 2}));
    EXPECT_EQ(Follow(ends, "Source.ID"), 1);
    EXPECT_EQ(ReadEach(Follow(ends, "Destination.Connections")), Numbers{4});

    // Box 2 was the first destination until the connector went to box 3, so it must no longer list
    // any connection.
    const Client bystander = Shapes.Call("Item", 2);
    EXPECT_TRUE(bystander.Get("Connections").IsNothing());
    EXPECT_TRUE(Follow(bystander, "Connection.Source").IsNothing());
    EXPECT_EQ(Read(bystander.Get("Connection"), ports), (Numbers{0, 0}));
    // A box has a Connection object too, but no ends to connect, so the call returns false without
    // an error.
    for (const char* end : {"SourceConnect", "DestinationConnect"})
        EXPECT_EQ(bystander.Get("Connection").Call(end, 1, 1), false) << end;
}

TEST_F(Vertices, ComeFromArraysOfAnyNumericTypeAndLowerBound)
{
    for (const VARTYPE type : {VT_I4, VT_UI4, VT_I8, VT_R4, VT_R8, VT_CY, VT_VARIANT}) {
        SCOPED_TRACE(type);
        // The two arrays start at 1 and at -4, so the points must be paired by their place in the
        // array and not by index.
        const Variant xs = ArrayOf({0, 65536, 16384}, type, 1);
        const Variant ys = ArrayOf({0, 32768, 65536}, type, -4);
        const Client vertices = Shapes.Call("AddPolygon", 0, 0, 4096, 4096, xs, ys, true).Get("Vertices");
        // Closing repeats the first point at the end, which makes four vertices of three.
        EXPECT_EQ(ReadEach(vertices, "x"), (Numbers{0, 65536, 16384, 0}));
        EXPECT_EQ(vertices.Get("IsClosed"), true);

        // The arrays are swapped, so y now reads what x was. SetPoints takes the points as given,
        // and as the last differs from the first the outline is open.
        vertices.Call("SetPoints", ys, xs);
        EXPECT_EQ(ReadEach(vertices, "y"), (Numbers{0, 65536, 16384}));
        EXPECT_EQ(vertices.Get("IsClosed"), false);
    }
}

TEST_F(Vertices, RefuseArraysThatHoldNoOutline)
{
    struct Case {
        const char* What;
        Variant Xs;
        Variant Ys;
        // How many shapes there are after AddPolygon has failed: 0 if it refused the arrays before
        // adding the shape, 1 if it found the fault in the points afterwards.
        long ShapesLeftByAddPolygon;
    };
    const Case cases[] = {
        {"no arrays", 1, 2, 0},
        {"two types", ArrayOf({0, 1}, VT_I2), ArrayOf({0, 1}, VT_I4), 0},
        {"two lengths", ArrayOf({0, 1}), ArrayOf({0, 1, 2}), 1},
        {"one point", ArrayOf({1}), ArrayOf({1}), 1},
        {"one point twice", ArrayOf({1, 1}), ArrayOf({2, 2}), 1},
        {"texts", ArrayOf({"0", "1"}, VT_BSTR), ArrayOf({"0", "1"}, VT_BSTR), 1},
        {"a word", ArrayOf({0, 1, "far"}), ArrayOf({0, 1, 2}), 1},
        {"too large", ArrayOf({0, 1e12}), ArrayOf({0, 1}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Clears what the round before left, so that the count below is that of this case alone.
        Shapes.Call("Delete");
        EXPECT_RAISES(Shapes.Call("AddPolygon", 0, 0, 100, 100, c.Xs, c.Ys, false), 30003);
        EXPECT_EQ(Shapes.Get("Count"), c.ShapesLeftByAddPolygon);

        const Client vertices = AddTriangle().Get("Vertices");
        EXPECT_RAISES(vertices.Call("SetPoints", c.Xs, c.Ys), 30003);
        // A refused SetPoints keeps the three points that were there.
        EXPECT_EQ(vertices.Get("Count"), 3);
    }
}

TEST_F(Vertices, AreEditedByNumber)
{
    const Client vertices = AddTriangle().Get("Vertices");
    vertices.Call("Add", 0, 65536);
    const Client last = vertices.Call("Item", 4);
    last.Set("x", 16384);
    // Move adds to the position: 16384 + 16384 is 32768 and 65536 - 16384 is 49152.
    last.Call("Move", 16384, -16384);
    EXPECT_EQ(Read(last, {"Index", "x", "y"}), (Numbers{4, 32768, 49152}));
    last.Set("y", 32768);

    // The new vertex takes number 2 and those from there on move up by one, so last's point is now
    // the fifth until number 2 is deleted again.
    vertices.Call("Insert", 2, 16384, 16384);
    EXPECT_EQ(ReadEach(vertices, "y"), (Numbers{0, 16384, 0, 65536, 32768}));
    vertices.Call("Item", 2).Call("Delete");
    last.Call("Delete");
    EXPECT_EQ(ReadEach(vertices, "x"), (Numbers{0, 65536, 65536}));

    for (const int number : {0, 4})
        EXPECT_RAISES(vertices.Call("Item", number), 30003);
    // A vertex goes in between two others, so number 1 is refused as well as 0 and the 4 beyond
    // the end.
    for (const int number : {0, 1, 4})
        EXPECT_RAISES(vertices.Call("Insert", number, 1, 1), 30003) << number;
    EXPECT_EQ(ReadEach(vertices, "x"), (Numbers{0, 65536, 65536}));
    // The object outlives its vertex, and with three left its number 4 is out of range: 30003, not
    // the 30014 of a deleted shape.
    EXPECT_RAISES(last.Get("x"), 30003);
    EXPECT_RAISES(last.Call("Move", 1, 1), 30003);
    SilenceErrors();
    // Here 0 would pass for a real coordinate, so the silent answer is a number far outside the
    // outline.
    EXPECT_EQ(last.Get("x"), LONG_MIN);
}

} // namespace
} // namespace ovk::test
