/*
 * Converts page settings to a DEVMODE and back, and checks the page, the return value and the
 * messages sent to the owner. Pages are measured in twips and a DEVMODE in tenths of a millimetre,
 * 1440 against 254 to the inch, so a size can lose a twip on the way. The tests pin down when a
 * page keeps its size in spite of that, and where the size of a new paper comes from.
 */
#include "document/PaperSizes.h"

#include "support/DocumentFixture.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using PaperSizes = DocumentFixture;
using testing::ElementsAre;
using testing::IsEmpty;

DEVMODEA DevMode(short orientation, short paper, short width = 0, short length = 0)
{
    DEVMODEA mode{};
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
    mode.dmOrientation = orientation;
    mode.dmPaperSize = paper;
    mode.dmPaperWidth = width;
    mode.dmPaperLength = length;
    return mode;
}

TEST_F(PaperSizes, ACustomSizeGoesOutInTenthsOfAMillimetreAndComesBackUnchanged)
{
    for (const bool landscape : {false, true}) {
        Doc.Page = {.Width = 5670, .Height = 11339, .Landscape = landscape, .PaperCode = DMPAPER_USER};
        // The flag set here must be gone afterwards, as a custom size goes out by its dimensions
        // and not by a paper number.
        DEVMODEA mode{.dmFields = DM_PAPERSIZE};
        PageToDevMode(Doc.Page, mode);
        EXPECT_EQ(mode.dmFields, DWORD{DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH});
        // 5670 * 254 / 1440 is 1000.1. A custom size goes out as the sheet lies, so landscape
        // trades the sides.
        EXPECT_EQ(mode.dmPaperWidth, landscape ? 2000 : 1000);
        EXPECT_EQ(mode.dmPaperLength, landscape ? 1000 : 2000);

        // Converted again, 1000 tenths would give 5669 twips, so the page has to be recognised as
        // unchanged.
        EXPECT_FALSE(DevModeToPage(mode, Doc));
        EXPECT_EQ((Size{Doc.Page.Width, Doc.Page.Height}), (Size{5670, 11339}));
        EXPECT_EQ(Doc.Page.Landscape, landscape);
    }
    EXPECT_THAT(Owner.TakeMessages(), IsEmpty());
}

TEST_F(PaperSizes, APrintersPaperSetsThePageAsForPortrait)
{
    // A5 and 41 have known sizes, which win over the dimensions set below. 42 has none, so 254 x
    // 508 tenths become 1440 x 2880 twips under the custom code, without trading sides for
    // landscape.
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

// A printer's dialog leaves the dimensions of the paper chosen before in the DEVMODE, here those of A4.
TEST_F(PaperSizes, EachChangeOfThePageIsReportedAndAnUnchangedPageKeepsItsOwnSize)
{
    // Answers for A2 alone, in tenths of a millimetre: 4200 * 1440 / 254 rounds to 23811 twips.
    const TPrinterPapers printer = [](int paper) {
        return paper == DMPAPER_A2 ? std::optional<Size>({4200, 5940}) : std::nullopt;
    };
    // Upright A4 matches the default page, which keeps its 11905 x 16837, while a turn to
    // landscape brings in 11906 x 16838. Paper 0 takes its size from the DEVMODE's own dimensions.
    const struct {
        DEVMODEA Mode;
        bool Changed;
        Size Twips;
        bool Landscape;
        int Code;
    } cases[] = {
        {DevMode(DMORIENT_PORTRAIT, DMPAPER_A4, 2099, 2970), false, {11905, 16837}, false, DMPAPER_A4},
        {DevMode(DMORIENT_LANDSCAPE, DMPAPER_A4, 2099, 2970), true, {11906, 16838}, true, DMPAPER_A4},
        {DevMode(DMORIENT_PORTRAIT, DMPAPER_A5, 2099, 2970), true, {8391, 11906}, false, DMPAPER_A5},
        {DevMode(DMORIENT_PORTRAIT, DMPAPER_A2, 2099, 2970), true, {23811, 33676}, false, DMPAPER_USER},
        {DevMode(DMORIENT_PORTRAIT, 0, 1000, 2000), true, {5669, 11339}, false, DMPAPER_USER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mode.dmPaperSize);
        // Without a fresh page and an emptied message list, the case before would decide what
        // counts as a change.
        Doc.Page = TPageSettings();
        Owner.TakeMessages();
        EXPECT_EQ(DevModeToPage(c.Mode, Doc, printer), c.Changed);
        EXPECT_EQ((Size{Doc.Page.Width, Doc.Page.Height}), c.Twips);
        EXPECT_EQ(Doc.Page.Landscape, c.Landscape);
        EXPECT_EQ(Doc.Page.PaperCode, c.Code);
        if (c.Changed)
            EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgModified, kMsgLayoutChanged));
        else
            EXPECT_THAT(Owner.TakeMessages(), IsEmpty());

        // Once more, as a second OK in the dialog gives it.
        DEVMODEA again = c.Mode;
        EXPECT_FALSE(DevModeToPage(again, Doc, printer));
        EXPECT_EQ((Size{Doc.Page.Width, Doc.Page.Height}), c.Twips);
    }
}

} // namespace
} // namespace ovk::test
