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
