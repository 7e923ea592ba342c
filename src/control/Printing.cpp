#include "control/Printing.h"

#include "document/PaperSizes.h"

#include <commdlg.h>

namespace ovk {
namespace {

// A print job that is thrown away unless it gets to its end.
class PrintJob {
public:
    PrintJob(HDC printer, const std::string& name) : printer_(printer)
    {
        const DOCINFOA info{.cbSize = sizeof info, .lpszDocName = name.c_str()};
        SetLastError(ERROR_SUCCESS);
        open_ = StartDocA(printer, &info) > 0;
    }
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    ~PrintJob()
    {
        if (open_)
            AbortDoc(printer_);
    }

    PrintResult Print(TDrawDocument& doc, ShapeSet which, int copies)
    {
        if (!open_)
            return PrintResult::Failed;
        for (int copy = 0; copy < copies; ++copy) {
            if (StartPage(printer_) <= 0)
                return PrintResult::Failed;
            if (const PrinterDrawing drawn = doc.DrawShapeSet(printer_, which); drawn != PrinterDrawing::Drawn)
                return drawn == PrinterDrawing::NoBitmap ? PrintResult::NoBitmap : PrintResult::Failed;
            if (EndPage(printer_) <= 0)
                return PrintResult::Failed;
        }
        open_ = EndDoc(printer_) <= 0;
        return open_ ? PrintResult::Failed : PrintResult::Printed;
    }

private:
    HDC printer_;
    bool open_;
};

std::string JobName(HWND window)
{
    const HWND parent = window ? GetParent(window) : nullptr;
    const std::string caption = parent ? WindowTextOf(parent) : "";
    return caption.empty() ? "Draw" : caption;
}

// Downloaded fonts can be neither stretched nor clipped to.
void PreferBitmapFonts(DEVMODEA& mode)
{
    if ((mode.dmFields & DM_TTOPTION) && (mode.dmTTOption == DMTT_DOWNLOAD || mode.dmTTOption == DMTT_DOWNLOAD_OUTLINE))
        mode.dmTTOption = DMTT_BITMAP;
}

void PrepareDevMode(const TPageSettings& page, HGLOBAL devMode)
{
    const LockedMemory block(devMode);
    if (auto* const mode = block.As<DEVMODEA>()) {
        PreferBitmapFonts(*mode);
        PageToDevMode(page, *mode);
    }
}

struct PrinterNames {
    std::string Driver;
    std::string Device;
    std::string Port;
};

std::optional<PrinterNames> ReadNames(HGLOBAL devNames)
{
    const LockedMemory block(devNames);
    const auto* const names = block.As<const DEVNAMES>();
    if (!names)
        return std::nullopt;
    const char* const text = block.As<const char>();
    return PrinterNames{text + names->wDriverOffset, text + names->wDeviceOffset, text + names->wOutputOffset};
}

// The orientation and the paper that a page-setup dialog shows first, which need not be those that it was given.
struct PaperChoice {
    short Orientation = 0;
    short Paper = -1;
};

PaperChoice ChoiceIn(HGLOBAL devMode)
{
    const LockedMemory block(devMode);
    const auto* const mode = block.As<const DEVMODEA>();
    return mode ? PaperChoice{mode->dmOrientation, mode->dmPaperSize} : PaperChoice{};
}

// The page, but for what the user changed in the dialog.
DEVMODEA UsersChoice(const DEVMODEA& confirmed, const PaperChoice& shown, const TPageSettings& page)
{
    DEVMODEA choice = confirmed;
    DEVMODEA unchanged = confirmed;
    PageToDevMode(page, unchanged);
    if (confirmed.dmOrientation == shown.Orientation)
        choice.dmOrientation = unchanged.dmOrientation;
    if (confirmed.dmPaperSize == shown.Paper) {
        choice.dmPaperSize = unchanged.dmPaperSize;
        choice.dmPaperWidth = unchanged.dmPaperWidth;
        choice.dmPaperLength = unchanged.dmPaperLength;
    }
    return choice;
}

UINT_PTR CALLBACK NoteFirstChoice(HWND, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return 0;
    const auto& dialog = *reinterpret_cast<const PAGESETUPDLGA*>(lParam);
    *reinterpret_cast<PaperChoice*>(dialog.lCustData) = ChoiceIn(dialog.hDevMode);
    return TRUE;
}

} // namespace

TPrinting::TPrinting()
{
    RunPrintDialog(nullptr, PD_RETURNDEFAULT);
}

PrintResult TPrinting::PrintDocument(TDrawDocument& doc, HWND window, bool showDialog)
{
    PrepareDevMode(doc.Page, devMode_);
    ShapeSet which = ShapeSet::All;
    int copies = 1;
    if (showDialog) {
        const DWORD selection = doc.Selection.IsEmpty() ? PD_NOSELECTION : 0;
        const std::optional<Choice> choice = RunPrintDialog(window, PD_HIDEPRINTTOFILE | PD_NOPAGENUMS | selection);
        if (!choice)
            return PrintResult::Cancelled; // or it has told the user what is wrong
        if (choice->Flags & PD_SELECTION)
            which = ShapeSet::Selection;
        copies = choice->Copies;
    }

    // The context that a dialog made earlier does not know what has become of the page since.
    const OwnedDC fresh = printer_ && !showDialog ? CreatePrinterDC() : OwnedDC();
    const HDC printer = showDialog ? printer_ : fresh;
    if (!printer)
        return PrintResult::Failed;
    if (doc.Shapes.IsEmpty())
        return PrintResult::NothingToPrint;
    return PrintJob(printer, JobName(window)).Print(doc, which, copies);
}

bool TPrinting::PageSetupDialog(TDrawDocument& doc, HWND window)
{
    PrepareDevMode(doc.Page, devMode_);
    // Given the printer's names as well, a dialog may look the paper up in the printer's list, and a size of the
    // user's own is in no list. Without them it may show the printer's defaults instead, so the user's choice is
    // only what changed from what it showed first.
    PaperChoice shown;
    PAGESETUPDLGA dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = window,
                         .hDevMode = devMode_.Detach(),
                         .Flags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS | PSD_DISABLEMARGINS |
                                  PSD_DISABLEPRINTER | PSD_ENABLEPAGESETUPHOOK,
                         .lCustData = reinterpret_cast<LPARAM>(&shown),
                         .lpfnPageSetupHook = NoteFirstChoice};
    const bool confirmed = PageSetupDlgA(&dialog);
    devMode_.Reset(dialog.hDevMode);
    if (dialog.hDevNames)
        devNames_.Reset(dialog.hDevNames);

    const LockedMemory block(devMode_);
    const auto* const mode = block.As<const DEVMODEA>();
    if (!confirmed || !mode)
        return false;
    DevModeToPage(UsersChoice(*mode, shown, doc.Page), doc, [&](int paper) { return FindPrinterPaper(*mode, paper); });
    return true;
}

std::optional<TPrinting::Choice> TPrinting::RunPrintDialog(HWND owner, DWORD flags)
{
    // The dialog may free the blocks and hand back others.
    PRINTDLGA dialog{.lStructSize = sizeof dialog,
                     .hwndOwner = owner,
                     .hDevMode = devMode_.Detach(),
                     .hDevNames = devNames_.Detach(),
                     .Flags = flags | PD_RETURNDC};
    const bool confirmed = PrintDlgA(&dialog);
    devMode_.Reset(dialog.hDevMode);
    devNames_.Reset(dialog.hDevNames);
    if (!confirmed)
        return std::nullopt;
    printer_.Reset(dialog.hDC);
    // Without PD_USEDEVMODECOPIESANDCOLLATE the copies are ours to print.
    return Choice{dialog.Flags, std::max<int>(dialog.nCopies, 1)};
}

OwnedDC TPrinting::CreatePrinterDC() const
{
    const std::optional<PrinterNames> names = ReadNames(devNames_);
    if (!names)
        return {};
    const LockedMemory mode(devMode_);
    return OwnedDC(
        CreateDCA(names->Driver.c_str(), names->Device.c_str(), names->Port.c_str(), mode.As<const DEVMODEA>()));
}

std::optional<Size> TPrinting::FindPrinterPaper(const DEVMODEA& mode, int paper) const
{
    const std::optional<PrinterNames> names = ReadNames(devNames_);
    const auto* const ownName = reinterpret_cast<const char*>(mode.dmDeviceName);
    const std::string device = names ? names->Device : std::string(ownName, strnlen(ownName, CCHDEVICENAME));
    const char* const port = names ? names->Port.c_str() : nullptr;
    const int count = DeviceCapabilitiesA(device.c_str(), port, DC_PAPERS, nullptr, &mode);
    if (count <= 0)
        return std::nullopt;
    std::vector<WORD> papers(count);
    std::vector<POINT> sizes(count);
    if (DeviceCapabilitiesA(device.c_str(), port, DC_PAPERS, reinterpret_cast<char*>(papers.data()), &mode) != count ||
        DeviceCapabilitiesA(device.c_str(), port, DC_PAPERSIZE, reinterpret_cast<char*>(sizes.data()), &mode) != count)
        return std::nullopt;
    const auto found = std::ranges::find(papers, paper);
    if (found == papers.end())
        return std::nullopt;
    const POINT size = sizes[found - papers.begin()];
    return Size{size.x, size.y};
}

} // namespace ovk
