// Measures the registered control through automation. Timings are only ever compared with others of the same run, so
// the limits hold on any machine. An argument picks the rows whose title contains it.

#include "Growth.h"
#include "Painting.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ovk::bench {
namespace {

// Lies between linear work, at 10, and quadratic work, at 100. Work that grows as n log n gives
// about 13.3 from 1,000 to 10,000 and still passes.
constexpr double kGrowthLimit = 15;

// Value is what gets compared with the row's limit; Detail is just printed behind it.
struct Reading {
    double Value;
    std::string Detail;
};

// Holds the work as a function, so building the table measures nothing and a row that the filter
// drops costs no time. Title is not copied and has to outlive the row, as a string literal does.
struct Row {
    const char* Title;
    double Limit;
    std::function<Reading()> Measure;
};

// The lambda copies compare, because the row is measured long after the parameter has gone. The
// detail shows the two times behind the ratio, converted from seconds to milliseconds.
Row RatioRow(const char* title, double limit, const std::function<Comparison()>& compare)
{
    return {title, limit, [compare] {
                const Comparison best = compare();
                char detail[64];
                std::snprintf(detail, sizeof detail, "%.2f ms / %.2f ms", best.Work.count() * 1000,
                              best.Baseline.count() * 1000);
                return Reading{best.Ratio(), detail};
            }};
}

Row GrowthRow(const char* title, Scenario& scenario, Mix mix = Mix::EveryTenthAConnector)
{
    // Capturing scenario by reference is sound after the return, since it refers to a function and
    // not to a local variable.
    return RatioRow(title, kGrowthLimit, [&scenario, mix] { return ManyAgainstFew(scenario, mix); });
}

std::vector<Row> Rows()
{
    return {
        RatioRow("repaint of 1,000 rectangles / bare GDI calls", 1.25, RectanglesAgainstBareGdi),
        RatioRow("GetShapeOnPoint on empty paper / repaint of 10,000", 0.02, MissedHitAgainstRepaint),
        RatioRow("shade under a lens at 1000 % / at 100 %", 3, ZoomedLensAgainstUnzoomed),
        RatioRow("repaint of 100 text boxes / their first paint", 0.5, TextRepaintAgainstFirstPaint),
        RatioRow("8,192 characters of text / 8 of 1,024: set and read", 3, LongTextAgainstShort),
        RatioRow("the rich edit alone for 100 text boxes / their first paint", 1, RichEditAloneAgainstFirstPaint),
        {"memory for each plain shape", 3 * 1024,
         [] {
             // A number of bytes and not a ratio, so this row's limit means 3,072 bytes for each
             // shape.
             return Reading{BytesPerShape(), "bytes"};
         }},
        GrowthRow("10,000 / 1,000 rectangles: add and colour", AddAndColor, Mix::Rectangles),
        GrowthRow("10,000 / 1,000 rectangles, rendering on: add and colour", AddAndColorOnScreen, Mix::Rectangles),
        RatioRow("1,000 rectangles: add and colour, rendering on / off", 3, OnScreenAgainstOff),
        GrowthRow("10,000 / 1,000 with connectors: add and colour", AddAndColor),
        GrowthRow("10,000 / 1,000 with connectors: save and load", SaveAndLoad),
        GrowthRow("10,000 / 1,000 with connectors: select all, drag, undo", SelectMoveAndUndo),
        GrowthRow("10,000 / 1,000 with connectors: For Each", VisitEach),
        GrowthRow("10,000 / 1,000 with connectors: move each, repaint", MoveAllAndRepaint),
        GrowthRow("10,000 / 1,000 with connectors: group and ungroup", GroupAndUngroup),
        GrowthRow("10,000 / 1,000 with connectors: copy and paste", CopyAndPaste),
        GrowthRow("10,000 / 1,000 with connectors: delete all, undo", DeleteAllAndUndo),
        GrowthRow("10,000 / 1,000 with connectors: name each", NameEach),
        RatioRow("1,000 look-ups by name in 10,000 / in 1,000", 2, LookUpsInManyAgainstInFew),
    };
}

// False when the work could not be done. A reading over its limit is only marked: the machine may be to blame.
bool Print(const Row& row)
{
    // Printed before the measuring starts, so the title shows which row is at work.
    std::printf("%-56s", row.Title);
    try {
        const auto [value, detail] = row.Measure();
        std::printf("%9.4g %8g  %-4s  %s\n", value, row.Limit, value <= row.Limit ? "ok" : "OVER", detail.c_str());
        return true;
    } catch (const std::exception& error) {
        // Ends the line begun with the title. The exception goes no further, so the rows after
        // this one are still measured.
        std::printf("failed: %s\n", error.what());
        return false;
    }
}

bool PrintTable(std::string_view filter)
{
    std::printf("%-56s%9s %8s\n", "work", "measured", "at most");
    bool done = true;
    for (const Row& row : Rows()) {
        // A plain substring search in which case matters. A filter that matches no title leaves
        // done true.
        if (std::string_view(row.Title).find(filter) != std::string_view::npos)
            done &= Print(row);
    }
    return done;
}

} // namespace
} // namespace ovk::bench

int main(int argc, char** argv)
{
    // Without a buffer, a title appears while its row is still being measured, even when the
    // output goes to a file.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Has to come before the first sheet is made. The sheets are local to the measurements, so
    // they are gone again before OleUninitialize.
    if (FAILED(OleInitialize(nullptr))) {
        std::fputs("OLE cannot be initialised.\n", stderr);
        return EXIT_FAILURE;
    }
    const bool done = ovk::bench::PrintTable(argc > 1 ? argv[1] : "");
    OleUninitialize();
    // The exit code tells whether all the chosen work could be done; a row marked OVER does not
    // change it.
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
