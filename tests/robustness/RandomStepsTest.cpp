/*
 * Drives the control through a random walk of user actions and object model calls, and checks the
 * drawing after each step. The test draws an entry from a weighted table, runs it, lets pending
 * messages through, then compares shape IDs and makes a round trip through a blob into a second
 * control. Each choice comes from one generator with a known seed, so adding, removing or
 * reordering a draw changes the rest of the walk. A step may be refused with a CallError, but a
 * failed check ends the walk at that step.
 */
#include "Mutation.h"
#include "SoundInputs.h"

#include "platform/GlobalMemory.h"
#include "support/Container.h"
#include "support/ModalDialogs.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <set>

namespace ovk::test {
namespace {

// The suite's run; ORVEK_RANDOM_STEPS and ORVEK_RANDOM_SEED make others.
constexpr int kShortWalk = 150;
// Fixed, so that a failure in the ordinary run can be met again by running it again.
constexpr unsigned kWalkSeed = 7;
constexpr std::chrono::seconds kStepLimit(30);
// Past this many shapes a step clears the drawing, which keeps each step quick.
constexpr long kMostShapes = 60;

// Lengths are in millimetres, the control's default unit; the page is 210 by 297.
constexpr int kPageWidth = 200;
constexpr int kPageHeight = 280;

constexpr UINT kKeys[] = {VK_DELETE, VK_ESCAPE, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN};
constexpr int kCreationTypes[] = {0, 1, 2, 3, 5, 9, 12, 19, 20, 66, 136, 202, 10000, 10250};
constexpr int kShapeTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 56, 66, 136, 202, 10250};

class RandomSteps : public testing::Test {
protected:
    using Step = std::function<void()>;

    // Gives 0 up to limit - 1, so Below(4) is 0, 1, 2 or 3. The limit must be positive, since the
    // remainder by 0 is undefined.
    int Below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
    int Across() { return Below(kPageWidth); }
    int Down() { return Below(kPageHeight); }
    Point AnyPixel() { return {Below(Container::kControlSize.cx), Below(Container::kControlSize.cy)}; }

    // Fetched anew for each use, so a step is not left holding a collection from before a page or
    // drawing changed.
    Client Shapes() const { return form.Control.Get("ActivePage").Get("Shapes"); }
    long Count() const { return Shapes().Get("Count").Long(); }
    // Throws a CallError when there is none, which ends the step.
    Client AnyShape() { return Shapes().Call("Item", 1 + Below(std::max(1L, Count()))); }

    // SendMessage returns after the window has handled the message, so the messages of one drag
    // arrive in order. The pixel is relative to the canvas and travels as two 16-bit halves.
    void Mouse(UINT message, Point pixel, UINT keys) const
    {
        SendMessageA(form.Canvas(), message, keys, MAKELPARAM(pixel.x, pixel.y));
    }

    void Drag()
    {
        // Two of the four entries are 0, so half of the drags hold no modifier key, a quarter hold
        // Shift and a quarter Ctrl.
        const UINT keys = std::array{0U, 0U, UINT{MK_SHIFT}, UINT{MK_CONTROL}}[Below(4)];
        const Point from = AnyPixel();
        // One time in four both ends are the same pixel, which makes the drag a click in place.
        const Point to = Below(4) ? AnyPixel() : from;
        Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON | keys);
        // A stop halfway gives the control an intermediate position: from (10, 20) to (50, 40) it
        // is (30, 30).
        Mouse(WM_MOUSEMOVE, {(from.x + to.x) / 2, (from.y + to.y) / 2}, MK_LBUTTON | keys);
        Mouse(WM_MOUSEMOVE, to, MK_LBUTTON | keys);
        // One drag in eight gets no button-up message, so that later steps also meet a control in
        // the middle of a drag.
        if (Below(8))
            Mouse(WM_LBUTTONUP, to, keys);
    }

    void Key()
    {
        const UINT key = kKeys[Below(std::size(kKeys))];
        SendMessageA(form.Canvas(), WM_KEYDOWN, key, 1);
        SendMessageA(form.Canvas(), WM_KEYUP, key, 1);
    }

    void Type()
    {
        // Sends one to four letters, because the count is tested before it is lowered: Below(4) ==
        // 0 still gives one.
        for (int letters = 1 + Below(4); letters--;)
            SendMessageA(form.Canvas(), WM_CHAR, 'a' + Below(26), 1);
        if (Below(2))
            SendMessageA(form.Canvas(), WM_CHAR, '\r', 1);
    }

    void Add()
    {
        // Kept in variables because the right and bottom edges are reckoned from the same values.
        const int left = Across();
        const int top = Down();
        const int type = kShapeTypes[Below(std::size(kShapeTypes))];
        // Width and height are 1 to 60, so no shape is empty. One may reach past the page: a left
        // edge of 199 plus 60 ends at 259.
        Shapes().Call("Add", type, left, top, left + 1 + Below(60), top + 1 + Below(60));
    }

    void AddOther()
    {
        switch (Below(4)) {
        case 0:
            Shapes().Call("AddLine", Across(), Down(), Across(), Down());
            break;
        case 1:
            Shapes().Call("AddText", "text", Across(), Down());
            break;
        case 2:
            // Each Across() and Down() is a new draw, so the second corner can lie left of or
            // above the first. The vertices are (0, 0), (65536, y) and (x, 65536), relative to the
            // rectangle.
            Shapes().Call("AddPolygon", Across(), Down(), Across() + 10, Down() + 10,
                          ArrayOf({Variant(0), Variant(65536), Variant(Below(65536))}),
                          ArrayOf({Variant(0), Variant(Below(65536)), Variant(65536)}), Below(2) == 0);
            break;
        default:
            // The two shapes are drawn separately and can be the same one, which asks for a
            // connection from a shape to itself.
            Shapes().Call("AddConnection", AnyShape().Get("ID"), AnyShape().Get("ID"));
            break;
        }
    }

    void ChangeMode()
    {
        const Client& control = form.Control;
        // Mode 4 fills three of the six entries and so gets half of the draws.
        control.Set("EditMode", std::array{1, 2, 3, 4, 4, 4}[Below(6)]);
        control.Set("CurrentShapeType", kCreationTypes[Below(std::size(kCreationTypes))]);
        control.Set("CurrentPolygonType", 1 + Below(3));
    }

    void Select()
    {
        switch (Below(4)) {
        case 0:
            AnyShape().Call("Select");
            break;
        case 1:
            AnyShape().Call("AddToSelection");
            break;
        case 2:
            Shapes().Call("SelectAll");
            break;
        default:
            form.Control.Get("ActivePage").Get("Selection").Call("Clear");
            break;
        }
    }

    void Arrange()
    {
        const Client& control = form.Control;
        switch (Below(4)) {
        case 0:
            control.Call("GroupSelection");
            break;
        case 1:
            control.Call("UngroupSelection", Below(2) == 0);
            break;
        case 2:
            form.Control.Get("ActivePage").Get("Selection").Call("Delete");
            break;
        default:
            AnyShape().Call("ZOrder", Below(4));
            break;
        }
    }

    void ChangeShape()
    {
        // Chosen before the kind of change, so on an empty page the step ends here whatever the
        // change would have been.
        const Client shape = AnyShape();
        switch (Below(7)) {
        case 0:
            // Below(21) - 10 runs from -10 to 10 and so includes a move by nothing.
            shape.Call("Move", Below(21) - 10, Below(21) - 10);
            break;
        case 1:
            shape.Call("Rotate", Below(360));
            break;
        case 2:
            shape.Call("SetPos", Across(), Down(), Across(), Down());
            break;
        case 3:
            // The mask keeps the low 24 bits, so the colour is never negative as a long.
            shape.Get("Fill").Set("Color", static_cast<long>(random() & 0xFFFFFF));
            break;
        case 4:
            shape.Call("Duplicate");
            break;
        case 5:
            // With ten names for up to sixty shapes or so, several shapes often share a name.
            shape.Set("Name", "shape" + std::to_string(Below(10)));
            break;
        default:
            shape.Call("Delete");
            break;
        }
    }

    void UseClipboard() { form.Control.Call(std::array{"Copy", "Cut", "Paste", "Paste"}[Below(4)]); }

    // Below(3) is nonzero two times in three, so undoing is twice as likely as redoing.
    void UndoOrRedo() { form.Control.Call(Below(3) ? "Undo" : "Redo"); }

    // The set drops repeats: IDs 4, 7 and 7 leave two elements against three in the list. The
    // second check holds the enumeration against Count, which could disagree even when the IDs are
    // unique.
    void ExpectUniqueIds() const
    {
        std::vector<long> ids;
        for (const Client& shape : Shapes().Items())
            ids.push_back(shape.Get("ID").Long());
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size()) << "two shapes share an ID";
        EXPECT_EQ(static_cast<long>(ids.size()), Count());
    }

    // The control hands back a global memory handle through the by-reference variant. The result
    // is a copy of its bytes, independent of that memory.
    Bytes Blob(const Client& control) const
    {
        Variant handle;
        EXPECT_EQ(control.Call("WriteToBlob", ByRef(handle), 0), true);
        const GlobalMemory blob(reinterpret_cast<HGLOBAL>(handle.As<INT_PTR>()));
        const ByteView view = LockedMemory(blob).View();
        return Bytes(view.begin(), view.end());
    }

    // Read into another control, the drawing saves as it did.
    void ExpectFaithfulSaving() const
    {
        // Both sides pass through Comparable, as reading gives the shapes new IDs. The second
        // control is used for the whole walk, so each read must also replace the drawing left by
        // the step before.
        const Bytes saved = Blob(form.Control);
        const GlobalMemory blob = CopyToGlobalMemory(saved);
        // ASSERT returns from this method alone; the walk stops because the loop asks HasFailure
        // afterwards.
        ASSERT_EQ(other.Control.Call("ReadFromBlob", static_cast<INT_PTR>(reinterpret_cast<UINT_PTR>(blob.Get())), 0),
                  true);
        EXPECT_TRUE(SameBytes(Comparable(Blob(other.Control)), Comparable(saved)))
            << "saving, reading and saving again changed the drawing";
    }

    Container form;
    Container other{Container::Start::Inactive};
    Random random{SettingOr("ORVEK_RANDOM_SEED", kWalkSeed)};
};

TEST_F(RandomSteps, KeepShapeIdsUniqueAndSavingFaithful)
{
    other.Control.Set("LoadEnvironmentFromFile", true);
    const DialogUser cancelsEveryDialog([](HWND) {});
    // An action listed twice is drawn twice as often: of 13 entries, dragging has two and typing
    // one. The two "add" entries run different methods, so the name in a failure does not tell
    // them apart.
    const std::pair<const char*, Step> steps[] = {
        {"drag", [&] { Drag(); }},
        {"drag", [&] { Drag(); }},
        {"key", [&] { Key(); }},
        {"type", [&] { Type(); }},
        {"mode", [&] { ChangeMode(); }},
        {"add", [&] { Add(); }},
        {"add", [&] { AddOther(); }},
        {"select", [&] { Select(); }},
        {"arrange", [&] { Arrange(); }},
        {"change", [&] { ChangeShape(); }},
        {"clipboard", [&] { UseClipboard(); }},
        {"undo", [&] { UndoOrRedo(); }},
        {"undo", [&] { UndoOrRedo(); }},
    };
    const int count = static_cast<int>(SettingOr("ORVEK_RANDOM_STEPS", kShortWalk));
    for (int index = 0; index < count; ++index) {
        const auto& [what, step] = steps[Below(std::size(steps))];
        // Serves both the trace of a failed check and the time limit, as in "step 12, drag".
        const std::string name = "step " + std::to_string(index) + ", " + what;
        SCOPED_TRACE(name);
        // Lives to the end of the loop body, so the time covers the checks as well as the step.
        const StepLimit limit(name, kStepLimit);
        // With 61 shapes the drawing is cleared, with 60 it is not. This call stands outside
        // FailureOf, so a refusal here fails the test.
        if (Count() > kMostShapes)
            Shapes().Call("Delete");
        // A call that the object model refuses is as good a step as any.
        FailureOf(step);
        // Messages that the step posted are handled before the checks, which then see its finished
        // result.
        PumpMessages();
        ExpectUniqueIds();
        ExpectFaithfulSaving();
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace ovk::test
