/*
 * Exports drawings as bitmaps, PNG files, metafiles and HTML image maps, then reads the results
 * back to check sizes, pixels and text. The fixture adds shapes to the shared document; its
 * helpers either write a map and return its text, or load a picture and paint it on a canvas where
 * pixels can be sampled. The document starts empty and measured in twips, so the numbers given for
 * shapes and areas can be followed into the expected pixels.
 */
#include "platform/File.h"
#include "support/DocumentFixture.h"
#include "support/Programs.h"
#include "support/TestCanvas.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ovk::test {
namespace {

class Export : public DocumentFixture {
protected:
    // Areas given to the export calls are read in the document's units, so twips keep them
    // comparable with the bounds of the shapes.
    Export() { Doc.SetMeasurementUnits(ovkUnitsTwips); }

    int AddBox(const Rect& bounds, COLORREF color = kRed, ovkShapeType type = ovkRectangle)
    {
        const int key = AddShape(bounds, type);
        Doc.SetShapeProp({key}, Prop::FillColor, color);
        return key;
    }

    void Link(int key, const std::string& address)
    {
        Doc.SetShapeProp({key}, Prop::IsHyperlink, true);
        Doc.SetShapeProp({key}, Prop::HyperlinkAddress, address);
    }

    // Of an inch square in 100 x 100 pixels.
    std::string Map(const std::string& name = "m")
    {
        // 1440 twips on 100 pixels make 14.4 twips a pixel, so a corner at 144 comes out as 10 and
        // one at 720 as 50.
        EXPECT_TRUE(Doc.WriteImageMap("map.html", name, {100, 100}, {0, 0, 1440, 1440}));
        return std::string(AsText(ReadFileBytes("map.html")));
    }

    // Puts the file into the canvas's corner.
    static Size Show(const std::string& path, const TestCanvas& canvas)
    {
        TDib dib;
        EXPECT_TRUE(dib.LoadFromFile(path));
        dib.Stretch(canvas, {0, 0, dib.GetWidth(), dib.GetHeight()}, SRCCOPY);
        return {dib.GetWidth(), dib.GetHeight()};
    }
};

TEST_F(Export, BitmapsShowTheShapesBoundsAtActualSizeAndThePngHasTheSamePixels)
{
    AddBox(Twips(100, 100, 140, 130));
    AddBox(Twips(150, 120, 180, 160), kBlue, ovkEllipse);
    Doc.Appearance.PaperColor = RGB(1, 2, 3);
    // The export must ignore the zoom, which would otherwise shrink the picture to a quarter, and
    // must leave it as it was.
    Doc.SetZoom(25);
    ASSERT_TRUE(Doc.SaveAs("shapes.bmp", FileType::Bmp));
    ASSERT_TRUE(Doc.SaveAs("shapes.png", FileType::Png));
    EXPECT_EQ(Doc.View.Zoom, 25);

    TestCanvas canvas;
    // The shapes span 100 to 180 across and 100 to 160 down, so 80 x 60 pixels grow by 9 each way.
    EXPECT_EQ(Show("shapes.bmp", canvas), (Size{89, 69})); // with 9 pixels for handles
    EXPECT_EQ(canvas.At(20, 20), kRed);
    EXPECT_EQ(canvas.At(70, 45), kBlue);
    EXPECT_EQ(canvas.At(20, 60), RGB(1, 2, 3));

    const ProgramResult check = RunUnixTool("pngcheck shapes.png");
    EXPECT_EQ(check.ExitCode, 0);
    EXPECT_THAT(check.Output, testing::HasSubstr("89x69, 24-bit RGB, interlaced"));
    EXPECT_EQ(RunUnixTool("compare -metric AE shapes.bmp shapes.png null:").ExitCode, 0);
}

TEST_F(Export, TheMetafilePlaysBackToTheDrawingAtItsPlaceOnThePage)
{
    AddBox(Twips(10, 20, 50, 60));
    Doc.SetZoom(300);
    ASSERT_TRUE(Doc.SaveAs("shapes.emf", FileType::Emf));

    const EnhMetafile metafile(GetEnhMetaFileA("shapes.emf"));
    char description[32] = "";
    GetEnhMetaFileDescriptionA(metafile, sizeof description, description);
    // Two strings, each ended by a NUL, and a final NUL make 12 + 1 + 3 + 1 + 1 = 18 characters.
    // The explicit lengths keep the comparison from stopping at the first NUL.
    EXPECT_EQ(std::string(description, 18), std::string("OrvekDraw2.0\0EMF\0\0", 18));

    const Rect bounds = TMetafileData(metafile.Get()).GetBounds();
    EXPECT_NEAR(bounds.left, 10, 2);
    EXPECT_NEAR(bounds.bottom, 60, 3);
    TestCanvas canvas;
    PlayEnhMetaFile(canvas, metafile, &bounds);
    // The tolerance allows for edges that land a pixel off: 39 * 39 is 1521, and 40 * 40 = 1600
    // still passes.
    EXPECT_NEAR(canvas.Count(kRed, Rect(10, 20, 51, 61)), 39 * 39, 120);
    EXPECT_EQ(canvas.At(60, 40), kWhite);
}

TEST_F(Export, WhatWouldWriteNothingFails)
{
    const auto expectFailure = [&](FileType type, const char* message) {
        EXPECT_FALSE(Doc.SaveAs("nothing", type));
        EXPECT_EQ(Doc.Error.Message, message);
        EXPECT_FALSE(std::filesystem::exists("nothing"));
    };
    for (const FileType type : {FileType::Emf, FileType::Bmp, FileType::Png})
        expectFailure(type, "There is nothing to draw.");
    // The box stays for the remaining steps, so their failures can't come from an empty drawing.
    AddBox({0, 0, 100000000, 100000000});
    expectFailure(FileType::Png, "Not enough memory.");
    Canvas.Destroy();
    for (const FileType type : {FileType::Emf, FileType::Bmp, FileType::Png})
        expectFailure(type, "The control has no window.");
}

TEST_F(Export, TheWholePageAndCanvasAreNotRoundedToUnits)
{
    Doc.SetMeasurementUnits(ovkUnitsInch);
    // Four zeros stand for the whole page and four times -1 for the whole canvas. 11905 twips are
    // about 8.27 inches, so a detour through rounded inches would move the edge.
    EXPECT_EQ(Doc.GetExportRect({0, 0, 0, 0}), Rect(0, 0, 11905, 16837));
    EXPECT_EQ(Doc.GetExportRect({-1, -1, -1, -1}), Rect(-22393, -19955, 34297, 36735));
    EXPECT_EQ(Doc.GetExportRect({1, 2, 3, 4}), Rect(1440, 2880, 4320, 5760));
    Doc.Page.Landscape = true;
    EXPECT_EQ(Doc.GetExportRect({0, 0, 0, 0}), Rect(0, 0, 16837, 11905));
}

TEST_F(Export, AnAreaIsStretchedToTheImageWithoutHotSpots)
{
    AddBox({1440, 1440, 2160, 2880});
    const int hotSpot = AddBox({2300, 1600, 2700, 2000});
    Link(hotSpot, "a");
    Doc.SetShapeProp({hotSpot}, Prop::HotSpot, 1);
    // Across, 36 twips make a pixel, and down, 18. The box is 720 twips wide and as high as the
    // area, so it fills the left 20 columns over all 80 rows.
    ASSERT_TRUE(Doc.WritePartOfBitmap("part.png", {40, 80}, {1440, 1440, 2880, 2880}));

    TestCanvas canvas;
    EXPECT_EQ(Show("part.png", canvas), (Size{40, 80})); // a BMP, whatever its name
    EXPECT_EQ(canvas.At(10, 70), kRed);
    // The hot spot would start near column 24, as (2300 - 1440) / 36 is 23.9. Counting from 22
    // keeps the edge of the box out.
    EXPECT_EQ(canvas.InkCount(Rect(22, 0, 40, 80)), 0);
}

TEST_F(Export, TheImageMapListsFilledShapesAndHotSpotsTopmostFirst)
{
    EXPECT_EQ(Map(), "<MAP name=\"m\" >\r\n</MAP>");

    const int linked = AddBox({144, 144, 720, 432});
    Link(linked, "a.html");
    Doc.SetShapeProp({linked}, Prop::HyperlinkAlt, "First");
    // Reaches 10 pixels beyond the left edge of the image, and the map keeps the negative
    // coordinate. Without a link the area gets nohref and loses its alternative text.
    const int plain = AddBox({-144, 0, 288, 288}, kRed, ovkRightTriangle);
    Doc.SetShapeProp({plain}, Prop::HyperlinkAlt, "never shown");
    const int hotSpot = AddBox({720, 720, 1440, 1440});
    Link(hotSpot, "b.html");
    Doc.SetShapeProp({hotSpot}, Prop::HotSpot, 1);
    // This shape and the next two get no area: one is unfilled, one hidden and one a line.
    Doc.SetShapeProp({AddBox({0, 0, 500, 500})}, Prop::Filled, false);
    Doc.SetShapeProp({AddBox({0, 0, 500, 500})}, Prop::Hidden, true);
    AddBox({0, 0, 500, 500}, kRed, ovkLine);

    // Later shapes lie on top and must come first, since a browser takes the first area that holds
    // the point. Each polygon closes by repeating its first point.
    EXPECT_EQ(Map(), "<MAP name=\"m\" >\r\n"
                     "<AREA href=\"b.html \"   shape=\"poly\"  coords=\"50,50,100,50,100,100,50,100,50,50\">\r\n"
                     "<AREA nohref                shape=\"poly\"  coords=\"-10,20,20,20,-10,0,-10,20\">\r\n"
                     "<AREA href=\"a.html \"   alt=\"First\"  shape=\"poly\"  "
                     "coords=\"10,10,50,10,50,30,10,30,10,10\">\r\n</MAP>");
}

TEST_F(Export, TheImageMapTurnsShapesInTwipsBeforeScalingAndFlipsThemAsDrawn)
{
    const int turned = AddBox({0, 0, 1440, 720});
    // Turned about its centre (720, 360), the box spans 360 to 1080 across and -360 to 1080 down.
    // At 14.4 and 7.2 twips a pixel that is 25 to 75 and -50 to 150. Scaled first, it would be a
    // square of 100 pixels that the turn leaves in place.
    Doc.SetShapeProp({turned}, Prop::Rotation, 90);
    const int flipped = AddBox({0, 0, 1440, 720}, kRed, ovkRightTriangle);
    // Mirroring moves the right angle from the lower left to the lower right, so the outline
    // starts at 100,100 instead of 0,100.
    Doc.SetShapeProp({flipped}, Prop::FlipH, 1);

    // Twice as many pixels down as across, so turning after scaling would give another shape.
    ASSERT_TRUE(Doc.WriteImageMap("map.html", "m", {100, 200}, {0, 0, 1440, 1440}));
    EXPECT_EQ(AsText(ReadFileBytes("map.html")),
              "<MAP name=\"m\" >\r\n"
              "<AREA nohref                shape=\"poly\"  coords=\"100,100,0,100,100,0,100,100\">\r\n"
              "<AREA nohref                shape=\"poly\"  coords=\"25,150,25,-50,75,-50,75,150,25,150\">\r\n"
              "</MAP>");
}

TEST_F(Export, TheImageMapEscapesTextsAndLooksIntoGroups)
{
    const TShapeIDList members = AddRow(2);
    // Written as they are, the quote would end the attribute and the brackets would open a tag.
    Link(members[1], "?a=1&b=\"><script>");
    Doc.SetShapeProp({members[1]}, Prop::HyperlinkAlt, "\"x\"");
    Doc.HyperlinkBase = "<base>";
    const int group = Group(members);

    EXPECT_THAT(Map("\"m"),
                testing::StartsWith("<MAP name=\"&quot;m\" >\r\n<AREA href=\"&lt;base&gt;?a=1&amp;b=&quot;&gt;"
                                    "&lt;script&gt; \"   alt=\"&quot;x&quot;\"  shape"));
    // With a base set, a shape without an address links to the base alone instead of getting
    // nohref.
    EXPECT_THAT(Map(), testing::HasSubstr("<AREA href=\"&lt;base&gt;\"   shape=\"poly\"  coords=\"20,20,62,20,"));
    ShapeOf(group).Hidden = true;
    EXPECT_EQ(Map(), "<MAP name=\"m\" >\r\n</MAP>");
}

} // namespace
} // namespace ovk::test
