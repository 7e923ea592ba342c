#pragma once

// Paper codes are the printers' DMPAPER_ numbers 1 to 41, and DMPAPER_USER for every other size.

#include "platform/Geometry.h"

#include <optional>

namespace ovk {

class TDrawDocument;
struct TPageSettings;

int MapPrinterPaperCode(int printerCode);

// Nothing for DMPAPER_USER.
std::optional<Size> GetPaperSizeTwips(int paperCode);

// A size of the user's own survives the way there and back, although printers count in tenths of a millimetre.
void PageToDevMode(const TPageSettings& page, DEVMODEA& mode);
void DevModeToPage(const DEVMODEA& mode, TDrawDocument& doc);

} // namespace ovk
