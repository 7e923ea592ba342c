#include "document/PaperSizes.h"

#include "document/Document.h"
#include "document/Notifications.h"

namespace ovk {
namespace {

struct Paper {
    int Code;
    Size Twips;
};

constexpr Paper kPapers[] = {
    {DMPAPER_LETTER, {12240, 15840}},
    {DMPAPER_LETTERSMALL, {12240, 15840}},
    {DMPAPER_TABLOID, {15840, 24480}},
    {DMPAPER_LEDGER, {24480, 15840}},
    {DMPAPER_LEGAL, {12240, 20160}},
    {DMPAPER_STATEMENT, {7920, 12240}},
    {DMPAPER_EXECUTIVE, {10800, 15120}},
    {DMPAPER_A3, {16838, 23811}},
    {DMPAPER_A4, {11906, 16838}},
    {DMPAPER_A4SMALL, {11906, 16838}},
    {DMPAPER_A5, {8391, 11906}},
    {DMPAPER_B4, {14173, 20069}},
    {DMPAPER_B5, {10318, 14570}},
    {DMPAPER_FOLIO, {12240, 18720}},
    {DMPAPER_QUARTO, {12189, 15591}},
    {DMPAPER_10X14, {14400, 20160}},
    {DMPAPER_11X17, {15840, 24480}},
    {DMPAPER_NOTE, {12240, 15840}},
    {DMPAPER_ENV_9, {5580, 12780}},
    {DMPAPER_ENV_10, {5940, 13680}},
    {DMPAPER_ENV_11, {6480, 14940}},
    {DMPAPER_ENV_12, {6480, 15840}},
    {DMPAPER_ENV_14, {7200, 16560}},
    {DMPAPER_CSHEET, {11906, 16838}}, // the three engineering sheets count as A4
    {DMPAPER_DSHEET, {11906, 16838}},
    {DMPAPER_ESHEET, {11906, 16838}},
    {DMPAPER_ENV_DL, {6236, 12472}},
    {DMPAPER_ENV_C5, {9184, 12983}},
    {DMPAPER_ENV_C3, {18369, 25965}},
    {DMPAPER_ENV_C4, {12983, 18369}},
    {DMPAPER_ENV_C6, {6463, 9183}},
    {DMPAPER_ENV_C65, {6463, 12983}},
    {DMPAPER_ENV_B4, {14173, 20013}},
    {DMPAPER_ENV_B5, {9978, 14173}},
    {DMPAPER_ENV_B6, {9978, 7087}},
    {DMPAPER_ENV_ITALY, {6236, 13039}},
    {DMPAPER_ENV_MONARCH, {5580, 10800}},
    {DMPAPER_ENV_PERSONAL, {5220, 9360}},
    {DMPAPER_FANFOLD_US, {21420, 15840}},
    {DMPAPER_FANFOLD_STD_GERMAN, {12240, 17280}},
    {DMPAPER_FANFOLD_LGL_GERMAN, {12240, 18720}},
};

constexpr double kTwipsPerTenthMillimetre = kTwipsPerInch / 254.0;
// In dmPaperSize, for a size that we gave by its dimensions.
constexpr short kSizeByDimensions = 0;

short ToTenths(int twips)
{
    return static_cast<short>(std::clamp(RoundToInt(twips / kTwipsPerTenthMillimetre), 0, SHRT_MAX));
}

int FromTenths(int tenths, int currentTwips)
{
    return tenths <= 0 || tenths == ToTenths(currentTwips) ? currentTwips
                                                           : RoundToInt(tenths * kTwipsPerTenthMillimetre);
}

// What PageToDevMode makes of the page: its orientation, its paper, and for a size of its own that size.
bool DescribesPage(const DEVMODEA& mode, const TPageSettings& page)
{
    DEVMODEA described = mode;
    PageToDevMode(page, described);
    return mode.dmOrientation == described.dmOrientation && mode.dmPaperSize == described.dmPaperSize &&
           (described.dmPaperSize != kSizeByDimensions ||
            (mode.dmPaperWidth == described.dmPaperWidth && mode.dmPaperLength == described.dmPaperLength));
}

// Dialogs leave the dimensions of the paper that was chosen before when another is chosen by its number, so a
// number is looked up in the printer's list first.
Size SizeBeyondTheTable(const DEVMODEA& mode, const TPageSettings& page, const TPrinterPapers& printerPapers)
{
    const std::optional<Size> listed =
        mode.dmPaperSize != kSizeByDimensions && printerPapers ? printerPapers(mode.dmPaperSize) : std::nullopt;
    // Dimensions that we gave for a landscape page went in exchanged.
    const bool exchanged = !listed && mode.dmPaperSize == kSizeByDimensions && page.Landscape;
    const Size tenths = listed ? *listed
                               : Size{exchanged ? mode.dmPaperLength : mode.dmPaperWidth,
                                      exchanged ? mode.dmPaperWidth : mode.dmPaperLength};
    return {FromTenths(tenths.cx, page.Width), FromTenths(tenths.cy, page.Height)};
}

} // namespace

int MapPrinterPaperCode(int printerCode)
{
    return GetPaperSizeTwips(printerCode) ? printerCode : DMPAPER_USER;
}

std::optional<Size> GetPaperSizeTwips(int paperCode)
{
    const auto* const paper = std::ranges::find(kPapers, paperCode, &Paper::Code);
    return paper != std::end(kPapers) ? std::optional(paper->Twips) : std::nullopt;
}

void PageToDevMode(const TPageSettings& page, DEVMODEA& mode)
{
    const bool isCustom = page.PaperCode == DMPAPER_USER;
    const Size size = isCustom ? page.OrientedSize() : Size{page.Width, page.Height};
    mode.dmOrientation = page.Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode.dmPaperSize = isCustom ? kSizeByDimensions : static_cast<short>(page.PaperCode);
    mode.dmPaperWidth = ToTenths(size.cx);
    mode.dmPaperLength = ToTenths(size.cy);
    mode.dmFields &= ~(DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH);
    mode.dmFields |= DM_ORIENTATION | (isCustom ? DM_PAPERLENGTH | DM_PAPERWIDTH : DM_PAPERSIZE);
}

bool DevModeToPage(const DEVMODEA& mode, TDrawDocument& doc, const TPrinterPapers& printerPapers)
{
    const TPageSettings before = doc.Page;
    if (DescribesPage(mode, before))
        return false;

    const bool landscape = mode.dmOrientation == DMORIENT_LANDSCAPE;
    const int paperCode = MapPrinterPaperCode(mode.dmPaperSize);
    const std::optional<Size> tabled = GetPaperSizeTwips(paperCode);
    const Size size = tabled ? *tabled : SizeBeyondTheTable(mode, before, printerPapers);
    doc.Page.Landscape = landscape;
    doc.Page.PaperCode = paperCode;
    doc.SetPageWidth(size.cx);
    doc.SetPageHeight(size.cy);
    const auto paper = [](const TPageSettings& page) {
        return std::tuple(page.Width, page.Height, page.Landscape, page.PaperCode);
    };
    if (paper(doc.Page) == paper(before))
        return false;
    NotifyModified(doc);
    NotifyLayoutChanged(doc);
    doc.RepaintAll();
    return true;
}

} // namespace ovk
