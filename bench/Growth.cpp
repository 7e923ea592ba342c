/*
 * Times one kind of work on drawings of different sizes and returns the times as comparisons. A
 * scenario fills the sheet it is given, times the work in question and then has Expect confirm the
 * outcome, so a run that did nothing throws instead of looking fast. The comparisons further down
 * create the sheets, run the scenarios and let BestOfRounds pick the times. BytesPerShape weighs
 * the heaps instead of taking a time.
 */
#include "Growth.h"

#include "platform/GlobalMemory.h"

#include <string>
#include <string_view>

namespace ovk::bench {
namespace {

constexpr Point kStep{3, 2}; // pixels
constexpr int kShortText = 1024;
constexpr int kLongText = 8 * kShortText;

// Of the first and the last rectangle of a filled sheet.
Rect OuterCorners(const Sheet& sheet, int count)
{
    const Client first = sheet.Shapes.Call("Item", 1);
    // Item counts from 1, and in a mixed drawing the last place holds a connector when the count
    // is a multiple of ten. With 1,000 shapes, Item 999 is the last rectangle.
    const Client last = sheet.Shapes.Call("Item", count - 1);
    return Rect(first.Get("Left").Long(), first.Get("Top").Long(), last.Get("Right").Long(), last.Get("Bottom").Long());
}

std::string NameOf(int index)
{
    return "Door " + std::to_string(index);
}

void NameAll(const Sheet& sheet)
{
    Member name("Name");
    int index = 0;
    for (const Client& shape : sheet.Shapes.Items())
        name.Set(shape, NameOf(index++));
}

bool IsColored(const Sheet& sheet, int index)
{
    // Colours are numbered from 0 and items from 1, so index 998 is Item 999.
    return sheet.Shapes.Call("Item", index + 1).Get("Fill").Get("Color") == Variant(ColorOf(index));
}

// The first call just returns the number of heaps, which sizes the list for the second. A zeroed
// entry starts a walk at the beginning of a heap, and HeapWalk returns false after the last block.
// Free blocks are skipped, so memory that a heap keeps for reuse does not count.
std::size_t HeapBytesInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    std::size_t bytes = 0;
    for (const HANDLE heap : heaps) {
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData + entry.cbOverhead;
        }
    }
    return bytes;
}

// Words and line breaks, as a host would set them.
std::string TextOfLength(int length)
{
    constexpr std::string_view kLine = "The quick brown fox jumps over the lazy dog.\r\n";
    std::string text;
    while (text.size() < static_cast<std::size_t>(length))
        text += kLine;
    // Whole lines of 46 characters overshoot and are cut: 1,024 takes 23 lines, or 1,058
    // characters, and keeps 12 of the last. Neither length in use ends between a carriage return
    // and its line feed.
    text.resize(length);
    return text;
}

Seconds SetAndReadText(Sheet& sheet, int length)
{
    const Client text = sheet.Add({10, 10, 200, 100}).Get("Text");
    const std::string plain = TextOfLength(length);
    std::string back;
    const Seconds time = Time([&] {
        text.Set("Plain", plain);
        back = text.Get("Plain").Text();
    });
    Expect(back == plain, "the text read back as it was set");
    return time;
}

} // namespace

Seconds AddAndColor(Sheet& sheet, int count, Mix mix)
{
    const Seconds time = Time([&] { sheet.Fill(count, mix); });
    // Index 998 of 1,000 is a rectangle in either mix, while 999 may be a connector, which has no
    // fill set by Sheet::Fill.
    Expect(sheet.Count() == count && IsColored(sheet, count - 2), "every shape added and coloured");
    Expect(sheet.Shapes.Call("Item", count).Get("IsLink").Bool() == (mix == Mix::EveryTenthAConnector),
           "a connector in every tenth place");
    return time;
}

Seconds AddAndColorOnScreen(Sheet& sheet, int count, Mix mix)
{
    sheet.Control.Set("EnableRendering", true);
    const Seconds time = Time([&] {
        sheet.Fill(count, mix);
        test::LetPaint(sheet.Canvas());
    });
    // A connector leaves its cell of the grid empty, so the colour check can hold for rectangles
    // alone.
    Expect(mix == Mix::Rectangles && ShowsEveryColor(sheet.Screen(), kFineGrid, count),
           "every rectangle on the screen");
    return time;
}

// Through memory: the disk's own time would hide the control's.
Seconds SaveAndLoad(Sheet& sheet, int count, Mix mix)
{
    sheet.Fill(count, mix);
    INT_PTR blob = 0;
    // The variant points at blob, so the handle that saving stores there is what loading reads
    // through the same variant. Its type follows the size of a pointer: VT_I4 in a 32-bit process,
    // VT_I8 in a 64-bit one.
    const Variant reference = Variant::Reference(sizeof blob == sizeof(LONG) ? VT_I4 : VT_I8, &blob);
    const Seconds saving = Time([&] { sheet.Control.Call("WriteToBlob", reference, 0); });
    const GlobalMemory owner(reinterpret_cast<HGLOBAL>(blob));
    // Emptied between the two timings, so that the shapes counted below can come from nothing but
    // the load.
    sheet.Shapes.Call("Delete");
    Expect(sheet.Count() == 0, "an empty drawing to load into");

    const Seconds loading = Time([&] { sheet.Control.Call("ReadFromBlob", reference, 0); });
    Expect(sheet.Count() == count && IsColored(sheet, count - 2), "every shape loaded");
    return saving + loading;
}

// With the mouse, since a move through automation is no undo step.
Seconds SelectMoveAndUndo(Sheet& sheet, int count, Mix mix)
{
    sheet.Fill(count, mix);
    // The other shapes are too small to be held anywhere but by a handle.
    const Rect grip = kFineGrid.Aisle();
    // Added after the filling, the grip comes last and leaves the item numbers that OuterCorners
    // uses unchanged.
    sheet.Add(grip);
    const Rect before = OuterCorners(sheet, count);

    const Seconds moving = Time([&] {
        sheet.Shapes.Call("SelectAll");
        sheet.Drag(grip.Center(), grip.Center() + kStep);
    });
    Expect(OuterCorners(sheet, count) == before.Moved(test::Twips(kStep.x, kStep.y)), "every shape moved");
    // One Undo has to take back the whole drag, for all shapes together.
    const Seconds undoing = Time([&] { sheet.Control.Call("Undo"); });
    Expect(OuterCorners(sheet, count) == before, "every shape back in its place");
    return moving + undoing;
}

Seconds VisitEach(Sheet& sheet, int count, Mix mix)
{
    sheet.Fill(count, mix);
    Member id("ID");
    int visited = 0;
    const Seconds time = Time([&] {
        for (const Client& shape : sheet.Shapes.Items())
            visited += id(shape).Long() > 0;
    });
    Expect(visited == count, "every shape visited");
    return time;
}

// Each shape on its own, so that the repaint finds every connector left behind and routes it anew.
Seconds MoveAllAndRepaint(Sheet& sheet, int count, Mix mix)
{
    sheet.Fill(count, mix);
    Member isLink("IsLink"), move("Move");
    const Point step = test::Twips(kStep.x, kStep.y);
    // With 1,000 shapes this is index 999, which joins rectangles 997 and 998. Both move by the
    // same step, so its left edge must move by step.x too.
    const Client connector = sheet.Shapes.Call("Item", count);
    const long before = connector.Get("Left").Long();
    const Seconds moving = Time([&] {
        for (const Client& shape : sheet.Shapes.Items()) {
            if (!isLink(shape).Bool())
                move(shape, step.x, step.y);
        }
    });
    const Seconds painting = sheet.TimeRepaint();
    Expect(connector.Get("Left").Long() == before + step.x, "the connectors to follow");
    return moving + painting;
}

Seconds GroupAndUngroup(Sheet& sheet, int count, Mix mix)
{
    sheet.Fill(count, mix);
    Client group;
    const Seconds grouping = Time([&] { group = sheet.Shapes.Call("Range").Call("Group"); });
    Expect(sheet.Count() == 1, "one group");
    const Seconds ungrouping = Time([&] { group.Call("Ungroup", true); });
    Expect(sheet.Count() == count, "every member back");
    return grouping + ungrouping;
}

Seconds CopyAndPaste(Sheet& sheet, int count, Mix mix)
{
    sheet.Fill(count, mix);
    const Seconds time = Time([&] {
        sheet.Shapes.Call("SelectAll");
        sheet.Control.Call("Copy");
        sheet.Control.Call("Paste");
    });
    Expect(sheet.Count() == 2 * count, "every shape twice");
    return time;
}

Seconds DeleteAllAndUndo(Sheet& sheet, int count, Mix mix)
{
    sheet.Fill(count, mix);
    const Seconds deleting = Time([&] {
        sheet.Shapes.Call("SelectAll");
        sheet.Page.Get("Selection").Call("Delete");
    });
    Expect(sheet.Count() == 0, "no shape left");
    const Seconds undoing = Time([&] { sheet.Control.Call("Undo"); });
    Expect(sheet.Count() == count, "every shape back");
    return deleting + undoing;
}

Seconds NameEach(Sheet& sheet, int count, Mix mix)
{
    sheet.Fill(count, mix);
    const Seconds time = Time([&] { NameAll(sheet); });
    Expect(sheet.Shapes.Call("Item", count).Get("Name") == Variant(NameOf(count - 1)), "every shape named");
    return time;
}

Comparison LookUpsInManyAgainstInFew()
{
    const auto run = [](int count) {
        Sheet sheet;
        sheet.Fill(count, Mix::Rectangles);
        NameAll(sheet);
        Member item("Item"), id("ID");
        // Spread over the drawing, the last shape among them.
        const int stride = count / kFewShapes;
        long found = 0;
        const Seconds time = Time([&] {
            for (int i = 1; i <= kFewShapes; ++i)
                found += id(item(sheet.Shapes, NameOf(i * stride - 1))).Long();
        });
        // Item n is expected to have ID n, so look-up i adds i * stride. The sum is 500,500 in the
        // small drawing, where stride is 1, and 5,005,000 in the large one, where it is 10.
        Expect(found == static_cast<long>(stride) * kFewShapes * (kFewShapes + 1) / 2, "every name found");
        return time;
    };
    return BestOfRounds([&] { return Comparison{run(kManyShapes), run(kFewShapes)}; });
}

// A new sheet for each run keeps shapes and undo steps of one run out of the next. Ten small runs
// go with each large one, but their mean is used, not their sum, which is why linear work gives 10
// and not 1.
Comparison ManyAgainstFew(Scenario& scenario, Mix mix)
{
    const auto run = [&](int count) {
        Sheet sheet;
        return scenario(sheet, count, mix);
    };
    return BestOfRounds([&] {
        return Comparison{run(kManyShapes), MeanOf(kManyShapes / kFewShapes, [&] { return run(kFewShapes); })};
    });
}

Comparison OnScreenAgainstOff()
{
    const auto run = [](Scenario& scenario) {
        Sheet sheet;
        return scenario(sheet, kFewShapes, Mix::Rectangles);
    };
    return BestOfRounds([&] { return Comparison{run(AddAndColorOnScreen), run(AddAndColor)}; });
}

Comparison LongTextAgainstShort()
{
    return BestOfRounds([] {
        Sheet sheet;
        const Seconds longText = SetAndReadText(sheet, kLongText);
        constexpr int kRuns = kLongText / kShortText;
        // Multiplying the mean of eight short runs by eight gives their total, so both sides
        // handle 8,192 characters.
        return Comparison{longText, kRuns * MeanOf(kRuns, [&] { return SetAndReadText(sheet, kShortText); })};
    });
}

double BytesPerShape()
{
    Sheet sheet;
    // Read once the empty sheet exists, so that the form and the control themselves are not
    // charged to the shapes.
    const std::size_t before = HeapBytesInUse();
    sheet.Fill(kManyShapes, Mix::Rectangles);
    const std::size_t after = HeapBytesInUse();
    // The lower bound also keeps the unsigned subtraction below from wrapping round.
    Expect(sheet.Count() == kManyShapes && after > before + kManyShapes * sizeof(Rect), "the shapes on a heap");
    return static_cast<double>(after - before) / kManyShapes;
}

} // namespace ovk::bench
