/*
 * Exercises TShape through SetProperty and GetProperty, which address its state by numeric codes.
 * SetProperty returns false for a code or value it refuses; many values that merely do not suit
 * the shape return true and change nothing, so the tests check both the result and the state. One
 * property often moves others: edges set flips, fonts set sizes, vertex edits refit the rectangle,
 * and a hot spot takes over fill, line, shadow and text. A group hands looks and hyperlinks down
 * to its members but keeps geometry and name to itself. Some tests write fields directly to reach
 * a state without these side effects.
 */
#include "model/Shape.h"

#include "ResourceIds.h"
#include "support/FakeHost.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

constexpr Rect kBounds(0, 0, 1000, 500);
// Vertices are fractions of the shape's rectangle, with kFixedOne for a whole side. In kBounds,
// (kHalf, kHalf) is the page point (500, 250).
constexpr int kHalf = kFixedOne / 2;

// value() throws when the shape does not offer the property, so a missing one fails the test
// instead of reading as some number.
int NumberOf(const TShape& shape, Prop code)
{
    return shape.GetProperty(code).value().Number();
}

std::unique_ptr<TShape> MakeFreeform(TPointList vertices, ovkPolygonTypes type = ovkFreeformPoly)
{
    auto shape = std::make_unique<TShape>(1, ovkFreeform, kBounds);
    shape->PolygonType = type;
    // Writing the field rather than Prop::Vertices keeps kBounds as the rectangle, since the
    // property would refit it to the vertices.
    shape->Vertices = std::move(vertices);
    return shape;
}

// On the page the corners are (0, 0), (1000, 0) and (1000, 500). The first is not repeated at the
// end, which is what leaves the outline open.
std::unique_ptr<TShape> MakeOpenTriangle()
{
    return MakeFreeform({{0, 0}, {kFixedOne, 0}, {kFixedOne, kFixedOne}});
}

// The group starts with an empty rectangle and gets its extent from AddToGroup, which also turns
// the rectangles of the members into fractions of the group. The line as second member lets tests
// see what only some shapes accept.
std::unique_ptr<TShape> MakeGroup()
{
    TShapeList members;
    members.Append(std::make_unique<TShape>(1, ovkRectangle, kBounds));
    members.Append(std::make_unique<TShape>(2, ovkLine, kBounds.Moved({2000, 0})));
    auto group = std::make_unique<TShape>(3, kGroupShape, Rect());
    group->AddToGroup(std::move(members));
    return group;
}

// Both properties are needed: an address without the flag is not enough for a hot spot.
void GiveHyperlink(TShape& shape)
{
    shape.SetProperty(Prop::IsHyperlink, true);
    shape.SetProperty(Prop::HyperlinkAddress, "page.html");
}

TEST(Properties, ValuesOutOfRangeAreIgnoredWithoutRefusal)
{
    // Codes in one row share their limits, and both limits are themselves valid. The shape is a
    // line with a shadow, so that properties meant for lines or shadows are not ignored for
    // another reason.
    const struct {
        std::vector<int> Codes;
        int Min, Max;
    } cases[] = {
        {{4, 19, 20, 21, 22, 31, 32, 33, 34, 51, 52, 53, 54, 73, 74, 92, 93, 94}, 0, INT_MAX},
        {{10, 89, 124}, 0, 3},
        {{9, 123}, 1, 5},
        {{11, 184}, 0, 1},
        {{35, 37, 95}, 0, 4},
        {{36, 103}, 0, 6},
        {{65}, 0, 7},
        {{96}, -1, 11},
        {{97, 98}, 0, 8},
        {{99, 100, 101, 182}, 0, 2},
        {{121}, 1, 4},
        {{168}, 0, 5},
    };
    for (const auto& range : cases) {
        for (const int number : range.Codes) {
            SCOPED_TRACE(number);
            const Prop code{number};
            TShape line(1, ovkLine, kBounds);
            line.HasShadow = true;
            // The first pass sets the maximum and then one below the minimum, the second the
            // minimum and then one above the maximum. The value outside must leave the one set
            // just before it.
            for (const auto& [inside, outside] :
                 {std::pair(range.Max, range.Min - 1), {range.Min, Add(range.Max, 1)}}) {
                line.SetProperty(code, inside);
                EXPECT_TRUE(line.SetProperty(code, outside));
                // Add saturates, so one above INT_MAX is INT_MAX again. That is a valid value and
                // is stored, hence the exception.
                EXPECT_EQ(NumberOf(line, code), outside == INT_MAX ? INT_MAX : inside);
            }
        }
    }
}

TEST(Properties, RefusalsLeaveTheShapeUnchanged)
{
    TShape shape(1, ovkRectangle, kBounds);
    // Cleared first, so that the flag can show whether a refused call has touched the shape.
    shape.SetChanged(false);
    for (const int code : {INT_MIN, 0, 6, 81, 132, 135, 140, 189, 200, 214, 219, 863, 1207, 18803}) {
        EXPECT_FALSE(shape.SetProperty(Prop{code}, 1)) << code;
        EXPECT_FALSE(shape.GetProperty(Prop{code})) << code;
    }
    for (const int readOnly : {181, 183, 185, 186, 187, 210, 211, 213, 18801})
        EXPECT_FALSE(shape.SetProperty(Prop{readOnly}, 1)) << readOnly;
    // Pattern and texture numbers out of range are refused with false, unlike the plain numbers in
    // the test above. kNone is accepted as a pattern.
    EXPECT_FALSE(shape.SetProperty(Prop::Pattern, 49));
    EXPECT_FALSE(shape.SetProperty(Prop::Pattern, 0));
    EXPECT_FALSE(shape.SetProperty(Prop::Texture, 25));
    EXPECT_FALSE(shape.Changed);

    EXPECT_TRUE(shape.SetProperty(Prop::Pattern, kNone));
    EXPECT_TRUE(shape.Changed);
}

TEST(Properties, SomeValuesSuitOnlySomeShapes)
{
    TShape rectangle(1, ovkRectangle, kBounds);
    const auto open = MakeOpenTriangle();
    // Repeating the first vertex closes the outline. Setting an arrow then succeeds but leaves
    // ovkNothing, as it does on the rectangle.
    const auto closed = MakeFreeform({{0, 0}, {kFixedOne, 0}, {0, kFixedOne}, {0, 0}});
    for (TShape* shape : {&rectangle, open.get(), closed.get()}) {
        EXPECT_TRUE(shape->SetProperty(Prop::EndArrow, ovkOvalArrow));
        EXPECT_EQ(shape->EndArrow, shape == open.get() ? ovkOvalArrow : ovkNothing);
        EXPECT_EQ(NumberOf(*shape, Prop::IsClosed), shape == closed.get());
    }

    rectangle.SetProperty(Prop{9}, 1);
    rectangle.SetProperty(Prop{10}, 3);
    // The range test stores 3 under this code on a line; on a rectangle it reads back as 0.
    EXPECT_EQ(NumberOf(rectangle, Prop{10}), 0);
}

TEST(Properties, EdgesAndFlipsKeepInStep)
{
    TShape shape(1, ovkRectangle, kBounds);
    // Left 1200 passes the right edge at 1000, so the shape becomes mirrored and BaseRect keeps
    // its edges in crossed order. The bottom only meets the top at 0, which does not flip a
    // rectangle.
    shape.SetProperty(Prop::Left, 1200);
    shape.SetProperty(Prop::Bottom, 0);
    EXPECT_EQ(shape.BaseRect, Rect(1200, 0, 1000, 0));
    EXPECT_TRUE(shape.FlipH);
    EXPECT_FALSE(shape.FlipV);

    shape.SetProperty(Prop::FlipH, false);
    // The property reports the edges in ascending order, while BaseRect keeps its left at 1200
    // even with the flip cleared. Code that reads BaseRect cannot assume left <= right.
    EXPECT_EQ(shape.GetProperty(Prop::Rectangle)->As<Rect>(), Rect(1000, 0, 1200, 0));
    EXPECT_EQ(shape.BaseRect.left, 1200);

    // A line without height counts as flipped, except just after its top or bottom was set.
    TShape line(1, ovkLine, kBounds);
    line.SetProperty(Prop::Top, 500);
    EXPECT_FALSE(line.FlipV);
    // Setting the right edge works out the flips again, and now the height of zero counts.
    line.SetProperty(Prop::Right, 900);
    EXPECT_TRUE(line.FlipV);
}

TEST(Properties, RotationIsAbsoluteAndRotateIsATurn)
{
    TShape shape(1, ovkRectangle, kBounds);
    shape.SetProperty(Prop::Rotation, 50);
    // 370 replaces the 50 and is reduced to 10; adding would give 60. The angle is stored in 16.16
    // fixed point, hence the shift. The turn by -30 then gives -20, which reads as 340.
    shape.SetProperty(Prop::Rotation, 370);
    EXPECT_EQ(shape.Rotation, 10 << 16);
    shape.SetProperty(Prop::Rotate, -30);
    EXPECT_EQ(NumberOf(shape, Prop::Rotation), 340);

    shape.SetProperty(Prop::LockRotation, true);
    // A locked rotation is no refusal: the call succeeds and the angle stays.
    EXPECT_TRUE(shape.SetProperty(Prop::Rotation, 90));
    EXPECT_EQ(NumberOf(shape, Prop::Rotation), 340);
}

TEST(Properties, AShadowComesWithItsColourAndAnEmbossFollowsTheLine)
{
    TShape shape(1, ovkRectangle, kBounds);
    // The shape has no shadow yet, so the embossed type does not stick.
    shape.SetProperty(Prop::ShadowType, ovkEmboss);
    EXPECT_EQ(shape.ShadowType, ovkOffShadow);

    shape.ShadowType = ovkDoubleOffShadow;
    // Giving a colour switches the shadow on and also resets its type, here from double to the
    // plain offset one.
    shape.SetProperty(Prop::ShadowColor, 0x11);
    EXPECT_TRUE(shape.HasShadow);
    EXPECT_EQ(shape.ShadowType, ovkOffShadow);

    shape.SetProperty(Prop::ShadowType, ovkEmboss);
    shape.SetProperty(Prop::LineColor, 0x22);
    EXPECT_EQ(shape.ShadowColor, 0x22u);
    shape.SetProperty(Prop::HasLine, false);
    // While the line is hidden its colour does not reach the shadow. Showing the line again brings
    // the shadow up to date, so the 0x33 set here arrives two steps later.
    shape.SetProperty(Prop::LineColor, 0x33);
    EXPECT_EQ(shape.ShadowColor, 0x22u);
    shape.SetProperty(Prop::HasLine, true);
    EXPECT_EQ(shape.ShadowColor, 0x33u);
}

TEST(Properties, APlainTextFollowsItsFontAndItsFontFollowsItsEdges)
{
    TShape text(1, ovkPlainText, kBounds);
    text.SetProperty(Prop::PlainText, "Hi");
    const int width = text.BaseRect.Width();
    text.SetProperty(Prop::FontSize, 720);
    // The box is measured from the text, so a smaller font narrows it. Font metrics do not scale
    // exactly, hence the tolerance of 60.
    EXPECT_NEAR(text.BaseRect.Width(), width / 2, 60);
    EXPECT_EQ(text.GetProperty(Prop::Text)->Text(), "Hi");

    // The other direction: a box 3000 high calls for a larger font.
    text.SetProperty(Prop::Bottom, text.Top + 3000);
    EXPECT_GT(text.FontSize, 2000);
}

TEST(Properties, VertexOperationsTakeFractionsAndRefitTheRectangle)
{
    // OffsetVertex adds to a vertex, so 1000 + 1000 gives 2000, while MoveVertex replaces its
    // position. InsertVertex puts the new one in front of the given index, and AddVertex appends
    // whatever the index, here 99. Deleting vertex 0 leaves an upright line, whose rectangle is
    // made 1 wide, from 1000 to 1001.
    const struct {
        Prop Code;
        TPropertyValue Value;
        TPointList OnPage;
        Rect Fitted;
    } cases[] = {
        {Prop::OffsetVertex, TVertexEdit{2, {kFixedOne, 0}}, {{0, 0}, {1000, 0}, {2000, 500}}, {0, 0, 2000, 500}},
        {Prop::MoveVertex, TVertexEdit{0, {kHalf, 0}}, {{500, 0}, {1000, 0}, {1000, 500}}, {500, 0, 1000, 500}},
        {Prop::InsertVertex,
         TVertexEdit{1, {kHalf, -kFixedOne}},
         {{0, 0}, {500, -500}, {1000, 0}, {1000, 500}},
         {0, -500, 1000, 500}},
        {Prop::AddVertex, TVertexEdit{99, {0, kHalf}}, {{0, 0}, {1000, 0}, {1000, 500}, {0, 250}}, kBounds},
        {Prop::DeleteVertex, 0, {{1000, 0}, {1000, 500}}, {1000, 0, 1001, 500}},
        {Prop::Vertices, TPointList{{0, 0}, {kHalf, kHalf}}, {{0, 0}, {500, 250}}, {0, 0, 500, 250}},
    };
    for (const auto& edit : cases) {
        SCOPED_TRACE(static_cast<int>(edit.Code));
        const auto shape = MakeOpenTriangle();
        // There is one point type for each vertex, so the two lists have to grow and shrink
        // together.
        shape->PointTypes = {PT_MOVETO, PT_LINETO, PT_LINETO};
        EXPECT_TRUE(shape->SetProperty(edit.Code, edit.Value));

        TPointList onPage;
        for (const Point vertex : shape->Vertices)
            onPage.push_back(shape->VertexToAbsolute(vertex));
        EXPECT_EQ(onPage, edit.OnPage);
        EXPECT_EQ(shape->BaseRect, edit.Fitted);
        EXPECT_EQ(shape->PointTypes.size(), onPage.size());
    }
}

TEST(Properties, VertexOperationsThatCannotApplyChangeNothing)
{
    // The call still returns true; only the unchanged vertices show that nothing was done.
    const auto expectIgnored = [](const std::unique_ptr<TShape>& shape, Prop code, const TPropertyValue& value) {
        const TPointList before = shape->Vertices;
        EXPECT_TRUE(shape->SetProperty(code, value));
        EXPECT_EQ(shape->Vertices, before) << static_cast<int>(code);
    };
    expectIgnored(MakeOpenTriangle(), Prop::InsertVertex, TVertexEdit{3, {5, 5}});
    expectIgnored(MakeOpenTriangle(), Prop::OffsetVertex, TVertexEdit{-1, {5, 5}});
    expectIgnored(MakeOpenTriangle(), Prop::Vertices, TPointList{});
    // One vertex would be left, too few for a line.
    expectIgnored(MakeFreeform({{0, 0}, {9, 9}}), Prop::DeleteVertex, 1);
    // A curve has a start point and three points for each segment, here 1 + 2 * 3 = 7. Taking one
    // away would break that count.
    expectIgnored(MakeFreeform({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, ovkCurvePoly),
                  Prop::DeleteVertex, 0);
    expectIgnored(std::make_unique<TShape>(1, ovkRectangle, kBounds), Prop::Vertices, TPointList{{5, 5}});
}

TEST(Properties, AGroupPassesOnLooksButNotGeometry)
{
    const auto group = MakeGroup();
    const TShape& member = *group->Members->At(1);
    // A member's rectangle is relative to the group. It can stay the same while the group is
    // resized, and the member still follows on the page.
    const Rect fractions = member.BaseRect;

    group->SetProperty(Prop::FillColor, 0x123456);
    group->SetProperty(Prop::StartArrow, ovkOpenArrow);
    EXPECT_EQ(member.FillColor, 0x123456u);
    EXPECT_EQ(group->FillColor, 0x123456u);
    // The group has no ends of its own, yet the arrow must reach the line inside it.
    EXPECT_EQ(group->Members->At(2)->StartArrow, ovkOpenArrow);

    group->SetProperty(Prop::Name, "Pair");
    group->SetProperty(Prop::Right, 9000);
    group->SetProperty(Prop::Rectangle, Rect(1, 2, 3000, 4000));
    group->SetProperty(Prop::Rotation, 30);
    EXPECT_EQ(member.Name, "Shape1");
    EXPECT_EQ(member.BaseRect, fractions);
    EXPECT_EQ(NumberOf(member, Prop::Rotation), 0);
}

TEST(Properties, OnlyAGroupHasMembersAndOnlyGroupingMakesOne)
{
    // Both ways of changing the type drop the members. Setting kGroupShape afterwards is ignored,
    // because it would make a group without members.
    for (const auto& [code, type] : {std::pair(Prop::Type, ovkEllipse), {Prop::ConvertToFreeform, ovkFreeform}}) {
        const auto shape = MakeGroup();
        shape->SetProperty(code, type);
        EXPECT_EQ(shape->Type, type);
        EXPECT_EQ(shape->Members, nullptr);

        shape->SetProperty(Prop::Type, kGroupShape);
        EXPECT_EQ(shape->Type, type);
    }
}

TEST(Properties, ACopyHasItsOwnSlotsButNoSparePictures)
{
    TDib dib;
    // Without a loaded picture the null checks below would prove nothing about copying.
    ASSERT_TRUE(dib.LoadFromResource(IDB_PATTERN_FIRST));
    TShape source(1, ovkRectangle, kBounds);
    source.SetProperty(Prop{42}, TPictureValue(dib));
    source.SetProperty(Prop::FillPicture, TPictureValue(dib));
    source.SetProperty(Prop{7}, 70);

    TShape copy(source);
    // Changed after the copy was made: the copy must still read 70.
    source.SetProperty(Prop{7}, 71);
    EXPECT_EQ(NumberOf(copy, Prop{7}), 70);
    EXPECT_NE(source.GetProperty(Prop{42})->As<TPictureValue>().GetDib(), nullptr);
    EXPECT_EQ(copy.GetProperty(Prop{42})->As<TPictureValue>().GetDib(), nullptr);
    EXPECT_NE(copy.FillPicture.GetDib(), nullptr);
}

TEST(Properties, EndsAttachToPortsThatTheDocumentKnows)
{
    FakeHost host;
    TShape& ellipse = host.Shapes.Append(std::make_unique<TShape>(5, ovkEllipse, kBounds));
    EXPECT_EQ(NumberOf(ellipse, Prop::PortCount), 9);
    EXPECT_EQ(ellipse.GetProperty(Prop::PortPosition, 1)->As<Point>(), (Point{500, 0}));
    // A port number past the end gives the last port instead of no value.
    EXPECT_EQ(ellipse.GetProperty(Prop::PortPosition, 99)->As<Point>(), (Point{146, 73}));
    EXPECT_FALSE(ellipse.GetProperty(Prop::SourceShape));
    EXPECT_FALSE(ellipse.SetProperty(Prop::ConnectSource, TPortRef{5, 1}));

    TShape link(6, ovkFreeform, Rect());
    // The ends carry the document, through which a key such as 5 is looked up. Key 99 is not in
    // it, so that connection is refused and the source stays free.
    link.MakeLink({.Document = &host}, {.Document = &host, .Position = {3000, 3000}});
    EXPECT_FALSE(link.SetProperty(Prop::ConnectSource, TPortRef{99, 1}));
    EXPECT_TRUE(link.SetProperty(Prop::ConnectDestination, TPortRef{5, 3}));
    EXPECT_EQ(NumberOf(link, Prop::SourceShape), kNone);
    EXPECT_EQ(NumberOf(link, Prop::DestinationShape), 5);
    EXPECT_EQ(NumberOf(link, Prop::DestinationPort), 3);

    link.SetProperty(Prop::LinkRouting, ovkDirectLink);
    // From the free source at (0, 0) straight to port 3, the right end of the ellipse at (1000,
    // 250).
    EXPECT_EQ(link.BaseRect, Rect(0, 0, 1000, 250));
    link.SetProperty(Prop::Filled, true);
    EXPECT_FALSE(link.Filled);
}

TEST(HotSpot, NeedsAVisibleAreaWithAHyperlink)
{
    TShape shape(1, ovkRectangle, kBounds);
    shape.SetProperty(Prop::HyperlinkAddress, "page.html");
    // There is an address but the hyperlink flag is still off, so the request has no effect and
    // the fill survives.
    shape.SetProperty(Prop::HotSpot, 1);
    EXPECT_FALSE(shape.HotSpot);
    EXPECT_TRUE(shape.Filled);

    GiveHyperlink(shape);
    // The URL comes back with a space after the address.
    EXPECT_EQ(shape.GetHyperlinkURL(), "page.html ");
    EXPECT_TRUE(shape.CanBeHotSpot());
    shape.Hidden = true;
    EXPECT_FALSE(shape.CanBeHotSpot());

    shape.Hidden = false;
    // Two different ends make an open line once the type is freeform. Freeform has to come last in
    // the loop, because the step after it closes this same shape.
    shape.Vertices = {{0, 0}, {9, 9}};
    for (const ovkShapeType type : {ovkLine, ovkArc, ovkPlainText, ovkDimensionBar, ovkFreeform}) {
        shape.Type = type;
        EXPECT_FALSE(shape.CanBeHotSpot()) << type;
    }
    shape.Vertices.push_back({0, 0});
    EXPECT_TRUE(shape.CanBeHotSpot());
}

TEST(HotSpot, StaysBareUntilItsAddressIsTakenAway)
{
    TShape shape(1, ovkRectangle, kBounds);
    GiveHyperlink(shape);
    shape.SetProperty(Prop::RTFText, "{\\rtf1 gone}");
    shape.SetProperty(Prop::HasShadow, true);
    shape.SetProperty(Prop::FillColor, 0xFF);
    shape.SetProperty(Prop::HotSpot, 1);
    // These calls succeed, but a hot spot keeps its bare look: no fill, a visible line and no
    // text.
    EXPECT_TRUE(shape.SetProperty(Prop::Filled, true));
    EXPECT_TRUE(shape.SetProperty(Prop::HasLine, false));
    EXPECT_TRUE(shape.SetProperty(Prop::RichText, "{\\rtf1 back}"));

    const auto looks = [&shape] {
        return std::tuple(shape.HotSpot, shape.Filled, shape.HasLine, shape.LineColor, shape.LineDash, shape.LineWidth);
    };
    EXPECT_EQ(looks(), std::tuple(true, false, true, 200u, 8, 80));
    EXPECT_FALSE(shape.HasShadow);
    EXPECT_EQ(shape.RTFText, "");

    // Without an address the hot spot ends and the shape gets default looks, not its earlier ones:
    // the fill is white rather than 0xFF.
    shape.SetProperty(Prop::HyperlinkAddress, "");
    EXPECT_EQ(looks(), std::tuple(false, true, true, 0u, 0, 20));
    EXPECT_EQ(shape.FillColor, 0xFFFFFFu);

    shape.SetProperty(Prop::LineWidth, 45);
    // The shape is no hot spot any more, so switching it off must not reset the line width to 20.
    shape.SetProperty(Prop::HotSpot, 0);
    EXPECT_EQ(shape.LineWidth, 45);
}

TEST(HotSpot, AGroupPassesItOnAndStaysAsItIs)
{
    const auto group = MakeGroup();
    GiveHyperlink(*group);
    group->SetProperty(Prop::HotSpot, 1);
    EXPECT_FALSE(group->HotSpot);
    // The hyperlink has reached the members too, so the rectangle qualifies by itself. The line
    // has no area and does not.
    EXPECT_TRUE(group->Members->At(1)->HotSpot);
    EXPECT_FALSE(group->Members->At(2)->HotSpot);
}

} // namespace
} // namespace ovk::test
