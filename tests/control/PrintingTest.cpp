/*
 * Prints drawings through the control's PrintDocument and PageSetupDlg with a printer that writes
 * to a file, and checks what comes out. A FilePrinter must be alive while a test prints. The job
 * lands in job.ps, where a test reads its bytes or has Sheet() turn it into a picture and delete
 * it. Dialogs are modal, so a DialogUser is set up before the call that opens one and answers it
 * while that call is still running. Tests share the working directory's file names, so a job has
 * to be consumed before the next one is judged.
 */
#include "imaging/Dib.h"
#include "platform/File.h"
#include "support/Container.h"
#include "support/FilePrinter.h"
#include "support/GdiHandles.h"
#include "support/ModalDialogs.h"
#include "support/Printers.h"
#include "support/Programs.h"
#include "support/TestCanvas.h"

#include <gmock/gmock.h>

#include <dlgs.h>
#include <filesystem>
#include <optional>
#include <psapi.h>

namespace ovk::test {
namespace {

// Raised for a page with no shapes on it, where kPrintingError stands for a missing printer or a
// job that cannot be written.
constexpr int kNothingToPrint = 30006;
constexpr int kPrintingError = 30008;

// The last job at ten pixels to the inch.
std::unique_ptr<TestCanvas> Sheet()
{
    // The job is deleted once it has been drawn, so a second call succeeds only if something was
    // printed in between.
    EXPECT_EQ(RunUnixTool("gs -q -dBATCH -dNOPAUSE -sDEVICE=bmp16m -r10 -o sheet.bmp job.ps && rm job.ps").ExitCode, 0);
    TDib dib;
    dib.LoadFromFile("sheet.bmp");
    auto sheet = std::make_unique<TestCanvas>(dib.GetWidth(), dib.GetHeight());
    // The canvas has the bitmap's own size, so this copies pixel for pixel and At() can compare
    // exact colours.
    dib.Stretch(*sheet, sheet->GetRect(), SRCCOPY);
    return sheet;
}

class Printing : public testing::Test {
protected:
    Printing() { form.Control.Set("MeasurementUnits", 5); } // inches

    // Adds a box two inches wide and one high. On a Sheet() the inches become tens of pixels: a
    // box at (1, 2) covers x 10 to 30 and y 20 to 30, with its middle at (20, 25).
    Client AddBox(int left, int top, COLORREF color) const
    {
        const Client box = form.Control.Get("ActivePage").Get("Shapes").Call("Add", 1, left, top, left + 2, top + 1);
        box.Get("Fill").Set("Color", static_cast<long>(color));
        return box;
    }

    // Declared ahead of the form, so that the printer exists before the control does and outlives
    // it.
    const FilePrinter printer;
    Container form;
};

TEST(PrintingIntoAMissingFolder, FailsWithoutLeavingAnythingBehindAndThenWorks)
{
    // A folder left by an earlier run would let the first jobs succeed.
    std::filesystem::remove_all("later");
    const FilePrinter printer("later/job.ps");
    const Container form;
    // An empty page has an error of its own, so there has to be a shape for the job to get as far
    // as the missing folder.
    form.Control.Get("ActivePage").Get("Shapes").Call("Add", 1, 100, 100, 2000, 2000);
    const auto print = [&](bool showDialog) { return form.Control.Call("PrintDocument", showDialog); };

    // Without the dialog, each job has a printer context of its own.
    const auto fails = [&] { EXPECT_EQ(ErrorOf([&] { print(false); }), kPrintingError); };
    // One failure goes ahead of the count, so that handles made once and then kept are not taken
    // for something left behind. The second failure must leave the number as it was.
    fails();
    const auto before = LiveGdiHandles();
    fails();
    EXPECT_EQ(LiveGdiHandles(), before);

    // With it, the control keeps the context from one job to the next.
    const DialogUser confirms([](HWND dialog) { PressButton(dialog, IDOK); });
    EXPECT_EQ(ErrorOf([&] { print(true); }), kPrintingError);
    // Nothing but the folder changes here; the same control must recover from its failure without
    // being created anew.
    std::filesystem::create_directory("later");
    ASSERT_EQ(print(true), true);
    EXPECT_TRUE(std::filesystem::exists("later/job.ps"));
}

TEST(PrintingWithoutAPrinter, Fails)
{
    const Container form;
    // The page is empty as well, yet the error is the printer's and not kNothingToPrint.
    EXPECT_EQ(ErrorOf([&] { form.Control.Call("PrintDocument", false); }), kPrintingError);
}

TEST_F(Printing, ShapesComeOutWhereTheyAreOnThePageDirectlyAndThroughABitmap)
{
    EXPECT_EQ(ErrorOf([&] { form.Control.Call("PrintDocument", false); }), kNothingToPrint);
    AddBox(1, 2, kRed);
    // Settings of the view must not reach the paper: the box is expected at its full size and in
    // its colour although the window is zoomed out and does not render.
    form.Control.Set("Zoom", 40);
    form.Control.Set("EnableRendering", false);

    for (const bool direct : {true, false}) {
        SCOPED_TRACE(direct);
        form.Control.Get("ActiveWindow").Get("Environment").Set("DirectPrinting", direct);
        ASSERT_EQ(form.Control.Call("PrintDocument", false), true);
        // Drawing commands for one box make a small job, while a bitmap of the page makes a large
        // one. The comparison with the flag checks both sides: under 20,000 bytes when direct, and
        // not under when not.
        EXPECT_EQ(ReadFileBytes("job.ps").size() < 20000, direct);

        const auto sheet = Sheet();
        EXPECT_EQ(sheet->At(20, 25), kRed);
        const Rect ink = sheet->InkBounds();
        // The intersection equals the ink only if the ink lies wholly inside the limits. The box
        // itself is 10 to 30 by 20 to 30, so this leaves a pixel or two for the outline and for
        // rounding; the width below rules out a box that came out too small.
        EXPECT_EQ(IntersectRectOrEmpty(ink, {9, 19, 32, 32}), ink);
        EXPECT_GE(ink.Width(), 19);
    }
}

TEST_F(Printing, TheJobIsNamedAfterTheContainersCaption)
{
    AddBox(1, 2, kRed);
    // Without a caption the job falls back to a name of its own.
    const std::pair<const char*, const char*> cases[] = {{"", "Draw"}, {"Plan of the hall", "Plan of the hall"}};
    for (const auto& [caption, name] : cases) {
        SetWindowTextA(form.Frame(), caption);
        ASSERT_EQ(form.Control.Call("PrintDocument", false), true);
        // The line break belongs to the text looked for, so a title with anything after the name
        // does not pass.
        EXPECT_THAT(AsText(ReadFileBytes("job.ps")), testing::HasSubstr(std::string("%%Title: ") + name + "\n"));
        std::filesystem::remove("job.ps");
    }
}

TEST_F(Printing, TheDialogsChoiceOfTheSelectionHoldsForOnePrint)
{
    AddBox(1, 2, kRed);
    // Selected, while the red box is not. It covers x 40 to 60 and y 60 to 70 on the sheet, so
    // (50, 65) is inside it.
    AddBox(4, 6, kBlue).Call("Select");
    {
        const DialogUser cancels([](HWND dialog) { PressButton(dialog, IDCANCEL); });
        // Cancelling is not an error: the call returns false and nothing is raised.
        EXPECT_EQ(form.Control.Call("PrintDocument", true), false);
    }
    {
        const DialogUser choosesSelection([](HWND dialog) {
            // In the system's print dialog rad1 to rad3 are the choices of the range, and rad2 is
            // the selection.
            CheckRadioButton(dialog, rad1, rad3, rad2);
            PressButton(dialog, IDOK);
        });
        ASSERT_EQ(form.Control.Call("PrintDocument", true), true);
    }
    const auto selection = Sheet();
    EXPECT_EQ(selection->At(50, 65), kBlue);
    // Paper shows where the red box would be, and the blue one above has kept its place on the
    // page instead of moving to the corner.
    EXPECT_EQ(selection->At(20, 25), kWhite);

    // Printing without the dialog must go back to the whole page and not repeat the choice made in
    // the last one.
    ASSERT_EQ(form.Control.Call("PrintDocument", false), true);
    EXPECT_EQ(Sheet()->At(20, 25), kRed);
}

TEST_F(Printing, SelectionIsOfferedOnlyWithSomethingSelected)
{
    const Client box = AddBox(1, 2, kRed);
    std::vector<bool> offered;
    // Runs once for each of the two dialogs and cancels both, so the vector holds the state before
    // and after the selection, and nothing is printed.
    const DialogUser user([&](HWND dialog) {
        offered.push_back(IsWindowEnabled(GetDlgItem(dialog, rad2)));
        PressButton(dialog, IDCANCEL);
    });
    form.Control.Call("PrintDocument", true);
    box.Call("Select");
    form.Control.Call("PrintDocument", true);
    EXPECT_EQ(offered, (std::vector{false, true}));
}

TEST_F(Printing, AsManyCopiesAsTheDialogAsksForAreTheJobsPages)
{
    AddBox(1, 2, kRed);
    const auto pages = [] {
        const std::string job(AsText(ReadFileBytes("job.ps")));
        std::filesystem::remove("job.ps");
        int count = 0;
        // Counts the comments that open a page in the PostScript. The line break ties the match to
        // the start of a line, and the colon keeps %%Pages: out of the count.
        for (auto at = job.find("\n%%Page: "); at != std::string::npos; at = job.find("\n%%Page: ", at + 1))
            ++count;
        return count;
    };
    {
        const DialogUser user([](HWND dialog) {
            // edt3 is the dialog's field for the number of copies.
            SetDlgItemInt(dialog, edt3, 3, FALSE);
            PressButton(dialog, IDOK);
        });
        ASSERT_EQ(form.Control.Call("PrintDocument", true), true);
    }
    EXPECT_EQ(pages(), 3);
    // The three copies were for that print alone; the next one without a dialog makes a single
    // page.
    ASSERT_EQ(form.Control.Call("PrintDocument", false), true);
    EXPECT_EQ(pages(), 1);
}

// The most memory that the process has held at once, so far.
std::size_t PeakMemory()
{
    // The peak does not fall again, so the difference between two readings is how far the work in
    // between has raised it.
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    EXPECT_TRUE(K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters));
    return counters.PeakWorkingSetSize;
}

// At 1,200 dpi the page's bitmap alone would take more than half a gigabyte.
TEST(PrintingAtAHighResolution, PaintsThePageInBandsAndShowsNothingWhileErrorsGoUnreported)
{
    const FilePrinter printer("job.ps", 1200);
    const Container form;
    form.Control.Set("MeasurementUnits", 5); // inches
    form.Control.Set("AllowErrorReporting", false);
    const Client shapes = form.Control.Get("ActivePage").Get("Shapes");
    shapes.Call("Add", 1, 1, 1, 3, 10).Get("Fill").Set("Color", static_cast<long>(kRed));
    // This shape lies over bare paper, and white made brighter is still white. It therefore puts a
    // lens into the job without adding ink to the bounds checked at the end.
    shapes.Call("Add", 2, 5, 2, 7, 4).Get("Lens").Set("Type", 1); // ovkLensBrighten

    bool printed = false;
    const std::size_t peak = PeakMemory();
    EXPECT_EQ(MessagesShownBy([&] { printed = form.Control.Call("PrintDocument", false) == true; }), Strings{});
    ASSERT_TRUE(printed);
    EXPECT_LT(PeakMemory() - peak, std::size_t{200} << 20); // some 100 MB in bands, 1.5 GB without

    const auto sheet = Sheet();
    int red = 0;
    // Runs down the middle of the red box, which is 10 to 30 by 10 to 100 on the sheet, staying
    // two pixels inside its ends. A gap or a shift between two bands would leave fewer than 86 red
    // pixels.
    for (int y = 12; y < 98; ++y)
        red += sheet->At(20, y) == kRed;
    EXPECT_EQ(red, 98 - 12);
    EXPECT_EQ(sheet->InkBounds(), Rect(10, 10, 30, 100));
}

// The printer's dialog may show the printer's own defaults in place of the page; what the user did not change there
// does not change the page.
class PageSetup : public testing::Test {
protected:
    static constexpr TestPaper kA2{"A2", {1191, 1684}};

    // The form is made here and not as a plain member, after the printer is in place, and Reset()
    // can then replace it.
    PageSetup() { Reset(); }

    void Reset()
    {
        // Destroys the form there was, if any, and starts a new one with the default page. Setting
        // the unit counts as a modification, so the mark is cleared after it.
        form.emplace();
        form->Control.Set("MeasurementUnits", 3); // twips
        form->Control.Set("Modified", false);
    }

    // Confirms the dialog after choosing what is given. False when it was cancelled.
    bool Choose(const char* paper = nullptr, std::optional<bool> landscape = {}, bool cancel = false) const
    {
        const DialogUser user([&](HWND dialog) {
            if (paper) {
                // CB_SELECTSTRING takes the first entry that begins with the text and does not
                // notify the dialog. The CBN_SELCHANGE sent after it makes the dialog take the new
                // paper up.
                SendDlgItemMessageA(dialog, cmb2, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(paper));
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb2, CBN_SELCHANGE), 0);
            }
            if (landscape)
                PressButton(dialog, *landscape ? rad2 : rad1);
            PressButton(dialog, cancel ? IDCANCEL : IDOK);
        });
        return form->Control.Call("PageSetupDlg") == true;
    }

    Size PageSize() const
    {
        return {form->Control.Get("PageWidth").As<long>(), form->Control.Get("PageHeight").As<long>()};
    }
    bool Modified() const { return form->Control.Get("Modified") == true; }

    const FilePrinter printer{"job.ps", 150, {FilePrinter::kA4, FilePrinter::kA5, kA2}};
    std::optional<Container> form;
};

TEST_F(PageSetup, EveryChangeOfThePageMarksTheDrawingModifiedAndNothingElseDoes)
{
    // The default A4 reads 11905 twips wide and keeps that while the user changes nothing, even if
    // A4 is chosen again. Once something does change, the page is taken from the paper: 210 mm /
    // 25.4 * 1440 = 11905.5, which gives 11906. Width and height stay in portrait order on a
    // landscape page too.
    const struct {
        bool WasLandscape;
        const char* Paper;
        std::optional<bool> Landscape;
        bool Cancel;
        bool Modified;
        Size Page;
        bool IsLandscape;
    } cases[] = {
        {false, nullptr, {}, false, false, {11905, 16838}, false},
        {false, "A4", false, false, false, {11905, 16838}, false},
        {false, "A5", {}, true, false, {11905, 16838}, false},
        {false, "A5", {}, false, true, {8391, 11906}, false},
        {false, nullptr, true, false, true, {11906, 16838}, true},
        {true, nullptr, {}, false, false, {11905, 16838}, true},
        {true, "A5", {}, false, true, {8391, 11906}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.WasLandscape << (c.Paper ? c.Paper : "-") << c.Landscape.value_or(false)
                                        << c.Cancel);
        Reset();
        form->Control.Set("Landscape", c.WasLandscape);
        // Setting Landscape may itself have marked the drawing, which would hide what the dialog
        // does.
        form->Control.Set("Modified", false);
        EXPECT_EQ(Choose(c.Paper, c.Landscape, c.Cancel), !c.Cancel);
        EXPECT_EQ(Modified(), c.Modified);
        EXPECT_EQ(PageSize(), c.Page);
        EXPECT_EQ(form->Control.Get("Landscape"), c.IsLandscape);
    }
}

TEST_F(PageSetup, APaperOfTheUsersOwnSizeOrBeyondTheTableOpensAgainAndKeepsItsSize)
{
    // None of the printer's three papers has this size, so the dialog cannot show it as it is.
    // Confirming without a change must still keep it to the twip.
    form->Control.Set("PageWidth", 10000);
    form->Control.Set("PageHeight", 14000);
    form->Control.Set("Modified", false);
    ASSERT_TRUE(Choose());
    EXPECT_EQ(PageSize(), (Size{10000, 14000}));
    EXPECT_FALSE(Modified());

    // Numbered 66 by the printer, and listed as 420.1 x 594 mm.
    ASSERT_TRUE(Choose("A2"));
    // 420.1 mm / 25.4 * 1440 = 23816.7 and 594 mm gives 33675.6, each rounded to the nearest twip.
    // The 1191 points in kA2 would have made 23820.
    EXPECT_EQ(PageSize(), (Size{23817, 33676}));
    EXPECT_TRUE(Modified());
    form->Control.Set("Modified", false);
    ASSERT_TRUE(Choose());
    EXPECT_EQ(PageSize(), (Size{23817, 33676}));
    EXPECT_FALSE(Modified());
}

} // namespace
} // namespace ovk::test
