/*
 * Checks the page, window, environment and guideline objects against the control whose settings
 * they share. The tests write through one object and read through another, and they switch the
 * measurement unit to show which values are converted; a point is 20 twips. ExpectMarksModified
 * serves the tests on the Modified flag: it clears the flag and the recorded events, makes one
 * change, and expects the flag set and a single event.
 */
#include "automation/ObjectModelFixture.h"

namespace ovk::test {
namespace {

using PageObject = ObjectModelFixture;
using WindowObject = ObjectModelFixture;
using Guidelines = ObjectModelFixture;

// The control is modified by the change and says so once.
void ExpectMarksModified(const Container& form, const std::function<void()>& change)
{
    form.Control.Set("Modified", false);
    // Discards what earlier steps recorded, so that the events taken after the change are its own.
    form.Events->Take();
    change();
    EXPECT_EQ(form.Control.Get("Modified"), true);
    // The whole list is compared, so a change that fires the event twice fails as well as one that
    // fires none.
    EXPECT_EQ(form.Events->Take({"Modified"}), Strings{"Modified()"});
}

TEST_F(PageObject, AndTheEnvironmentShowTheSameSettingsAsTheControl)
{
    const Client environment = Follow(Form.Control, "ActiveWindow.Environment");
    // Writes through the given object, then reads from the control and back from the object, so a
    // copy kept on either side would show.
    const auto expectShared = [this](const Client& object, const std::string& name, const Variant& value) {
        object.Set(name, value);
        EXPECT_EQ(Form.Control.Get(name), value) << name;
        EXPECT_EQ(object.Get(name), value) << name;
    };
    for (const char* flag : {"AllowSelect", "AllowDragSelect", "AllowMove", "AllowResize", "AllowRotate", "AllowDelete",
                             "AllowEditPoints", "AllowDeletePoints", "AllowWheel", "SnapToGrid", "SnapToGuidelines",
                             "ShowVerticalScrollBar", "ShowHorizontalScrollBar", "ShowVerticalRuler",
                             "ShowHorizontalRuler", "ShowGrid", "ShowGuidelines", "ShowSelection", "ShowConnectors"})
        expectShared(environment, flag, !Form.Control.Get(flag).Bool());
    for (const char* number : {"EditMode", "CurrentShapeType", "CurrentPolygonType", "RulerMeasurementUnits"})
        expectShared(environment, number, 2);

    for (const char* flag : {"ShowPaper", "Landscape"})
        expectShared(Page, flag, !Form.Control.Get(flag).Bool());
    // In twips a missing conversion would go unnoticed. In points both objects have to convert the
    // grid distances, 77 being 1540 twips; the colours are not lengths.
    Form.Control.Set("MeasurementUnits", ovkUnitsPoint);
    for (const char* number :
         {"BackgroundColor", "PaperColor", "GridColor", "GuidelineColor", "HorizontalGrid", "VerticalGrid"})
        expectShared(Page, number, 77);
}

TEST_F(PageObject, TheWindowAndTheEnvironmentMarkTheControlModifiedByAKeptSettingThatChanges)
{
    const Client window = Form.Control.Get("ActiveWindow");
    const Client environment = window.Get("Environment");
    // Each change sets a fixed value that differs from the current one. That lets the loop run it
    // twice: the first run must mark the control, the second finds the value in place and must
    // not.
    const std::pair<const char*, std::function<void()>> kept[] = {
        {"PaperColor", [&] { Page.Set("PaperColor", 0x123456); }},
        {"Width", [&] { Page.Set("Width", 5000); }},
        {"OriginX", [&] { Page.Set("OriginX", 1000); }},
        {"PaperShadowOffset", [&] { Page.Set("PaperShadowOffset", 20); }},
        {"ShowGrid", [&] { environment.Set("ShowGrid", true); }},
        {"Zoom", [&] { environment.Set("Zoom", 150); }},
        {"AllowWheel", [&] { environment.Set("AllowWheel", false); }},
        {"RulerMeasurementUnits", [&] { environment.Set("RulerMeasurementUnits", ovkUnitsInch); }},
        {"ViewportOriginX", [&] { window.Set("ViewportOriginX", 1000); }},
        {"FitTo", [&] { window.Call("FitTo", ovkFitToPage); }},
    };
    for (const auto& [name, change] : kept) {
        SCOPED_TRACE(name);
        ExpectMarksModified(Form, change);
        Form.Control.Set("Modified", false);
        change();
        EXPECT_EQ(Form.Control.Get("Modified"), false) << "The value was the same";
    }

    // The flag is still false from the last round. Neither these two settings nor a refused width
    // may set it.
    environment.Set("ShowConnectors", true);
    environment.Set("DirectPrinting", true);
    EXPECT_RAISES(Page.Set("Width", 0), 30003);
    EXPECT_EQ(Form.Control.Get("Modified"), false);

    // This control is created without the test's container, and the change must still set its
    // flag.
    const Client windowless = CreateObject(kControlProgId);
    windowless.Get("ActivePage").Set("PaperColor", 0x123456);
    EXPECT_EQ(windowless.Get("Modified"), true);
}

TEST_F(PageObject, StaysOnTheCanvas)
{
    const Strings geometry = {"Width", "Height", "OriginX", "OriginY", "CanvasWidth", "CanvasHeight"};
    // The canvas sizes come last because a canvas may not become smaller than what lies on it. The
    // page starts 11905 twips wide, far more than the 3000 twips of a canvas of 150 points.
    const Numbers points = {100, 200, 30, 40, 150, 260};
    Form.Control.Set("MeasurementUnits", ovkUnitsPoint);
    for (std::size_t i = 0; i < geometry.size(); ++i)
        Page.Set(geometry[i], points[i]);
    // The origin goes from (30, 40) to (50, 30). The page now ends at 50 + 100 = 150, exactly the
    // canvas width, and at 30 + 200 = 230 of 260 in height.
    Page.Call("MoveOrigin", 20, -10);

    for (const std::string& name : geometry)
        EXPECT_RAISES(Page.Set(name, 0), 30003) << name;
    for (const char* name : {"Width", "Height", "OriginX", "OriginY"})
        EXPECT_RAISES(Page.Set(name, 300), 30013) << name;
    // One point further right the page would end at 151, beyond the canvas.
    EXPECT_RAISES(Page.Call("MoveOrigin", 1, 0), 30013);
    // Both sizes are one point less than the page needs, 150 across and 230 down. Shrinking the
    // canvas has its own error, apart from the 30013 for a page that grows or moves off it.
    EXPECT_RAISES(Page.Set("CanvasWidth", 149), 30012);
    EXPECT_RAISES(Page.Set("CanvasHeight", 229), 30012);
    Page.Set("PaperShadowOffset", 9);

    Form.Control.Set("MeasurementUnits", ovkUnitsTwips);
    // All six are the points times 20, with the origin as MoveOrigin left it; the refused calls
    // changed nothing. The shadow offset set in points reads the same in twips, so it does not
    // follow the unit.
    EXPECT_EQ(Read(Page, geometry), (Numbers{2000, 4000, 1000, 600, 3000, 5200}));
    EXPECT_EQ(Page.Get("PaperShadowOffset"), 9);
}

TEST_F(PageObject, FindsTheShapeOnAPoint)
{
    AddBoxes(2);
    // The boxes are placed in twips first. The point (175, 60) is then (3500, 1200) in twips,
    // inside the second box, and 125 is 2500, in the gap between the two.
    Form.Control.Set("MeasurementUnits", ovkUnitsPoint);
    EXPECT_EQ(Page.Call("GetShapeOnPoint", 175, 60).Get("ID"), 2);
    EXPECT_TRUE(Page.Call("GetShapeOnPoint", 125, 60).IsNothing());
}

TEST_F(WindowObject, ItsEnvironmentClampsTheZoomAndRefusesUnknownKinds)
{
    const Client environment = Follow(Form.Control, "ActiveWindow.Environment");
    // A zoom outside 10 to 1000 is moved to the nearer limit without an error, unlike the unknown
    // kinds below, which raise and leave the last accepted value.
    environment.Set("Zoom", 5);
    EXPECT_EQ(environment.Get("Zoom"), 10);
    environment.Set("Zoom", 5000);
    EXPECT_EQ(environment.Get("Zoom"), 1000);

    environment.Set("CurrentObjectType", ovkLink);
    environment.Set("CurrentPolygonType", ovkCurvePoly);
    EXPECT_RAISES(environment.Set("CurrentObjectType", 13), 30003);
    EXPECT_RAISES(environment.Set("CurrentPolygonType", 4), 30003);
    EXPECT_RAISES(environment.Set("RulerMeasurementUnits", 9), 30003);
    EXPECT_EQ(Read(environment, {"CurrentObjectType", "CurrentPolygonType"}), (Numbers{10000, 1}));
}

TEST_F(WindowObject, ConvertsPointsInPlace)
{
    const Client window = Form.Control.Get("ActiveWindow");
    // The window starts 150 twips right of the page's origin and 300 above it. At 15 twips a
    // pixel, the pixel (10, 100) is (150, 1500) from the window's corner and so (300, 1200) on the
    // page. PixelsToUnits only scales and leaves the viewport out.
    window.Set("ViewportOriginX", Page.Get("OriginX").Long() + 150);
    window.Set("ViewportOriginY", Page.Get("OriginY").Long() - 300);
    const auto convert = [&](const char* method, long x, long y) {
        window.Call(method, ByRef(x), ByRef(y));
        return Numbers{x, y};
    };
    EXPECT_EQ(convert("WindowToPage", 10, 100), (Numbers{300, 1200}));
    EXPECT_EQ(convert("PageToWindow", 300, 1200), (Numbers{10, 100}));
    EXPECT_EQ(convert("PixelsToUnits", 10, 100), (Numbers{150, 1500}));
    EXPECT_EQ(convert("UnitsToPixels", 150, 1500), (Numbers{10, 100}));
}

TEST_F(WindowObject, ZoomsToFit)
{
    const Client window = Form.Control.Get("ActiveWindow");
    const auto zoomAfter = [&](int type) {
        // Each fit starts from 100, so the results can be compared and a fit that does nothing
        // shows as 100.
        Form.Control.Set("Zoom", 100);
        window.Call("FitTo", type);
        return Form.Control.Get("Zoom").Long();
    };
    AddBox().Call("Select");
    // 4 is no known kind of fit and leaves the zoom alone.
    EXPECT_EQ(zoomAfter(4), 100);
    EXPECT_GT(zoomAfter(ovkFitToSelection), 100);
    EXPECT_LT(zoomAfter(ovkFitToWidth), 100);
    EXPECT_LT(zoomAfter(ovkFitToHeight), zoomAfter(ovkFitToWidth));
    // Fitting the page has to satisfy width and height at once, and here the height asks for the
    // smaller zoom.
    EXPECT_LT(zoomAfter(ovkFitToPage), zoomAfter(ovkFitToWidth));
}

TEST_F(WindowObject, NamesTheCanvasWheneverThereIsOne)
{
    Container form(Container::Start::Inactive);
    // The window object is fetched while there is no canvas. The same object must give the handle
    // once activation has created one.
    const Client window = form.Control.Get("ActiveWindow");
    EXPECT_RAISES(window.Get("hWnd"), 30016);
    form.DoVerb(OLEIVERB_INPLACEACTIVATE);
    EXPECT_EQ(window.Get("hWnd"), HandleToLong(form.Canvas()));
}

TEST_F(Guidelines, StayInOrderAndEachEnumerationGivesThoseThatExistNow)
{
    Form.Control.Set("MeasurementUnits", ovkUnitsPoint);
    const Client guidelines = Page.Get("VertGuidelines");
    // The second 100 adds nothing, since a position holds one guideline.
    for (const int position : {100, 50, 100, 70})
        guidelines.Call("Add", position);
    EXPECT_EQ(ReadEach(guidelines, "Pos"), (Numbers{50, 70, 100}));
    EXPECT_EQ(Follow(Page, "HorGuidelines.Count"), 0);

    const Client moved = guidelines.Call("Item", 1);
    // Move is relative: 50 becomes 110 and the guideline goes from first to last. The object stays
    // with its guideline and not with the number 1, as the next change through it shows.
    moved.Call("Move", 60);
    EXPECT_EQ(ReadEach(guidelines, "Pos"), (Numbers{70, 100, 110}));
    moved.Set("Pos", -5);
    // After -5, 70 and 100 the second is 70, which leaves two, so that Item 3 is out of range.
    guidelines.Call("Item", 2).Call("Delete");
    EXPECT_EQ(ReadEach(guidelines, "Pos"), (Numbers{-5, 100}));
    EXPECT_RAISES(guidelines.Call("Item", 3), 30003);

    guidelines.Call("DeleteAll");
    EXPECT_RAISES(moved.Get("Pos"), 30014);
    // A guideline that is gone reports it even for ObjType, which a deleted shape still answers.
    EXPECT_RAISES(moved.Get("ObjType"), 30014);
}

// The guidelines are saved with the drawing, but changing them once left it unmodified.
TEST_F(Guidelines, MarkTheControlModifiedByAChange)
{
    const Client guidelines = Page.Get("HorGuidelines");
    const Client guideline = guidelines.Call("Add", 500);
    guidelines.Call("Add", 900);
    // The order counts: guideline goes from 500 to 600 and 650 and is then deleted, while 700 and
    // 900 remain for DeleteAll, which would otherwise change nothing.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"Add", [&] { guidelines.Call("Add", 700); }},        {"Pos", [&] { guideline.Set("Pos", 600); }},
        {"Move", [&] { guideline.Call("Move", 50); }},        {"Delete", [&] { guideline.Call("Delete"); }},
        {"DeleteAll", [&] { guidelines.Call("DeleteAll"); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ExpectMarksModified(Form, change);
    }

    Form.Control.Set("Modified", false);
    guidelines.Call("DeleteAll");
    EXPECT_EQ(Form.Control.Get("Modified"), false) << "There was nothing to delete";
}

} // namespace
} // namespace ovk::test
