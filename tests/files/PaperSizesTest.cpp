#include "document/PaperSizes.h"

#include "support/DocumentFixture.h"

namespace ovk::test {
namespace {

using PaperSizes = DocumentFixture;

TEST_F(PaperSizes, ACustomSizeGoesOutInTenthsOfAMillimetreAndComesBackUnchanged)
{
    for (const bool landscape : {false, true}) {
        Doc.Page = {.Width = 5670, .Height = 11339, .Landscape = landscape, .PaperCode = DMPAPER_USER};
        DEVMODEA mode{.dmFields = DM_PAPERSIZE};
        PageToDevMode(Doc.Page, mode);
        EXPECT_EQ(mode.dmFields, DWORD{DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH});
        EXPECT_EQ(mode.dmPaperWidth, landscape ? 2000 : 1000);
        EXPECT_EQ(mode.dmPaperLength, landscape ? 1000 : 2000);

        DevModeToPage(mode, Doc);
        EXPECT_EQ((Size{Doc.Page.Width, Doc.Page.Height}), (Size{5670, 11339}));
        EXPECT_EQ(Doc.Page.Landscape, landscape);
    }
}

TEST_F(PaperSizes, APrintersPaperSetsThePageAsForPortrait)
{
    const struct {
        short Paper;
        int Code;
        Size Twips;
    } cases[] = {{DMPAPER_A5, 11, {8391, 11906}}, {41, 41, {12240, 18720}}, {42, 256, {1440, 2880}}};
    for (const auto& c : cases) {
        DEVMODEA mode{};
        mode.dmOrientation = DMORIENT_LANDSCAPE;
        mode.dmPaperSize = c.Paper;
        mode.dmPaperWidth = 254;
        mode.dmPaperLength = 508;
        DevModeToPage(mode, Doc);
        EXPECT_EQ(Doc.Page.PaperCode, c.Code);
        EXPECT_EQ((Size{Doc.Page.Width, Doc.Page.Height}), c.Twips);
        EXPECT_TRUE(Doc.Page.Landscape);
    }
}

} // namespace
} // namespace ovk::test
