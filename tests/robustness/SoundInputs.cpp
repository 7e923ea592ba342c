/*
 * Builds the drawings and files that tests start from, and makes savings comparable. One document
 * is filled with shapes whose properties come from a table, then saved through WriteDocumentFile.
 * Reading renumbers shapes, so two ways exist to blank those numbers: from the shapes of an open
 * document, or by scanning bare bytes for record versions. The exports and the label template go
 * through files in the working folder, and a failed write there throws.
 */
#include "SoundInputs.h"

#include "document/io/FileFormat.h"
#include "platform/File.h"
#include "support/Pictures.h"

namespace ovk::test {
namespace {

// One property and the value that SetShapeProp gives it.
struct Effect {
    Prop Code;
    TPropertyValue Value;
};

// A shape record begins with its version, the left, top, bottom and right edges, the instance ID and the z position.
constexpr int kRecordVersions[] = {0x10002, 0x20000, 0x20001, 0x30000};
// Skips the version and the four edges, five ints or 20 bytes.
constexpr std::size_t kInstanceIdInRecord = 5 * sizeof(int);
// Covers the instance ID and the z position, which lie next to each other.
constexpr std::size_t kRenumbered = 2 * sizeof(int);

// The records come in drawing order, each group's members after the group's own fields.
void ForgetRenumbered(Bytes& drawing, std::size_t& from, const TShapeList& shapes)
{
    // The position goes by reference through the recursion, so each search begins behind the
    // fields blanked last. Without that, a shape's numbers could be matched in a record already
    // dealt with.
    for (const TShape& shape : shapes) {
        // The two ints side by side have the same bytes as in the record, which makes them a
        // pattern of eight bytes to search for.
        const int fields[] = {shape.ID, shape.ZOrder};
        const ByteView pattern(reinterpret_cast<const std::uint8_t*>(fields), sizeof fields);
        const auto found = std::ranges::search(drawing.begin() + static_cast<std::ptrdiff_t>(from), drawing.end(),
                                               pattern.begin(), pattern.end());
        // Going on would leave numbers in the saving that differ after each read, so a missing
        // shape is an error.
        if (found.empty())
            throw std::runtime_error("A shape is missing from its saving.");
        std::ranges::fill(found, 0);
        from = static_cast<std::size_t>(found.end() - drawing.begin());
        if (shape.IsGroup())
            ForgetRenumbered(drawing, from, *shape.Members);
    }
}

// Vertices run from 0 to 65536 across the shape's rectangle.
constexpr int kWhole = 65536;

} // namespace

// The steps depend on their order: the shapes are made first, and their keys, kept by position,
// serve for the text, the links and the group.
void DrawEveryKindOfShape(DocumentInWindow& view)
{
    TDrawDocument& doc = view.Doc;
    // The file is written before the document's texture list names it.
    TestCanvas(8, 8).SaveBmp(kTextureFile);
    doc.TextureNames = {kTextureFile};

    // Later lines pick shapes by their place here: 16 is the plain text, 17 the text box and 19
    // the freeform. Insert new types at the end, or adjust those indices.
    const ovkShapeType types[] = {
        ovkRectangle,     ovkRoundRectangle, ovkEllipse,   ovkDiamond,      ovkIsoscelesTriangle,
        ovkRightTriangle, ovkParallelogram,  ovkTrapezoid, ovkHexagon,      ovkOctagon,
        ovkPlusSign,      ovkStar,           ovkArc,       ovkLine,         ovkPentagon,
        ovkLeftArrow,     ovkPlainText,      ovkTextBox,   ovkDimensionBar, ovkFreeform,
    };
    // Each shape takes the effects of its row, the rows repeating.
    const std::vector<std::vector<Effect>> effects = {
        {{Prop::FillType, ovkSolidColor}, {Prop::FillColor, kRed}, {Prop::Name, "first"}},
        {{Prop::FillType, ovkPattern}, {Prop::Pattern, 5}, {Prop::FillBackColor, kBlue}, {Prop::LineDash, ovkDot}},
        {{Prop::FillType, ovkTexture}, {Prop::Texture, 0}, {Prop::LineWidth, 60}, {Prop::LineStyle, 2}},
        {{Prop::FillType, ovkPicture}, {Prop::FillPicture, TPictureValue(QuartersDib(6, 4))}, {Prop::Rotation, 30}},
        {{Prop::FillType, ovkPicture}, {Prop::FillPicture, TPictureValue(HalfRedMetafile())}, {Prop::FlipH, 1}},
        {{Prop::FillType, ovkShade}, {Prop::GradientAngle, 45}, {Prop::FillBackColor, kGreen}, {Prop::FlipV, 1}},
        {{Prop::HasShadow, 1}, {Prop::ShadowType, ovkDoubleOffShadow}, {Prop::ShadowOffsetX, 90}},
        {{Prop::HasShadow, 1}, {Prop::ShadowType, ovkEmboss}, {Prop::ShadowHasLens, 1}, {Prop::ShadowLensPercent, 40}},
        {{Prop::HasLens, 1}, {Prop::LensType, ovkTransparency}, {Prop::LensPercent, 50}},
        {{Prop::HasLens, 1}, {Prop::LensType, ovkCustomPalette}, {Prop::LensColor, kBlue}, {Prop::LensExtra, 3}},
        {{Prop::HasLens, 1}, {Prop::LensType, ovkInvert}, {Prop::Filled, 0}},
        {{Prop::LineDash, ovkCustomDash}, {Prop::DashPattern, "3 1 1 1"}, {Prop::LineColor, kGreen}},
        {{Prop::StartArrow, 1}, {Prop::EndArrow, 3}, {Prop::StartArrowWidth, 2}, {Prop::EndArrowLength, 2}},
        {{Prop::IsTextOutline, 1}, {Prop::OutlineText, "around the edge"}, {Prop::OutlineColor, kRed}},
        {{Prop::IsHyperlink, 1}, {Prop::HyperlinkAddress, "page.html"}, {Prop::HyperlinkAlt, "a page"}},
        {{Prop::DataString, "the host's"}, {Prop::DataInt, 17}, {Prop::LockRotation, 1}},
        {{Prop::Hidden, 1}},
        {{Prop::HasLens, 1}, {Prop::LensType, ovkHeatmapPalette}, {Prop::HasShadow, 1}, {Prop::LineDash, ovkDashDot}},
    };

    TShapeIDList keys;
    for (std::size_t index = 0; index < std::size(types); ++index) {
        // Five shapes to a row, 1500 apart, each 1200 by 900, so none overlap. Index 7 is column 2
        // of row 1, with its corner at (3600, 2100).
        const Point corner{600 + 1500 * static_cast<int>(index % 5), 600 + 1500 * static_cast<int>(index / 5)};
        const int key = view.AddShape(Rect(corner, Size{1200, 900}), types[index]);
        keys.push_back(key);
        for (const Effect& effect : effects[index % effects.size()])
            doc.SetShapeProp({key}, effect.Code, effect.Value);
    }
    doc.SetShapeProp({keys[16]}, Prop::PlainText, "Plain text");
    doc.SetShapeProp({keys[17]}, Prop::RTFText,
                     R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Rich \b bold\b0 text\par})");
    doc.SetShapeProp({keys[0]}, Prop::PlainText, "In a box");
    doc.SetShapeProp({keys[19]}, Prop::PolygonType, ovkCurvePoly);
    // The last vertex repeats the first, which closes the outline.
    doc.SetShapeProp({keys[19]}, Prop::Vertices,
                     TPointList{{0, 0}, {kWhole, kWhole / 4}, {kWhole / 2, kWhole}, {0, kWhole / 2}, {0, 0}});

    // A second freeform whose last vertex differs from its first, so the line has ends for an
    // arrow. At 7000 it lies below the grid, whose last row ends at 6000.
    const int open = view.AddShape(Rect(Point{600, 7000}, Size{2000, 900}), ovkFreeform);
    doc.SetShapeProp({open}, Prop::Vertices, TPointList{{0, 0}, {kWhole / 3, kWhole}, {kWhole, 0}});
    doc.SetShapeProp({open}, Prop::EndArrow, 2);

    doc.LinkShapes(keys[0], keys[1]);
    doc.LinkShapes(keys[2], keys[7]);
    // The grouped shapes are none of those linked above, so the connectors join shapes outside the
    // group.
    view.Group({keys[3], keys[4], keys[5]});

    doc.HorizontalGuidelines.Insert(1000);
    doc.VerticalGuidelines.Insert(2000);
    doc.HyperlinkBase = "base/";
    // Callers begin with nothing selected, whatever the calls above left selected.
    doc.Selection.Clear();
}

Bytes SavedDrawing(TDrawDocument& doc)
{
    return WriteDocumentFile(doc);
}

// Works from the numbers that the document holds now, so the saving must be made from the same
// state, as it is here.
Bytes ComparableSaving(TDrawDocument& doc)
{
    Bytes drawing = WriteDocumentFile(doc);
    std::size_t from = 0;
    ForgetRenumbered(drawing, from, doc.Shapes);
    return drawing;
}

// Takes its own copy of the bytes, so the caller's saving keeps its numbers.
Bytes Comparable(Bytes drawing)
{
    // Moves one byte at a time, so records need no alignment. A version at 100 has bytes 120 to
    // 127 blanked. The bound keeps those eight bytes inside the drawing, and one shorter than 28
    // bytes comes back unchanged.
    for (std::size_t at = 0; at + kInstanceIdInRecord + kRenumbered <= drawing.size(); ++at) {
        if (std::ranges::find(kRecordVersions, *ValueAt<int>(drawing, at)) != std::end(kRecordVersions))
            std::fill_n(drawing.begin() + static_cast<std::ptrdiff_t>(at + kInstanceIdInRecord), kRenumbered, 0);
    }
    return drawing;
}

testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected)
{
    const auto [left, right] = std::ranges::mismatch(actual, expected);
    // Both must be at their end. If one saving is merely the beginning of the other, just one
    // iterator is, and the lengths differ.
    if (left == actual.end() && right == expected.end())
        return testing::AssertionSuccess();
    const auto offset = left - actual.begin();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << actual.size() << " bytes in place of " << expected.size() << ", first apart at " << offset << ":";
    // Prints up to 16 pairs as actual/expected, with -1 past an end: 10 bytes against 12 equal so
    // far begin with "-1/" at offset 10.
    for (auto at = offset; at < offset + 16; ++at) {
        failure << " " << (at < std::ssize(actual) ? static_cast<int>(actual[at]) : -1) << "/"
                << (at < std::ssize(expected) ? static_cast<int>(expected[at]) : -1);
    }
    return failure;
}

// Exports a single red box and reads the file back, so the bytes are a bitmap of the control's own
// making.
Bytes SmallBmpFile()
{
    DocumentInWindow view;
    const int box = view.AddShape({0, 0, 100, 70});
    view.Doc.SetShapeProp({box}, Prop::FillColor, kRed);
    if (!view.Doc.SaveAs("small.bmp", FileType::Bmp))
        throw std::runtime_error("The drawing cannot be exported.");
    return ReadFileBytes("small.bmp");
}

std::string LabelFileWithTranslations(TDrawDocument& doc)
{
    if (!doc.WriteLabelsTemplate("template.txt"))
        throw std::runtime_error("The labels' template cannot be written.");
    // Each line ends in ">> "; the translation doubles the label's first letter.
    const std::string text(AsText(ReadFileBytes("template.txt")));
    std::string translated;
    // A last line without a newline ends at the text's size, because min turns npos into that. The
    // start then passes the size and the loop ends.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        // Lines without a quoted label are copied as they are.
        if (const std::size_t quote = line.find('"'); quote != std::string::npos && quote + 1 < line.size()) {
            // The last mark is the one to cut at, since a label may itself contain ">>". The line
            // "Name" >> becomes "Name" >> "NName", and the carriage return cut off with the tail
            // is put back.
            const std::size_t mark = line.rfind(">>");
            if (mark != std::string::npos)
                line = line.substr(0, mark) + ">> \"" + line[quote + 1] +
                       line.substr(quote + 1, line.find('"', quote + 1) - quote - 1) + "\"\r";
        }
        translated += line + "\n";
        start = end + 1;
    }
    return translated;
}

} // namespace ovk::test
