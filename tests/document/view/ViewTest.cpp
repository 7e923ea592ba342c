/*
 * Checks how a document turns units, zoom, scrolling and page geometry into numbers. The tests
 * drive it through operation codes and setters and compare its view and page state with exact
 * values, which follow from the window size and page corner given below and from a default page of
 * 11905 x 16837 twips on a canvas of 56690 both ways. One test uses a document without a window,
 * where fitting and scrolling do nothing.
 */
#include "document/view/Coordinates.h"
#include "support/DocumentFixture.h"

namespace ovk::test {
namespace {

// The window shows 9600 x 7200 twips at 100 %, from the page's corner at (22393, 19955).
class View : public DocumentFixture {
protected:
    // std::get throws when the operation answers with another type, so a wrong kind of result
    // fails the test too.
    Point Convert(Op code, Point point) { return std::get<Point>(Doc.WindowOp(code, point)); }
    int Accepts(Op code, const TOpInput& input) { return std::get<int>(Doc.WindowOp(code, input)); }
};

TEST_F(View, ConvertsUnitsAndAnswersWholeOnes)
{
    const struct {
        ovkMeasurementUnits Units;
        int TenInTwips;
        double UnitsIn1000Twips;
    } cases[] = {
        {ovkUnitsHimetric, 6, 1764}, {ovkUnitsMilimeter, 567, 18}, {ovkUnitsCentimeter, 5669, 2},
        {ovkUnitsTwips, 10, 1000},   {ovkUnitsHienglish, 14, 694}, {ovkUnitsInch, 14400, 1},
        {ovkUnitsPoint, 200, 50},    {ovkUnitsPica, 2400, 4},      {ovkUnitsPixel, 150, 67},
    };
    for (const auto& each : cases) {
        Doc.SetMeasurementUnits(each.Units);
        EXPECT_EQ(Doc.UserToTwips(10), each.TenInTwips) << each.Units;
        EXPECT_EQ(Doc.TwipsToUser(1000), each.UnitsIn1000Twips) << each.Units;
    }
    // Unknown units are ignored, so the pixels set by the last case stay.
    Doc.SetMeasurementUnits(9);
    Doc.SetMeasurementUnits(-1);
    EXPECT_EQ(Doc.View.Units, ovkUnitsPixel);
    EXPECT_EQ(Doc.UserToTwips(1e30F), INT_MAX);
}

TEST_F(View, ZoomIsClampedAndKeepsTheMiddle)
{
    Doc.SetZoom(200);
    // At 200 % the window shows 4800 x 3600 twips, and its middle is still (27193, 23555).
    EXPECT_EQ(Doc.GetVisibleRect(), Rect(24793, 21755, 29593, 25355));
    EXPECT_EQ(WindowToDocPoint(Doc, {320, 240}), (Point{4800, 3600}));
    Doc.SetZoom(5);
    EXPECT_EQ(Doc.View.Zoom, 10);
    Doc.SetZoom(2000);
    EXPECT_EQ(Doc.View.Zoom, 1000);
}

TEST(ViewWithoutWindow, StoresTheZoomAndNeitherFitsNorScrolls)
{
    FakeOwner owner;
    TDrawDocument doc(owner);
    doc.SetZoom(250);
    // There is no window size to fit into, so these calls must return with the zoom of 250
    // untouched.
    for (const Op code : {Op::FitToPage, Op::FitToWidth, Op::FitToHeight, Op::FitToSelection, Op::CenterPage})
        doc.WindowOp(code);
    doc.SetEnvProp(EnvProp::ViewportOriginX, 500);
    EXPECT_EQ(doc.View.Zoom, 250);
    EXPECT_EQ(doc.View.ScrollOrigin, Point{});
}

TEST_F(View, FitsAndCentresThePage)
{
    // The zooms leave a margin of 5 %: 9600 / (11905 * 1.05) gives 77 for the width and 7200 /
    // (16837 * 1.05) gives 41 for the height. Fitting the page takes the smaller one; landscape
    // swaps the sides, and then the width decides with 54. Fitting one side still centres in both
    // directions.
    const struct {
        Op Code;
        bool Landscape;
        int Zoom;
        Point Origin;
    } cases[] = {
        {Op::CenterPage, false, 100, {23545, 24773}}, {Op::FitToHeight, false, 41, {16638, 19593}},
        {Op::FitToWidth, false, 77, {22112, 23698}},  {Op::FitToPage, false, 41, {16638, 19593}},
        {Op::FitToPage, true, 54, {21923, 19241}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.Code));
        // Written straight into the view, so that the message list below holds nothing but what
        // the operation sends.
        Doc.View.Zoom = 100;
        Doc.Page.Landscape = each.Landscape;
        Doc.WindowOp(each.Code);
        EXPECT_EQ(Doc.View.Zoom, each.Zoom);
        EXPECT_EQ(Doc.View.ScrollOrigin, each.Origin);
        EXPECT_EQ(Owner.TakeMessages(), std::vector<UINT>{kMsgLayoutChanged});
    }
}

TEST_F(View, CentresInOneDirection)
{
    Doc.CenterPageHorizontally();
    EXPECT_EQ(Doc.View.ScrollOrigin, (Point{23545, 19955}));
    Doc.View.ScrollOrigin = {7, 7};
    Doc.CenterPageVertically();
    EXPECT_EQ(Doc.View.ScrollOrigin, (Point{7, 24773}));
}

TEST_F(View, FitsTheSelectionByItsTighterSide)
{
    // These bounds are 200 x 100 pixels at 100 %. The height would allow 480 %, but the shape
    // would then be 960 pixels wide, so the width decides.
    const Rect bounds(3000, 3000, 6000, 4500);
    Select({AddShape(bounds)});
    Doc.WindowOp(Op::FitToSelection);

    const Rect shown = DocToWindowRect(Doc, bounds);
    EXPECT_NEAR(shown.Center().x, 320, 1);
    EXPECT_NEAR(shown.Center().y, 240, 1);
    EXPECT_GT(shown.Width(), 560);
    EXPECT_LT(shown.Width(), 640 / 1.05);
}

TEST_F(View, HostConversionsApplyTheZoomTwiceAndTakeNegativeValues)
{
    Doc.SetMeasurementUnits(ovkUnitsTwips);
    EXPECT_EQ(Convert(Op::WindowToPage, {-20, 10}), (Point{-300, 150}));
    EXPECT_EQ(Convert(Op::PageToWindow, {-300, 150}), (Point{-20, 10}));

    Doc.View.Zoom = 200;
    // 200 pixels are 3000 twips. Dividing by the zoom of 2 twice gives 750, whereas PixelsToUnits
    // below divides once and gives 1500.
    EXPECT_EQ(Convert(Op::WindowToPage, {200, -200}), (Point{750, -750}));
    EXPECT_EQ(Convert(Op::PageToWindow, {750, -750}), (Point{200, -200}));
    EXPECT_EQ(Convert(Op::PixelsToUnits, {200, -200}), (Point{1500, -1500}));
    EXPECT_EQ(Convert(Op::UnitsToPixels, {1500, -1500}), (Point{200, -200}));

    Doc.View.Zoom = 10;
    // At 10 % the result would be far outside the range of int, so it stops at the limit.
    EXPECT_EQ(Convert(Op::WindowToPage, {INT_MIN, 0}).x, INT_MIN);
}

TEST_F(View, ThePageMustStayOnTheCanvas)
{
    // The page may touch the canvas edge but not cross it: 22393 + 34297 is exactly 56690, and one
    // twip more is refused. INT_MAX checks that the sum does not overflow into an accepted value.
    const struct {
        Op Code;
        EnvProp Read;
        int Refused;
        int Accepted;
    } cases[] = {
        {Op::SetPageWidth, EnvProp::PageWidth, 34298, 34297},
        {Op::SetPageHeight, EnvProp::PageHeight, 36736, 36735},
        {Op::SetPageWidth, EnvProp::PageWidth, INT_MAX, 100},
        {Op::SetCanvasWidth, EnvProp::CanvasWidth, 34297, 34298},
        {Op::SetCanvasHeight, EnvProp::CanvasHeight, 36791, 36792},
        {Op::SetOriginX, EnvProp::OriginX, 44786, 44785},
        {Op::SetOriginY, EnvProp::OriginY, 39854, 39853},
        {Op::SetOriginY, EnvProp::OriginY, -1, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Refused);
        // An accepted value moves the limits for the other settings, so the cases start from the
        // default page.
        Doc.Page = {};
        const std::optional<int> before = Doc.GetEnvProp(each.Read);
        EXPECT_EQ(Accepts(each.Code, each.Refused), 0);
        EXPECT_EQ(Doc.GetEnvProp(each.Read), before);
        EXPECT_EQ(Accepts(each.Code, each.Accepted), 1);
        EXPECT_EQ(Doc.GetEnvProp(each.Read), each.Accepted);
    }

    Doc.Page = {};
    EXPECT_EQ(Accepts(Op::MoveOrigin, Point{INT_MAX, 0}), 0);
    // The point is a distance, not a place: 22393 + 7 and 19955 - 5.
    EXPECT_EQ(Accepts(Op::MoveOrigin, Point{7, -5}), 1);
    EXPECT_EQ(Doc.Page.Origin, (Point{22400, 19950}));
}

TEST_F(View, EvenARefusedPageSizeMakesThePaperCustom)
{
    Doc.WindowOp(Op::SetPageHeight, 100000);
    EXPECT_EQ(Doc.Page.PaperCode, 256);
}

} // namespace
} // namespace ovk::test
