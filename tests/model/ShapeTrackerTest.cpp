/*
 * Checks which handle lies under a pixel and that a tracker is written in the layout it was read
 * from. The edit mode of the host, the type and the angle decide which handles there are and
 * where.
 */
#include "platform/Archive.h"
#include "support/FakeHost.h"
#include "support/Printers.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

TEST(ShapeTracker, FindsTheHandlesThatTheShapeShows)
{
    // The frame spans (20, 40) to (80, 60) in pixels, and a handle reaches three pixels from its
    // point: x = 17 hits, 16 misses. At 90 degrees the middle of the right side, (80, 50), turns
    // about (50, 50) to (50, 20).
    const struct {
        ovkShapeType Type;
        ovkEditMode Mode;
        int Angle;
        Point Pixel;
        Handle Expected;
    } cases[] = {
        {ovkRectangle, ovkResize, 0, {17, 37}, Handle::TopLeft},
        {ovkRectangle, ovkResize, 0, {16, 37}, Handle::None},
        {ovkRectangle, ovkResize, 0, {83, 63}, Handle::BottomRight},
        {ovkRectangle, ovkResize, 0, {84, 63}, Handle::None},
        {ovkRectangle, ovkResize, 0, {50, 41}, Handle::Top},
        {ovkRectangle, ovkResize, 0, {50, 50}, Handle::Inside},
        {ovkRectangle, ovkResize, 90, {50, 20}, Handle::Right},
        {ovkRectangle, ovkRotate, 0, {50, 41}, Handle::Inside},
        {ovkRectangle, ovkRotate, 0, {20, 60}, Handle::BottomLeft},
        {ovkLine, ovkResize, 0, {20, 60}, Handle::None},
        {ovkLine, ovkResize, 0, {80, 60}, Handle::BottomRight},
    };
    const TestCanvas canvas;
    for (const auto& c : cases) {
        FakeHost host;
        host.EditMode = c.Mode;
        TShape& shape = host.Add(c.Type, Twips(20, 40, 80, 60));
        shape.Rotate(c.Angle);
        shape.DrawHandles(canvas);
        EXPECT_EQ(shape.Tracker.HitTest(shape, c.Pixel), c.Expected) << c.Pixel.x << ", " << c.Pixel.y;
    }
}

TEST(ShapeTracker, WritesTheLayoutOfTheVersionThatItRead)
{
    const Bytes current{0, 0, 3, 0};
    // Version 0x10002 in little-endian order and five dwords. The values 1 to 4 would expose a
    // tracker that wrote defaults instead.
    const Bytes old{2, 0, 1, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0};
    for (const Bytes& record : {current, old}) {
        TShapeTracker tracker;
        Archive in(record);
        tracker.Serialize(in);
        EXPECT_EQ(in.Remaining(), 0u);
        Archive out;
        tracker.Serialize(out);
        EXPECT_EQ(out.Stored(), record);
    }
}

} // namespace
} // namespace ovk::test
