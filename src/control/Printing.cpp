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

    bool Print(TDrawDocument& doc, ShapeSet which)
    {
        if (!open_ || StartPage(printer_) <= 0 || !doc.DrawShapeSet(printer_, which) || EndPage(printer_) <= 0)
            return false;
        open_ = EndDoc(printer_) <= 0;
        return !open_;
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

} // namespace

TPrinting::TPrinting()
{
    RunPrintDialog(nullptr, PD_RETURNDEFAULT);
}

PrintResult TPrinting::PrintDocument(TDrawDocument& doc, HWND window, bool showDialog)
{
    PrepareDevMode(doc.Page, devMode_);
    ShapeSet which = ShapeSet::All;
    if (showDialog) {
        const std::optional<DWORD> flags = RunPrintDialog(window, PD_HIDEPRINTTOFILE | PD_NOPAGENUMS);
        if (!flags)
            return PrintResult::Cancelled; // or it has told the user what is wrong
        if (*flags & PD_SELECTION)
            which = ShapeSet::Selection;
    }

    // The context that a dialog made earlier does not know what has become of the page since.
    const OwnedDC fresh = printer_ && !showDialog ? CreatePrinterDC() : OwnedDC();
    const HDC printer = showDialog ? printer_ : fresh;
    if (!printer)
        return PrintResult::Failed;
    if (doc.Shapes.IsEmpty())
        return PrintResult::NothingToPrint;
    return PrintJob(printer, JobName(window)).Print(doc, which) ? PrintResult::Printed : PrintResult::Failed;
}

bool TPrinting::PageSetupDialog(TDrawDocument& doc, HWND window)
{
    PrepareDevMode(doc.Page, devMode_);
    // Without the names, some systems start from the default printer's settings in place of these.
    PAGESETUPDLGA dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = window,
                         .hDevMode = devMode_.Detach(),
                         .hDevNames = devNames_.Detach(),
                         .Flags =
                             PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS | PSD_DISABLEMARGINS | PSD_DISABLEPRINTER};
    const bool confirmed = PageSetupDlgA(&dialog);
    devMode_.Reset(dialog.hDevMode);
    devNames_.Reset(dialog.hDevNames);

    const LockedMemory block(devMode_);
    if (!confirmed || !block.As<DEVMODEA>())
        return false;
    DevModeToPage(*block.As<DEVMODEA>(), doc);
    return true;
}

std::optional<DWORD> TPrinting::RunPrintDialog(HWND owner, DWORD flags)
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
    return dialog.Flags;
}

OwnedDC TPrinting::CreatePrinterDC() const
{
    const LockedMemory mode(devMode_);
    const LockedMemory block(devNames_);
    const auto* const names = block.As<const DEVNAMES>();
    if (!names)
        return {};
    const char* const text = block.As<const char>();
    return OwnedDC(CreateDCA(text + names->wDriverOffset, text + names->wDeviceOffset, text + names->wOutputOffset,
                             mode.As<const DEVMODEA>()));
}

} // namespace ovk
