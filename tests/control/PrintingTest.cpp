#include "imaging/Dib.h"
#include "platform/File.h"
#include "support/Container.h"
#include "support/GdiHandles.h"
#include "support/ModalDialogs.h"
#include "support/Programs.h"
#include "support/TestCanvas.h"

#include <gmock/gmock.h>

#include <dlgs.h>
#include <filesystem>
#include <winspool.h>

namespace ovk::test {
namespace {

constexpr int kNothingToPrint = 30006;
constexpr int kPrintingError = 30008;

constexpr char kPrinterDescription[] = R"(*PPD-Adobe: "4.3"
*NickName: "Test printer"
*LanguageLevel: "2"
*ColorDevice: True
*DefaultResolution: 150dpi
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]>>setpagedevice"
*ImageableArea A4/A4: "18 18 577 824"
*ImageableArea A5/A5: "18 18 402 577"
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
)";

// The default printer while this lives: PostScript, into a file of the working directory.
class FilePrinter {
public:
    explicit FilePrinter(const char* file = "job.ps")
    {
        WriteFileBytes("printer.ppd", AsBytes(kPrinterDescription));
        std::string description = std::filesystem::absolute("printer.ppd").string();
        std::string port = RunUnixTool(std::string("printf %s \"$PWD/") + file + "\"").Output;
        port.erase(port.find_last_not_of('\n') + 1);
        char name[] = "Test printer";
        char driverFile[] = "wineps.drv";
        char processor[] = "WinPrint";
        char raw[] = "RAW";
        char none[] = "";

        DRIVER_INFO_3A driver{.cVersion = 3,
                              .pName = name,
                              .pDriverPath = driverFile,
                              .pDataFile = description.data(),
                              .pConfigFile = driverFile,
                              .pDefaultDataType = raw};
        EXPECT_TRUE(AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                        APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY));
        PRINTER_INFO_2A printer{.pPrinterName = name,
                                .pShareName = none,
                                .pPortName = port.data(),
                                .pDriverName = name,
                                .pSepFile = none,
                                .pPrintProcessor = processor,
                                .pDatatype = raw,
                                .pParameters = none};
        printer_.Reset(AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer)));
        EXPECT_TRUE(printer_.Get() && SetDefaultPrinterA(name));
    }
    ~FilePrinter() { DeletePrinter(printer_); }

private:
    UniqueHandle<HANDLE, ClosePrinter> printer_;
};

class Printing : public testing::Test {
protected:
    Printing() { form.Control.Set("MeasurementUnits", 5); } // inches

    Client AddBox(int left, int top, COLORREF color) const
    {
        const Client box = form.Control.Get("ActivePage").Get("Shapes").Call("Add", 1, left, top, left + 2, top + 1);
        box.Get("Fill").Set("Color", static_cast<long>(color));
        return box;
    }

    // The last job at ten pixels to the inch.
    static std::unique_ptr<TestCanvas> Sheet()
    {
        EXPECT_EQ(RunUnixTool("gs -q -dBATCH -dNOPAUSE -sDEVICE=bmp16m -r10 -o sheet.bmp job.ps && rm job.ps").ExitCode,
                  0);
        TDib dib;
        dib.LoadFromFile("sheet.bmp");
        auto sheet = std::make_unique<TestCanvas>(dib.GetWidth(), dib.GetHeight());
        dib.Stretch(*sheet, sheet->GetRect(), SRCCOPY);
        return sheet;
    }

    const FilePrinter printer;
    Container form;
};

TEST(PrintingIntoAMissingFolder, FailsWithoutLeavingAnythingBehindAndThenWorks)
{
    std::filesystem::remove_all("later");
    const FilePrinter printer("later/job.ps");
    const Container form;
    form.Control.Get("ActivePage").Get("Shapes").Call("Add", 1, 100, 100, 2000, 2000);
    const auto print = [&](bool showDialog) { return form.Control.Call("PrintDocument", showDialog); };

    // Without the dialog, each job has a printer context of its own.
    const auto fails = [&] { EXPECT_EQ(ErrorOf([&] { print(false); }), kPrintingError); };
    fails();
    const auto before = LiveGdiHandles();
    fails();
    EXPECT_EQ(LiveGdiHandles(), before);

    // With it, the control keeps the context from one job to the next.
    const DialogUser confirms([](HWND dialog) { PressButton(dialog, IDOK); });
    EXPECT_EQ(ErrorOf([&] { print(true); }), kPrintingError);
    std::filesystem::create_directory("later");
    ASSERT_EQ(print(true), true);
    EXPECT_TRUE(std::filesystem::exists("later/job.ps"));
}

TEST(PrintingWithoutAPrinter, Fails)
{
    const Container form;
    EXPECT_EQ(ErrorOf([&] { form.Control.Call("PrintDocument", false); }), kPrintingError);
}

TEST_F(Printing, ShapesComeOutWhereTheyAreOnThePageDirectlyAndThroughABitmap)
{
    EXPECT_EQ(ErrorOf([&] { form.Control.Call("PrintDocument", false); }), kNothingToPrint);
    AddBox(1, 2, kRed);
    form.Control.Set("Zoom", 40);
    form.Control.Set("EnableRendering", false);

    for (const bool direct : {true, false}) {
        SCOPED_TRACE(direct);
        form.Control.Get("ActiveWindow").Get("Environment").Set("DirectPrinting", direct);
        ASSERT_EQ(form.Control.Call("PrintDocument", false), true);
        EXPECT_EQ(ReadFileBytes("job.ps").size() < 20000, direct);

        const auto sheet = Sheet();
        EXPECT_EQ(sheet->At(20, 25), kRed);
        const Rect ink = sheet->InkBounds();
        EXPECT_EQ(IntersectRectOrEmpty(ink, {9, 19, 32, 32}), ink);
        EXPECT_GE(ink.Width(), 19);
    }
}

TEST_F(Printing, TheJobIsNamedAfterTheContainersCaption)
{
    AddBox(1, 2, kRed);
    const std::pair<const char*, const char*> cases[] = {{"", "Draw"}, {"Plan of the hall", "Plan of the hall"}};
    for (const auto& [caption, name] : cases) {
        SetWindowTextA(form.Frame(), caption);
        ASSERT_EQ(form.Control.Call("PrintDocument", false), true);
        EXPECT_THAT(AsText(ReadFileBytes("job.ps")), testing::HasSubstr(std::string("%%Title: ") + name + "\n"));
        std::filesystem::remove("job.ps");
    }
}

TEST_F(Printing, TheDialogsChoiceOfTheSelectionHoldsForOnePrint)
{
    AddBox(1, 2, kRed);
    AddBox(4, 6, kBlue).Call("Select");
    {
        const DialogUser cancels([](HWND dialog) { PressButton(dialog, IDCANCEL); });
        EXPECT_EQ(form.Control.Call("PrintDocument", true), false);
    }
    {
        const DialogUser choosesSelection([](HWND dialog) {
            CheckRadioButton(dialog, rad1, rad3, rad2);
            PressButton(dialog, IDOK);
        });
        ASSERT_EQ(form.Control.Call("PrintDocument", true), true);
    }
    const auto selection = Sheet();
    EXPECT_EQ(selection->At(50, 65), kBlue);
    EXPECT_EQ(selection->At(20, 25), kWhite);

    ASSERT_EQ(form.Control.Call("PrintDocument", false), true);
    EXPECT_EQ(Sheet()->At(20, 25), kRed);
}

TEST_F(Printing, PageSetupShowsThePageAndChangesIt)
{
    form.Control.Set("MeasurementUnits", 3); // twips
    form.Control.Set("Landscape", true);
    const DialogUser user([](HWND dialog) {
        EXPECT_EQ(WindowTextOf(GetDlgItem(dialog, cmb2)), "A4");
        EXPECT_TRUE(IsDlgButtonChecked(dialog, rad2));
        PressButton(dialog, rad1);
        SendDlgItemMessageA(dialog, cmb2, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>("A5"));
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb2, CBN_SELCHANGE), 0);
        PressButton(dialog, IDOK);
    });

    ASSERT_EQ(form.Control.Call("PageSetupDlg"), true);
    EXPECT_EQ(form.Control.Get("Landscape"), false);
    EXPECT_EQ(form.Control.Get("PageWidth"), 8391);
    EXPECT_EQ(form.Control.Get("PageHeight"), 11906);
}

} // namespace
} // namespace ovk::test
