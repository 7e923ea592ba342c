#include "automation/ObjectModelFixture.h"
#include "platform/GlobalMemory.h"

namespace ovk::test {
namespace {

// Between the centres of two boxes, the second of which the host then moves down to (3500, 3250). The canvas paints
// only once the thread reads messages again, which none of these tests lets it do until it says so.
class Connectors : public ObjectModelFixture {
protected:
    void SetUp() override
    {
        ObjectModelFixture::SetUp();
        AddBoxes(2);
        Link = Shapes.Call("AddConnection", 1, 2);
        PumpMessages();
        OldRoute = RouteOf(Link);
    }

    void TearDown() override
    {
        Link = Client();
        ObjectModelFixture::TearDown();
    }

    void MoveSecondBox() const { Shapes.Call("Item", 2).Call("Move", 0, 2000); }

    // Its frame, then its vertices.
    static Numbers RouteOf(const Client& link)
    {
        Numbers route = EdgesOf(link);
        for (const char* axis : {"x", "y"}) {
            const Numbers points = ReadEach(link.Get("Vertices"), axis);
            route.insert(route.end(), points.begin(), points.end());
        }
        return route;
    }

    // An open and unfilled outline of six corners, whose corner 5 is its bottom middle at (5000, 4000).
    Client AddOpenOutline() const
    {
        const Client outline =
            Shapes.Call("AddPolygon", 4000, 3000, 6000, 4000, ArrayOf({0, 32768, 65536, 65536, 32768, 0}),
                        ArrayOf({0, 0, 0, 65536, 65536, 65536}), false);
        outline.Set("IsFilled", false);
        return outline;
    }

    // Where the destination end lies: the last of the connector's own ports, which are its vertices.
    static std::pair<long, long> EndOf(const Client& link)
    {
        Variant x;
        Variant y;
        EXPECT_EQ(link.Call("GetPortPosition", link.Get("Vertices").Get("Count"), ByRef(x), ByRef(y)), true);
        return {x.As<long>(), y.As<long>()};
    }

    Bytes Blob() const
    {
        Variant handle;
        EXPECT_EQ(Form.Control.Call("WriteToBlob", ByRef(handle), 0), true);
        const GlobalMemory blob(reinterpret_cast<HGLOBAL>(handle.As<INT_PTR>()));
        const ByteView bytes = LockedMemory(blob).View();
        return Bytes(bytes.begin(), bytes.end());
    }

    Client Link;
    Numbers OldRoute;
};

TEST_F(Connectors, AreReadOnTheRouteThatThePaintGivesThem)
{
    // The hit test first, so that it meets the connector before any other reading has had it follow.
    const auto read = [this] {
        const long hit = Page.Call("GetShapeOnPoint", 3500, 3250).Get("ID").Long();
        return std::pair(hit, RouteOf(Link));
    };
    MoveSecondBox();
    const auto atOnce = read();
    PumpMessages();
    const auto painted = read();
    EXPECT_EQ(painted.first, 3) << "the connector ends on the box's centre";
    EXPECT_NE(painted.second, OldRoute);
    EXPECT_EQ(atOnce, painted);
}

TEST_F(Connectors, AreStoredOnTheirNewRouteRightAfterTheirShapeMoved)
{
    MoveSecondBox();
    const Bytes atOnce = Blob();
    PumpMessages();
    EXPECT_TRUE(atOnce == Blob()) << "the paint changed what was stored";
}

// The end is freed where its shape was when it went, not where it was at the last paint.
TEST_F(Connectors, KeepTheEndOfAShapeDeletedRightAfterItMoved)
{
    MoveSecondBox();
    Shapes.Call("Item", 2).Call("Delete");
    PumpMessages();
    EXPECT_TRUE(Follow(Link, "Connection.Destination").IsNothing());
    EXPECT_EQ(EdgesOf(Link), (Numbers{1500, 1250, 3500, 3250}));
}

// Only a read or a paint has connectors follow a move, so a port that goes at once went from where it was then.
TEST_F(Connectors, LetGoWhereTheirPortIsWhenItGoesRightAfterAMove)
{
    for (const bool paintBetween : {false, true}) {
        SCOPED_TRACE(paintBetween ? "painted between" : "at once");
        const Client outline = AddOpenOutline();
        const Client link = Shapes.Call("AddConnection", 1, outline.Get("ID"));
        ASSERT_EQ(link.Get("Connection").Call("DestinationConnect", outline.Get("ID"), 5), true);
        PumpMessages();

        outline.Call("Move", 200, 0);
        if (paintBetween)
            PumpMessages();
        outline.Get("Vertices").Call("SetPoints", ArrayOf({0, 65536}), ArrayOf({0, 0}));
        PumpMessages();
        EXPECT_TRUE(Follow(link, "Connection.Destination").IsNothing());
        EXPECT_EQ(EndOf(link), std::pair(5200L, 4000L));
        outline.Call("Delete");
        link.Call("Delete");
    }
}

// An open freeform has no centre port, which a filled one has first.
TEST_F(Connectors, KeepToTheirCornerWhenAnOpenFreeformIsFilledOrEmptied)
{
    const Client outline = AddOpenOutline();
    const Client connection = Link.Get("Connection");
    ASSERT_EQ(connection.Call("DestinationConnect", outline.Get("ID"), 2), true);
    PumpMessages();
    const Numbers route = RouteOf(Link);
    ASSERT_EQ(EndOf(Link), std::pair(5000L, 3000L));

    outline.Set("IsFilled", true);
    PumpMessages();
    EXPECT_EQ(connection.Get("DestinationPort"), 3);
    EXPECT_EQ(RouteOf(Link), route);
    outline.Set("IsFilled", false);
    EXPECT_EQ(connection.Get("DestinationPort"), 2);
    EXPECT_EQ(RouteOf(Link), route);

    // The centre goes, and what hung on it lets go there.
    outline.Set("IsFilled", true);
    ASSERT_EQ(connection.Call("DestinationConnect", outline.Get("ID"), 1), true);
    PumpMessages();
    outline.Set("IsFilled", false);
    PumpMessages();
    EXPECT_TRUE(connection.Get("Destination").IsNothing());
    EXPECT_EQ(EndOf(Link), std::pair(5000L, 3500L));
}

// A member of a group follows its ends no more, so it must have followed them before.
TEST_F(Connectors, AreGroupedOnTheirNewRoute)
{
    MoveSecondBox();
    const Client group = Shapes.Call("Range", ArrayOf({1, 2, 3})).Call("Group");
    PumpMessages();
    const Client hit = Page.Call("GetShapeOnPoint", 1720, 2500);
    ASSERT_FALSE(hit.IsNothing()) << "the bend that takes the connector down is missing";
    EXPECT_EQ(hit.Get("ID"), group.Get("ID"));
}

TEST_F(Connectors, WaitForThePaintWhileRenderingIsOff)
{
    Form.Control.Set("EnableRendering", false);
    MoveSecondBox();
    EXPECT_EQ(RouteOf(Link), OldRoute);
    Form.Control.Set("EnableRendering", true);
    Form.Control.Call("RefreshScreen");
    EXPECT_NE(RouteOf(Link), OldRoute);
}

} // namespace
} // namespace ovk::test
