#pragma once

#include "document/Document.h"
#include "platform/GlobalMemory.h"

namespace ovk {

enum class PrintResult { Printed, Cancelled, NothingToPrint, Failed };

// One control's printer and its settings, from the default printer until the user chooses otherwise. Without a
// printer it is made all the same, and printing fails.
class TPrinting {
public:
    TPrinting();

    // `window` is the control's; it owns the dialogs, and its parent's caption names the job.
    PrintResult PrintDocument(TDrawDocument& doc, HWND window, bool showDialog);
    bool PageSetupDialog(TDrawDocument& doc, HWND window);

private:
    // The flags as the dialog leaves them; nothing when it failed or was cancelled.
    std::optional<DWORD> RunPrintDialog(HWND owner, DWORD flags);
    OwnedDC CreatePrinterDC() const;

    GlobalMemory devMode_;
    GlobalMemory devNames_;
    OwnedDC printer_;
};

} // namespace ovk
