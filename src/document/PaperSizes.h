#pragma once

// Paper codes are the printers' DMPAPER_ numbers 1 to 41, and DMPAPER_USER for every other size.

#include "platform/Geometry.h"

#include <functional>
#include <optional>

namespace ovk {

class TDrawDocument;
struct TPageSettings;

int MapPrinterPaperCode(int printerCode);

// Nothing for DMPAPER_USER.
std::optional<Size> GetPaperSizeTwips(int paperCode);

// A printer's size of one of its papers, by the paper's number: in tenths of a millimetre, as for portrait. Nothing
// for a paper that the printer does not list.
using TPrinterPapers = std::function<std::optional<Size>(int printerPaper)>;

// A size of the user's own survives the way there and back, although printers count in tenths of a millimetre.
void PageToDevMode(const TPageSettings& page, DEVMODEA& mode);
// A paper beyond the table takes its size from the printer's list, or else from the DEVMODE's dimensions. A DEVMODE
// that says what the page already is leaves it exactly as it is. True, after reporting the document modified, when
// the page changed.
bool DevModeToPage(const DEVMODEA& mode, TDrawDocument& doc, const TPrinterPapers& printerPapers = {});

} // namespace ovk
