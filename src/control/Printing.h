#pragma once

#include "document/Document.h"
#include "platform/GlobalMemory.h"

namespace ovk {

enum class PrintResult { Printed, Cancelled, NothingToPrint, NoBitmap, Failed };

// One control's printer and its settings, from the default printer until the user chooses otherwise. Without a
// printer it is made all the same, and printing fails.
class TPrinting {
public:
    TPrinting();

    // `window` is the control's; it owns the dialogs, and its parent's caption names the job.
    PrintResult PrintDocument(TDrawDocument& doc, HWND window, bool showDialog);
    // True when the user confirmed, whether or not the page changed.
    bool PageSetupDialog(TDrawDocument& doc, HWND window);

private:
    struct Choice {
        DWORD Flags;
        int Copies;
    };

    // Nothing when the dialog failed or was cancelled.
    std::optional<Choice> RunPrintDialog(HWND owner, DWORD flags);
    OwnedDC CreatePrinterDC() const;
    std::optional<Size> FindPrinterPaper(const DEVMODEA& mode, int paper) const;

    GlobalMemory devMode_;
    GlobalMemory devNames_;
    OwnedDC printer_;
};

} // namespace ovk
