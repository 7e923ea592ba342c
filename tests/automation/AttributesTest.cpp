/*
 * Drives the drawing control through its automation objects, as a script would, and checks how
 * shapes, fills, lines, texts and links behave. The tests share the fixture's form and work on
 * shapes they add themselves. Several look past the object model: they write a drawing to the
 * working folder and load or alter that file, paint the canvas, or watch whether another program
 * starts. Where a setting is refused, the error number is checked and often also the value left
 * behind.
 */
#include "automation/ObjectModelFixture.h"
#include "imaging/PictureFile.h"
#include "platform/File.h"
#include "support/DocumentFixture.h"
#include "support/Programs.h"

namespace ovk::test {
namespace {

using Attributes = ObjectModelFixture;

std::string WorkingFolder()
{
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, folder);
    return folder;
}

// A program of the tests' own under the name, in the working folder, and what it leaves there when it runs.
struct MarkingProgram {
    explicit MarkingProgram(const std::string& name) : Path(WorkingFolder() + '\\' + name)
    {
        EXPECT_TRUE(CopyFileA(BuildPath("leave-mark.exe").c_str(), Path.c_str(), FALSE)) << Path;
    }

    // The mark for C:\work\plain.exe is C:\work\plain.exe.ran, with the program's extension kept.
    bool HasRun() const { return GetFileAttributesA((Path + ".ran").c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::string Path;
};

// Files of a made-up type open with the program, as a viewer would open a document.
class DocumentType {
public:
    // The extension is kept as a pointer for the destructor, so it has to outlive this object; a
    // literal does.
    DocumentType(const char* extension, const std::string& opener) : extension_(extension)
    {
        // Quotes around both parts keep paths with spaces whole. The shell puts the document's
        // path in place of %1.
        const std::string command = '"' + opener + "\" \"%1\"";
        // The extension's key names a class, and the class's key names the command, so the shell
        // needs both to open the file.
        RegSetValueA(HKEY_CLASSES_ROOT, extension, REG_SZ, "OrvekTest.Document", 0);
        RegSetValueA(HKEY_CLASSES_ROOT, "OrvekTest.Document\\shell\\open\\command", REG_SZ, command.c_str(), 0);
    }
    // A copy's destructor would take the registration away while the other object still counts on
    // it.
    DocumentType(const DocumentType&) = delete;
    DocumentType& operator=(const DocumentType&) = delete;
    ~DocumentType()
    {
        RegDeleteTreeA(HKEY_CLASSES_ROOT, extension_);
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "OrvekTest.Document");
    }

private:
    const char* extension_;
};

// A value read back through its own property would hide a wrong code or scale, so this looks into the saved file.
TEST_F(Attributes, ReachTheRightMembersOfTheShape)
{
    // In points, lengths are stored twentyfold, as twips: a line width of 3 becomes 60 and a
    // shadow offset of -2 becomes -40.
    Form.Control.Set("MeasurementUnits", ovkUnitsPoint);
    const Client line = Shapes.Call("AddLine", 10, 10, 90, 90);
    // A second document reads the file, so the stored value is seen apart from the control that
    // wrote it.
    DocumentInWindow saved;

    struct Row {
        const char* Object;
        const char* Name;
        Variant Value;
        Prop Code;
        TPropertyValue Stored;
    };
    // Value is what the property takes and returns, Stored what the file holds. A percentage is
    // multiplied by 65535, so -100 is stored as -6553500 and 50 as 3276750. The rows change one
    // and the same line in turn, and an empty object name means the line itself.
    const Row rows[] = {
        {"", "IsFilled", false, Prop::Filled, 0},
        {"", "HasLine", false, Prop::HasLine, 0},
        {"", "HasShadow", true, Prop::HasShadow, 1},
        {"", "HasLens", true, Prop::HasLens, 1},
        {"", "IsHidden", true, Prop::Hidden, 1},
        {"", "AntiAliasing", false, Prop::AntiAliasing, 0},
        {"", "IsOutlineText", true, Prop::IsTextOutline, 1},
        {"", "OutlineText", "around", Prop::OutlineText, "around"},
        {"", "OutlineTextColor", 0x010203, Prop::OutlineColor, 0x010203},
        {"", "DataString", "mine", Prop::DataString, "mine"},
        {"", "DataInt", -7, Prop::DataInt, -7},
        {"Fill", "Type", ovkShade, Prop::FillType, 7},
        {"Fill", "Color", 0x8000000FUL, Prop::FillColor, 0x8000000FUL},
        {"Fill", "BackColor", 5, Prop::FillBackColor, 5},
        {"Fill", "GradientAngle", 45, Prop::GradientAngle, 45},
        {"Fill", "RotateGradient", false, Prop::RotateGradient, 0},
        {"Line", "Color", 6, Prop::LineColor, 6},
        {"Line", "Width", 3, Prop::LineWidth, 60},
        {"Line", "DashStyle", ovkCustomDash, Prop::LineDash, -1},
        {"Line", "Style", 4, Prop::LineStyle, 4},
        {"Line", "Type", 3, Prop::LineType, 3},
        {"Arrows", "StartType", 5, Prop::StartArrow, 5},
        {"Arrows", "EndType", 2, Prop::EndArrow, 2},
        {"Arrows", "StartWidth", 0, Prop::StartArrowWidth, 0},
        {"Arrows", "EndWidth", 2, Prop::EndArrowWidth, 2},
        {"Arrows", "StartLength", 2, Prop::StartArrowLength, 2},
        {"Arrows", "EndLength", 0, Prop::EndArrowLength, 0},
        {"Lock", "AgainstSelection", true, Prop::LockSelection, 1},
        {"Lock", "AgainstRotation", true, Prop::LockRotation, 1},
        {"Lens", "Type", 9, Prop::LensType, 9},
        {"Lens", "Percent", -100, Prop::LensPercent, -6553500},
        {"Lens", "Color", 7, Prop::LensColor, 7},
        {"Lens", "BackColor", 8, Prop::LensBackColor, 8},
        {"Shadow", "Type", 5, Prop::ShadowType, 5},
        {"Shadow", "Color", 9, Prop::ShadowColor, 9},
        {"Shadow", "OffsetX", -2, Prop::ShadowOffsetX, -40},
        {"Shadow", "OffsetY", 4, Prop::ShadowOffsetY, 80},
        {"Shadow", "HasLens", true, Prop::ShadowHasLens, 1},
        {"Shadow.Lens", "Type", 6, Prop::ShadowLensType, 6},
        {"Shadow.Lens", "Percent", 50, Prop::ShadowLensPercent, 3276750},
        {"Shadow.Lens", "Color", 10, Prop::ShadowLensColor, 10},
        {"Shadow.Lens", "BackColor", 11, Prop::ShadowLensBackColor, 11},
        {"Text", "RTFText", "{\\rtf1 x}", Prop::RTFText, "{\\rtf1 x}"},
        {"Text.Font", "Name", "Arial", Prop::FontName, "Arial"},
        {"Text.Font", "Size", 12, Prop::FontSize, 240},
        {"Text.Font", "Bold", true, Prop::Bold, 1},
        {"Text.Font", "Italic", true, Prop::Italic, 1},
        {"Text.Font", "Underline", true, Prop::Underline, 1},
        {"Text.Font", "Strikethrough", true, Prop::Strikethrough, 1},
        {"Connection", "Routing", 0, Prop::LinkRouting, 0},
        {"Hyperlink", "Address", "a.htm", Prop::HyperlinkAddress, "a.htm"},
        {"Hyperlink", "ExtraInfo", "#top", Prop::HyperlinkExtraInfo, "#top"},
        {"Hyperlink", "Alt", "Home", Prop::HyperlinkAlt, "Home"},
        {"Hyperlink", "ShowHandCursor", false, Prop::ShowHandCursor, 0},
    };
    // A shape has no Hyperlink object until one is added, and the rows for it need one to follow.
    line.Call("AddHyperlink");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Object) + '.' + row.Name);
        const Client object = Follow(line, row.Object);
        object.Set(row.Name, row.Value);
        EXPECT_EQ(object.Get(row.Name), row.Value);
        Form.Control.Call("Write", "line.ovd", FileType::Ovd);
        ASSERT_TRUE(saved.Doc.LoadDocument("line.ovd"));
        const TPropertyValue stored = saved.Doc.GetShapeProp({1}, row.Code).value();
        if (row.Value.vt == VT_BSTR)
            EXPECT_EQ(stored.Text(), row.Stored.Text());
        else
            EXPECT_EQ(stored.Number(), row.Stored.Number());
    }
}

TEST_F(Attributes, RefuseValuesOutOfRangeAndAFewStoreThemWithoutReporting)
{
    struct Row {
        const char* Object;
        const char* Name;
        Variant Value;
        // True for the few values that are taken over when error reporting is off.
        bool Stored = false;
    };
    // Pattern is tried on both sides of its range: 48 is accepted in a later test and 49 is
    // refused here.
    const Row rows[] = {
        {"Fill", "Pattern", 0},         {"Fill", "Pattern", 49},        {"Fill", "Texture", 25},
        {"Line", "Width", -1},          {"Line", "DashStyle", 1},       {"Line", "DashPattern", ""},
        {"Line", "DashPattern", "010"}, {"Line", "DashPattern", "101"}, {"Arrows", "EndType", 7, true},
        {"Arrows", "StartWidth", 3},    {"Lens", "Type", 4, true},      {"Shadow.Lens", "Type", 7, true},
        {"Lens", "Percent", 101},       {"Shadow", "Type", 2},          {"Text.Font", "Size", 0},
        {"Connection", "Routing", 2},
    };
    const Client line = Shapes.Call("AddLine", 10, 10, 900, 900);
    line.Set("HasShadow", true);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Object) + '.' + row.Name);
        const Client object = Follow(line, row.Object);
        const Client before = object.Get(row.Name);
        // The row before this one left errors silenced, so reporting is switched on again each
        // time.
        Form.Control.Set("AllowErrorReporting", true);
        EXPECT_RAISES(object.Set(row.Name, row.Value), 30003);
        EXPECT_EQ(object.Get(row.Name), before);

        SilenceErrors();
        object.Set(row.Name, row.Value);
        // Without reporting nothing is raised, and only the value tells the outcome: a width of -1
        // leaves the old width, while an EndType of 7 reads back as 7.
        EXPECT_EQ(object.Get(row.Name), row.Stored ? Client(row.Value) : before);
    }
}

TEST_F(Attributes, ADashPatternKeepsOnlyItsFirstDigits)
{
    const Client line = AddBox().Get("Line");
    // Other characters are dropped and do not end the pattern: the digits of 1a1b00 are 1, 1, 0,
    // 0.
    line.Set("DashPattern", "1a1b00");
    EXPECT_EQ(line.Get("DashPattern"), "1100");
    // Of these 600 digits the first 512 remain, the 1 and 511 zeros.
    line.Set("DashPattern", '1' + std::string(599, '0'));
    EXPECT_EQ(line.Get("DashPattern"), '1' + std::string(511, '0'));
}

TEST_F(Attributes, PicturesAndTheDefaultColorSetTheTypeOfTheFill)
{
    const std::string bitmap = SourcePath("resources/images/Toolbox.bmp");
    const Client fill = AddBox().Get("Fill");
    const Strings state = {"Type", "Pattern", "Texture"};
    fill.Set("Pattern", 48);
    // Choosing one kind of fill switches the type but does not clear the number of another: the
    // pattern stays 48 through the steps below. A texture of -1 says that no numbered one is
    // chosen.
    EXPECT_EQ(Read(fill, state), (Numbers{ovkPattern, 48, -1}));
    fill.Set("Texture", 5);
    EXPECT_EQ(Read(fill, state), (Numbers{ovkTexture, 48, 5}));
    EXPECT_EQ(fill.Call("SetPictureFromFile", bitmap), true);
    EXPECT_EQ(Read(fill, state), (Numbers{ovkPicture, 48, 5}));
    // A texture from a picture object has no number, so 5 gives way to -1; the picture fill above
    // left it alone.
    EXPECT_EQ(fill.Call("SetTextureFromObject", LoadPictureDisp(bitmap)), true);
    EXPECT_EQ(Read(fill, state), (Numbers{ovkTexture, 48, -1}));

    // The default property is the color, and setting it makes the fill solid.
    fill.Invoke(DISPID_VALUE, DISPATCH_PROPERTYPUT, {255});
    EXPECT_RAISES(fill.Call("SetPictureFromFile", SourcePath("resources/images/About.ico")), 30003);
    EXPECT_RAISES(fill.Call("SetTextureFromFile", "missing.bmp"), 30003);
    EXPECT_RAISES(fill.Call("SetPictureFromObject", Page), 30003);
    EXPECT_EQ(Read(fill, {"Type", "Color"}), (Numbers{ovkSolidColor, 255}));

    EXPECT_EQ(Follow(Shapes.Call("AddPicture", bitmap, 0, 0, 500, 500), "Fill.Type"), ovkPicture);
    EXPECT_RAISES(Shapes.Call("AddPictureFromObj", ComPtr<IDispatch>(), 0, 0, 500, 500), 30003);
    // The box, the picture and a third shape: AddPictureFromObj adds it even though the call
    // raises an error.
    EXPECT_EQ(Shapes.Get("Count"), 3);
}

TEST_F(Attributes, AShadowMovesFromWhereItIs)
{
    const Client shadow = AddBox().Get("Shadow");
    Form.Control.Set("MeasurementUnits", ovkUnitsPoint);
    shadow.Call("Move", 10, -5);
    // The move is added to offsets of 10 and 10 points: 10 + 10 is 20 and 10 - 5 is 5.
    EXPECT_EQ(Read(shadow, {"OffsetX", "OffsetY"}), (Numbers{20, 5}));
}

TEST_F(Attributes, ARectangleGrowsUntilItsTextFits)
{
    const Client box = AddBox();
    // In RTF \fs counts half-points, so these are four lines of 24 points.
    box.Get("Text").Set("RTFText", R"({\rtf1\fs48 a\par b\par c\par d})");
    EXPECT_EQ(box.Get("Text").Call("GetOverFlow"), true);
    EXPECT_EQ(box.Call("RecalculateHeight"), true);
    EXPECT_EQ(box.Get("Text").Call("GetOverFlow"), false);
}

// Each conversion once cost the square of the text's length, and a text of this length all the process's memory.
TEST_F(Attributes, ALongTextIsSetReadAndPaintedWhole)
{
    const Client box = AddBox();
    const std::string plain(65536, 'a');
    box.Get("Text").Set("Plain", plain);
    EXPECT_EQ(Follow(box, "Text.Plain"), plain);
    LetPaint(Form.Canvas());
    // Read again after painting, which must not have shortened the text.
    EXPECT_EQ(Follow(box, "Text.Plain").Text().size(), plain.size());
}

// A rich text nested deeper than the rich edit can follow once ended the process at the first paint.
TEST_F(Attributes, ATextNestedTooDeeplyIsRefusedOrKeptButNotShown)
{
    // The depth counts the groups inside the outer one: 2 gives {\rtf1{{deep}}}.
    const auto nested = [](int depth) {
        return "{\\rtf1" + std::string(depth, '{') + "deep" + std::string(depth, '}') + "}";
    };
    const Client box = AddBox();
    const Client text = box.Get("Text");
    text.Set("Plain", "kept");
    EXPECT_RAISES(text.Set("RTFText", nested(2000)), 30003);
    EXPECT_EQ(text.Get("Plain"), "kept");
    // Fifty groups are already too many, and the refused call adds no shape.
    EXPECT_RAISES(Shapes.Call("AddTextBox", nested(50), 0, 0, 1000, 1000), 30003);
    EXPECT_EQ(Shapes.Get("Count"), 1);

    // A file that holds such a text, made from one that holds a text of the same length.
    const std::string deep = nested(2000);
    // The fixed parts take 8 characters, so both texts are 4011 long. Equal length lets one
    // replace the other in the file without upsetting any length or position recorded there.
    const std::string shallow = "{\\rtf1 " + std::string(deep.size() - 8, 'x') + "}";
    const Client other = AddBox();
    other.Get("Text").Set("RTFText", shallow);
    Form.Control.Call("Write", "shallow.ovd", 1);
    std::string file(AsText(ReadFileBytes("shallow.ovd")));
    file.replace(file.find(shallow), shallow.size(), deep);
    WriteFileBytes("deep.ovd", AsBytes(file));

    // Reading accepts what the property refuses, so the drawing's other shape is not lost.
    EXPECT_EQ(Form.Control.Call("Read", "deep.ovd"), true);
    LetPaint(Form.Canvas());
    EXPECT_EQ(Follow(Shapes.Call("Item", 1), "Text.Plain"), "kept");
    EXPECT_EQ(Follow(Shapes.Call("Item", 2), "Text.Plain"), "") << "The text is shown nowhere";
    EXPECT_TRUE(Follow(Shapes.Call("Item", 2), "Text.RTFText") == deep);
    Form.Control.Call("Write", "again.ovd", 1);
    EXPECT_NE(AsText(ReadFileBytes("again.ovd")).find(deep), std::string_view::npos) << "The text is saved as it was";
}

// Sixty words of 1,000 points, a word to a line, would need a rectangle taller than any can be.
TEST_F(Attributes, RecalculatingTheHeightSaysWhenTheTextCannotFit)
{
    const Client fitting = AddBox();
    fitting.Get("Text").Set("RTFText", R"({\rtf1\fs48 a\par b})");
    const Client hopeless = AddBox();
    std::string words = R"({\rtf1\fs2000 )";
    for (int i = 0; i < 60; ++i)
        words += "w ";
    hopeless.Get("Text").Set("RTFText", words + "}");

    // One shape that cannot fit makes the whole range answer false, yet the other one has still
    // been resized.
    EXPECT_EQ(Shapes.Call("Range").Call("RecalculateHeight"), false);
    EXPECT_EQ(hopeless.Get("Text").Call("GetOverFlow"), true);
    EXPECT_EQ(fitting.Get("Text").Call("GetOverFlow"), false);
    EXPECT_EQ(hopeless.Call("RecalculateHeight"), false);
    EXPECT_EQ(fitting.Call("RecalculateHeight"), true);
}

TEST_F(Attributes, AHyperlinkIsAddedAndDeletedButKeepsItsAddress)
{
    const Client shape = AddBox();
    EXPECT_TRUE(shape.Get("Hyperlink").IsNothing());
    const Client link = shape.Call("AddHyperlink");
    EXPECT_RAISES(link.Call("Follow"), 0);
    link.Set("Address", "a.htm");
    link.Set("JustHyperlink", true);
    EXPECT_EQ(Follow(shape, "Hyperlink.JustHyperlink"), true);

    // With best fit, a fullwidth backslash became a backslash and a fullwidth colon a colon.
    EXPECT_RAISES(link.Set("Address", WideText(L"C:\\dir\uFF3Cx.htm")), 30003);
    EXPECT_RAISES(link.Set("ExtraInfo", WideText(L"\uFF1A")), 30003);
    EXPECT_RAISES(Form.Control.Set("HyperlinkBase", WideText(L"http\uFF1A//")), 30003);
    EXPECT_EQ(link.Get("Address"), "a.htm");
    EXPECT_EQ(link.Get("ExtraInfo"), "");
    EXPECT_EQ(Form.Control.Get("HyperlinkBase"), "");

    link.Call("Delete");
    EXPECT_TRUE(shape.Get("Hyperlink").IsNothing());
    // The held object outlives the link's removal from the shape: it still reads its address, but
    // following it raises an error of its own.
    EXPECT_EQ(link.Get("Address"), "a.htm");
    EXPECT_RAISES(link.Call("Follow"), 30017);
}

// A drawing from elsewhere names what its links open, so a link opens a document at most and never starts a program.
TEST_F(Attributes, AHyperlinkOpensNoProgram)
{
    const Client shape = AddBox();
    const Client link = shape.Call("AddHyperlink");
    const auto follow = [&](const std::string& address) {
        link.Set("Address", address);
        return link.Call("Follow");
    };

    // Address is what the link is given, Program the executable that would start if the link
    // opened it; they differ where something is added to the path.
    struct Refused {
        const char* What;
        MarkingProgram Program;
        std::string Address;
    };
    std::vector<Refused> refused;
    const auto refuse = [&](const char* what, const char* name, const std::string& after = "") {
        MarkingProgram program(name);
        refused.push_back({what, program, program.Path + after});
    };
    refuse("a program", "plain.exe");
    // Read as a C string this ends at the NUL and names the program, while the whole string ends
    // in .html.
    refuse("a program behind a NUL", "hidden.exe", std::string(1, '\0') + "http://example.com/page.html");
    // Windows drops a dot at the end of a file name, so this would open dotted.exe.
    refuse("a program's name ending in a dot", "dotted.exe", ".");
    refuse("a name without an extension", "bare");
    for (const Refused& target : refused)
        EXPECT_EQ(follow(target.Address), false) << target.What;
    EXPECT_EQ(follow(WorkingFolder() + "\\missing.txt"), false) << "a missing document";
    // The shell ends the process without a word for a name of this length.
    EXPECT_EQ(follow("C:\\" + std::string(5000, 'a') + ".txt"), false) << "an over-long name";

    // Programs start on their own time, so this one has to have run before the others can be said never to have.
    const MarkingProgram viewer("viewer.exe");
    // Its destructor removes the file type, so it has to live until the viewer has run.
    const DocumentType type(".orvektest", viewer.Path);
    const std::string page = WorkingFolder() + "\\page.orvektest";
    WriteFileBytes(page, {});
    EXPECT_EQ(follow(page), true) << "a document";
    // Waits in steps of 100 ms for up to ten seconds and stops as soon as the mark appears.
    for (int waited = 0; waited < 100 && !viewer.HasRun(); ++waited)
        Sleep(100);
    EXPECT_TRUE(viewer.HasRun());
    for (const Refused& target : refused)
        EXPECT_FALSE(target.Program.HasRun()) << target.What;
}

} // namespace
} // namespace ovk::test
