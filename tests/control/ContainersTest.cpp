// Containers other than a plain form: they deactivate the control and show it again, use it without ever giving it a
// window, nest their freezes and keep it in storages. A container that saves only a dirty control must be told of
// every change.

#include "support/Container.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <algorithm>
#include <functional>
#include <string_view>

namespace ovk::test {
namespace {

// The answer S_OK means changed and S_FALSE means unchanged; an error would also count as clean.
bool IsDirty(const Container& form)
{
    return form.As<IPersistStorage>()->IsDirty() == S_OK;
}

Client Shapes(const Client& control)
{
    return control.Get("ActivePage").Get("Shapes");
}

// A rectangle drawn as the user draws it.
void DrawWithTheMouse(const Container& form)
{
    // The mode is set before the flag is cleared, so that whatever makes the control modified
    // afterwards comes from the mouse. The messages are sent, not posted, and the shape is
    // finished when the function returns.
    form.Control.Set("EditMode", 4);
    form.Control.Set("Modified", false);
    const auto mouse = [&](UINT message, WPARAM keys, int x, int y) {
        SendMessageA(form.Canvas(), message, keys, MAKELPARAM(x, y));
    };
    mouse(WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
    mouse(WM_MOUSEMOVE, MK_LBUTTON, 200, 150);
    mouse(WM_LBUTTONUP, 0, 200, 150);
}

TEST(Containers, AUsersDrawingStaysModifiedWhenTheWindowIsMadeAgain)
{
    Container form;
    DrawWithTheMouse(form);
    ASSERT_EQ(Shapes(form.Control).Get("Count"), 1);
    // Each verb has to make a window again after a deactivation. The new window sets itself up
    // from the drawing, and that must not clear the mark left by the user's change.
    for (const LONG verb : {OLEIVERB_SHOW, OLEIVERB_INPLACEACTIVATE, OLEIVERB_PRIMARY}) {
        ASSERT_EQ(form.As<IOleInPlaceObject>()->InPlaceDeactivate(), S_OK);
        ASSERT_EQ(form.DoVerb(verb), S_OK);
        ASSERT_NE(form.Canvas(), nullptr);
        EXPECT_EQ(form.Control.Get("Modified"), true) << verb;
        EXPECT_TRUE(IsDirty(form)) << verb;
    }

    // Drops the calls of the three rounds, so that the count below covers only the closing.
    form.TakeSiteCalls();
    EXPECT_EQ(form.As<IOleObject>()->Close(OLECLOSE_SAVEIFDIRTY), S_OK);
    EXPECT_EQ(std::ranges::count(form.TakeSiteCalls(), "SaveObject"), 1);
}

// The container takes the window away while the user is typing a new text.
TEST(Containers, TextBeingTypedIsKeptAndSavedWhenTheContainerDeactivates)
{
    Container form;
    // With this shape type, a click that presses and releases at one point starts a text. The flag
    // is cleared first, so only the click and the typing can set it.
    form.Control.Set("CurrentShapeType", 136);
    form.Control.Set("EditMode", 4);
    form.Control.Set("Modified", false);
    SendMessageA(form.Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    SendMessageA(form.Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
    // The characters go to the control's own window, while the clicks go to the canvas.
    for (const char character : std::string_view("kept"))
        SendMessageA(form.ControlWindow(), WM_CHAR, character, 1);
    form.TakeSiteCalls();

    // Nothing has ended the typing when the container closes the control. The text has to reach
    // the shape before the control decides whether it needs saving, or the last input would be
    // lost.
    EXPECT_EQ(form.As<IOleObject>()->Close(OLECLOSE_SAVEIFDIRTY), S_OK);
    EXPECT_EQ(Shapes(form.Control).Get("Item", 1).Get("Text").Get("Plain"), "kept");
    EXPECT_EQ(std::ranges::count(form.TakeSiteCalls(), "SaveObject"), 1);
}

TEST(Containers, ANewOrLoadedControlIsCleanOnceItHasAWindow)
{
    Container source(Container::Start::Inactive);
    source.Control.Set("Zoom", 250);
    const ComPtr<IStream> stream = SHCreateMemStream(nullptr, 0);
    // The last argument leaves the dirty state of the source alone; only the bytes matter here.
    ASSERT_EQ(source.As<IPersistStreamInit>()->Save(stream.Get(), FALSE), S_OK);

    for (const bool loaded : {false, true}) {
        Container form(Container::Start::Inactive);
        if (loaded) {
            // Saving leaves the position at the end of the stream, and loading from there would
            // find nothing.
            ASSERT_EQ(stream->Seek({}, STREAM_SEEK_SET, nullptr), S_OK);
            ASSERT_EQ(form.As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
            EXPECT_EQ(form.Control.Get("Zoom"), 250);
        }
        // Drops events from creation and loading, so that the check below sees only those caused
        // by making the window.
        form.Events->Take();
        ASSERT_EQ(form.DoVerb(OLEIVERB_SHOW), S_OK);
        EXPECT_FALSE(IsDirty(form)) << loaded;
        EXPECT_EQ(form.Events->Take({"Modified"}), Strings{}) << loaded;
    }
}

// Each change, made through the object model to a control with a window and to one without, tells the host the same.
TEST(Containers, WithoutAWindowChangesTellTheHostAsWithOne)
{
    using Change = std::function<void(const Client& control)>;
    // Fetches the shape anew from the control it is given, since each run has a container of its
    // own.
    const auto first = [](const Client& control) { return Shapes(control).Get("Item", 1); };
    const std::pair<const char*, Change> changes[] = {
        {"Fill.Color", [=](const Client& control) { first(control).Get("Fill").Set("Color", 255); }},
        {"Move", [=](const Client& control) { first(control).Call("Move", 5, 5); }},
        {"Text.Plain", [=](const Client& control) { first(control).Get("Text").Set("Plain", "note"); }},
        {"Left", [=](const Client& control) { first(control).Set("Left", 40); }},
        {"Shape.Delete", [=](const Client& control) { first(control).Call("Delete"); }},
        {"Shapes.Delete", [](const Client& control) { Shapes(control).Call("Delete"); }},
        {"Shapes.Add", [](const Client& control) { Shapes(control).Call("Add", 1, 50, 50, 60, 60); }},
        {"Environment.RulerMeasurementUnits",
         [](const Client& control) { control.Get("ActiveWindow").Get("Environment").Set("RulerMeasurementUnits", 3); }},
    };
    for (const auto& [name, change] : changes) {
        std::vector<Strings> told;
        for (const Container::Start start : {Container::Start::Active, Container::Start::Inactive}) {
            // A fresh container for each run, because some of the changes delete the shape that
            // the others need.
            Container form(start);
            Shapes(form.Control).Call("Add", 1, 10, 10, 30, 30);
            // Adding the rectangle has already modified the control. Clearing the flag and
            // dropping the events makes the change under test the first one, which has to report
            // Modified again.
            form.Control.Set("Modified", false);
            form.Events->Take();
            change(form.Control);
            EXPECT_EQ(form.Control.Get("Modified"), true) << name;
            EXPECT_TRUE(IsDirty(form)) << name;
            told.push_back(form.Events->Take());
        }
        // The first entry comes from the control with a window and serves as the model for the
        // other. Names, arguments and order must all agree, and Modified must come exactly once,
        // even if a change touches several things.
        EXPECT_EQ(told[1], told[0]) << name;
        EXPECT_EQ(std::ranges::count(told[1], "Modified()"), 1) << name;
    }
}

// A connector follows its ends at the paint, and a control that never paints has it follow when the drawing is read.
TEST(Containers, WithoutAWindowAConnectorFollowsAShapeThatMoved)
{
    std::vector<std::vector<long>> routes;
    for (const Container::Start start : {Container::Start::Active, Container::Start::Inactive}) {
        Container form(start);
        const Client shapes = Shapes(form.Control);
        shapes.Call("Add", 1, 10, 10, 40, 40);
        shapes.Call("Add", 1, 100, 10, 130, 40);
        // The two rectangles are the first shapes on the page, so they have the IDs 1 and 2 that
        // the connector is tied to.
        const Client link = shapes.Call("AddConnection", 1, 2);
        const auto route = [&] {
            std::vector<long> edges;
            for (const char* edge : {"Left", "Top", "Width", "Height"})
                edges.push_back(link.Get(edge).Long());
            return edges;
        };
        // Read before the move, to have something to compare with. The second rectangle then goes
        // down by 100, which has to change the connector's box.
        const std::vector<long> before = route();
        shapes.Call("Item", 2).Call("Move", 0, 100);
        routes.push_back(route());
        // Equal routes alone would also be found if the connector stayed put in both containers,
        // so each one must differ from its start.
        EXPECT_NE(routes.back(), before) << "the connector stayed where it was";
    }
    EXPECT_EQ(routes[1], routes[0]);
}

// The events that a control without a window now fires come from inside the host's own calls.
TEST(Containers, AHostMayReleaseAControlWithoutAWindowInItsEvents)
{
    for (const char* event : {"BeforeShapeAdded", "Modified", "ShapeAdded"}) {
        Container form(Container::Start::Inactive);
        const Client shapes = Shapes(form.Control);
        // The handler closes the form while Add is still running, so the rest of that call has to
        // cope with a host that has let go of the control.
        form.Events->On(event, [&](const EventArguments&) { form.Close(); });
        // What Add returns after that is left open; the result is held but not checked.
        const Client shape = shapes.Call("Add", 1, 10, 10, 30, 30);
        EXPECT_EQ(form.Control, Client()) << event;
        // The shape list is still referenced here and outlives the control. Using it must end in
        // an error, not in a crash.
        EXPECT_EQ(ErrorOf([&] { shapes.Get("Count"); }), 30014) << event;
    }
}

// The control and its environment show one value, with or without a window, and the window comes with it.
TEST(Containers, TheEnvironmentKeepsTheControlsRulerUnitAndWheel)
{
    for (const Container::Start start : {Container::Start::Active, Container::Start::Inactive}) {
        Container form(start);
        // Fetched once and kept: the same object has to stay in step with the control when a
        // window is made later.
        const Client environment = form.Control.Get("ActiveWindow").Get("Environment");
        environment.Set("RulerMeasurementUnits", 3);
        environment.Set("AllowWheel", false);
        EXPECT_EQ(form.Control.Get("RulerMeasurementUnits"), 3);
        EXPECT_EQ(form.Control.Get("AllowWheel"), false);

        // Now the other way round, with values that differ from those above, so that a leftover
        // cannot pass for an update.
        form.Control.Set("RulerMeasurementUnits", 5);
        form.Control.Set("AllowWheel", true);
        EXPECT_EQ(environment.Get("RulerMeasurementUnits"), 5);
        EXPECT_EQ(environment.Get("AllowWheel"), true);

        // The wheel was allowed a moment ago and is forbidden again before the window is shown.
        // The window has to take over this setting, which the wheel message then proves by not
        // scrolling.
        environment.Set("AllowWheel", false);
        ASSERT_EQ(form.DoVerb(OLEIVERB_SHOW), S_OK);
        const int before = form.Control.Get("ActiveWindow").Get("ViewportOriginY").Long();
        SendMessageA(form.ControlWindow(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
        EXPECT_EQ(form.Control.Get("ActiveWindow").Get("ViewportOriginY"), before);
        // Making the window must not put the ruler unit back to a default.
        EXPECT_EQ(environment.Get("RulerMeasurementUnits"), 5);
    }
}

TEST(Containers, DrawingThePageNeedsAWindow)
{
    Container form(Container::Start::Inactive);
    const TestCanvas canvas;
    // Windows handles have only 32 significant bits, so one fits into a long and can be passed as
    // a plain number.
    const long dc = HandleToLong(static_cast<HDC>(canvas));
    const CallError error = FailureOf([&] { form.Control.Call("DrawToHDC", dc); });
    EXPECT_EQ(error.Number(), 30002);
    EXPECT_EQ(error.Description, "Error Writing File: The control has no window.");
    // With reporting off, the same call fails silently and the host sees no error.
    form.Control.Set("AllowErrorReporting", false);
    EXPECT_EQ(ErrorOf([&] { form.Control.Call("DrawToHDC", dc); }), 0);

    // Reporting is turned on again before the last call, so that a failure there would be raised
    // and not just leave the canvas empty.
    form.Control.Set("AllowErrorReporting", true);
    form.Control.Set("ShowPaper", false);
    form.Control.Set("BackgroundColor", RGB(0, 128, 0));
    ASSERT_EQ(form.DoVerb(OLEIVERB_SHOW), S_OK);
    form.Control.Call("DrawToHDC", dc);
    EXPECT_EQ(canvas.At(10, 10), RGB(0, 128, 0));
}

TEST(Containers, EventsStayFrozenUntilEveryFreezeIsThawed)
{
    Container form;
    // Modified is cleared first because it is reported only when it becomes true, and the grid is
    // flipped so that there is a real change every time. The result tells whether the host heard
    // of it.
    const auto changeAndTell = [&] {
        form.Control.Set("Modified", false);
        form.Control.Set("ShowGrid", !form.Control.Get("ShowGrid").Bool());
        return !form.Events->Take({"Modified"}).empty();
    };
    // Freezes are counted: two of them and one thaw leave a count of 1, which still holds events
    // back. The next thaw brings it to 0.
    form.FreezeEvents(true);
    form.FreezeEvents(true);
    form.FreezeEvents(false);
    EXPECT_FALSE(changeAndTell());
    // While events are frozen, a value that the control would refuse raises no error either.
    EXPECT_EQ(ErrorOf([&] { form.Control.Set("RulerMeasurementUnits", 9); }), 0);
    form.FreezeEvents(false);
    EXPECT_TRUE(changeAndTell());

    // A thaw without a freeze is forgotten, not saved up for the next freeze.
    form.FreezeEvents(false);
    form.FreezeEvents(true);
    EXPECT_FALSE(changeAndTell());
    form.FreezeEvents(false);
    EXPECT_TRUE(changeAndTell());
}

ComPtr<IStorage> NewStorage()
{
    ComPtr<IStorage> storage;
    // Without a name the storage gets a temporary file, which is deleted when the last reference
    // goes.
    ThrowIfFailed(StgCreateDocfile(nullptr, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE,
                                   0, storage.Put()));
    return storage;
}

// Save, Save As and Save Copy As, as a container of compound documents runs them.
TEST(Containers, AStorageThatTheContainerKeepsLeavesTheControlClean)
{
    struct Case {
        const char* Name;
        // Handed to Save, it says whether the target is the storage the control was started with.
        // If it is, the saved state counts as kept at once.
        bool SameAsLoad;
        bool Completed; // with the storage just saved into, rather than with none
        // The two expected states, after Save and after SaveCompleted. Save As becomes clean only
        // when the control is given its new storage. Save Copy As stays dirty, because the storage
        // that the container keeps still lacks the change.
        bool DirtyAfterSave;
        bool DirtyAfterCompleted;
    };
    const Case cases[] = {
        {"Save", true, false, false, false},
        {"Save As", false, true, true, false},
        {"Save Copy As", false, false, true, true},
    };
    for (const Case& row : cases) {
        Container form(Container::Start::Inactive);
        const auto persist = form.As<IPersistStorage>();
        const ComPtr<IStorage> first = NewStorage();
        ASSERT_EQ(persist->InitNew(first.Get()), S_OK);
        Shapes(form.Control).Call("Add", 1, 10, 10, 30, 30);
        ASSERT_TRUE(IsDirty(form));

        // Saving in place goes back into the first storage, while the other two cases write to a
        // new one.
        const ComPtr<IStorage> target = row.SameAsLoad ? first : NewStorage();
        ASSERT_EQ(persist->Save(target.Get(), row.SameAsLoad), S_OK);
        EXPECT_EQ(IsDirty(form), row.DirtyAfterSave) << row.Name;
        ASSERT_EQ(persist->SaveCompleted(row.Completed ? target.Get() : nullptr), S_OK);
        EXPECT_EQ(IsDirty(form), row.DirtyAfterCompleted) << row.Name;
        // The property that the host reads has to agree with what the container is told through
        // the storage interface.
        EXPECT_EQ(form.Control.Get("Modified"), row.DirtyAfterCompleted) << row.Name;
    }
}

} // namespace
} // namespace ovk::test
