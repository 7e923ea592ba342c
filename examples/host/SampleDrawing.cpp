// Coordinates are points on an A4 page that lies on its side, 842 by 595.

#include "SampleDrawing.h"

#include "Constants.h"

#include <climits>
#include <cstdlib>

namespace example {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNavy = RGB(24, 52, 92);
constexpr COLORREF kTeal = RGB(26, 148, 156);
constexpr COLORREF kSky = RGB(200, 224, 246);
constexpr COLORREF kMint = RGB(190, 232, 208);
constexpr COLORREF kAmber = RGB(255, 208, 112);
constexpr COLORREF kCoral = RGB(222, 88, 72);
constexpr COLORREF kShadow = RGB(206, 211, 219);

// GetPortPosition answers in twips, while the boxes here are in points.
constexpr int kTwipsPerPoint = 20;

// A step of the flow chart.
struct Step {
    Object Shape;
    RECT Box;

    // Midpoints of the box's sides: {60, 122, 220, 170} has its left at (60, 146) and its bottom
    // at (140, 170).
    POINT Left() const { return {Box.left, (Box.top + Box.bottom) / 2}; }
    POINT Right() const { return {Box.right, Left().y}; }
    POINT Top() const { return {(Box.left + Box.right) / 2, Box.top}; }
    POINT Bottom() const { return {Top().x, Box.bottom}; }
};

// Gives the shape a thin navy outline; callers that want another change it on the object returned.
Object Add(const Object& shapes, ovkShapeType type, const RECT& box)
{
    Object shape = shapes.Call("Add", {type, box.left, box.top, box.right, box.bottom});
    shape["Line"].Set("Color", kNavy).Set("Width", 1);
    return shape;
}

void Shade(const Object& shape, COLORREF from, COLORREF to, int angle)
{
    shape["Fill"].Set("Type", ovkShade).Set("BackColor", from).Set("Color", to).Set("GradientAngle", angle);
}

void CastShadow(const Object& shape)
{
    shape["Shadow"].Set("Color", kShadow).Set("OffsetX", 4).Set("OffsetY", 4);
}

Object AddLabel(const Object& shapes, const char* text, POINT at, int size, COLORREF color)
{
    Object label = shapes.Call("AddText", {text, at.x, at.y});
    label["Text"]["Font"].Set("Name", "Arial").Set("Size", size);
    label["Fill"].Set("Color", color);
    return label;
}

// The body goes in as RTF, so braces and backslashes in it act as markup. It must not begin with a
// digit, which would run into \cf1; both callers begin with a control word. Colour 1 repeats
// kNavy, so the two have to change together.
std::string RichText(const std::string& body)
{
    return R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1 Times New Roman;}}{\colortbl;\red24\green52\blue92;}\f0\cf1)" +
           body + R"(\par})";
}

Step AddStep(const Object& shapes, const std::string& name, ovkShapeType type, const RECT& box, COLORREF color)
{
    // Text starts at the top of a frame, which reaches the edge in the rectangles only.
    const bool isRectangle = type == ovkRectangle || type == ovkRoundRectangle;
    const Object shape = Add(shapes, type, box);
    shape.Set("Name", name);
    // \sb is in twips and \fs in half points: 220 leaves 11 points above the text, 100 leaves 5,
    // and 30 makes the letters 15 points high.
    shape["Text"].Set("RTFText", RichText((isRectangle ? R"(\qc\sb220\fs30 )" : R"(\qc\sb100\fs30 )") + name));
    Shade(shape, kWhite, color, 0);
    CastShadow(shape);
    return {shape, box};
}

// Each kind of shape numbers its ports in its own way, so they are looked up by where they are.
long PortNear(const Object& shape, POINT point)
{
    // Ports count from 1, which is also the answer for a shape without ports. Distance is the sum
    // of the horizontal and vertical gaps in whole points: a port at twips (2800, 3400) is at
    // (140, 170), so 0 from the bottom of the first step. The loop runs down and keeps the first
    // of equals, so a tie goes to the higher number.
    long nearest = 1;
    long least = LONG_MAX;
    for (long port = shape.Get("PortCount").Number(); port >= 1; --port) {
        POINT twips{};
        shape.Call("GetPortPosition", {port, &twips.x, &twips.y});
        const long distance =
            std::abs(twips.x / kTwipsPerPoint - point.x) + std::abs(twips.y / kTwipsPerPoint - point.y);
        if (distance < least) {
            least = distance;
            nearest = port;
        }
    }
    return nearest;
}

// Start and end are places on the outlines, not port numbers; PortNear turns them into ports. The
// link is returned so that a caller can restyle it.
Object Connect(const Object& shapes, const Step& from, POINT start, const Step& to, POINT end)
{
    Object link = shapes.Call("AddConnection", {from.Shape.Get("ID"), to.Shape.Get("ID")});
    const Object ends = link["Connection"];
    ends.Call("SourceConnect", {from.Shape.Get("ID"), PortNear(from.Shape, start)});
    ends.Call("DestinationConnect", {to.Shape.Get("ID"), PortNear(to.Shape, end)});
    ends.Set("Routing", ovkManhattanLink);
    link["Line"].Set("Color", kNavy).Set("Width", 2);
    link["Arrows"].Set("EndType", ovkStealthArrow);
    return link;
}

void DrawHeading(const Object& shapes)
{
    const Object band = Add(shapes, ovkRectangle, {24, 24, 818, 96});
    band.Set("HasLine", false);
    Shade(band, kNavy, kTeal, 90);
    AddLabel(shapes, "From sketch to table", {44, 38}, 32, kWhite);
    AddLabel(shapes, "Everything on this page was made through automation", {470, 64}, 13, kWhite);
}

// The steps come first, because a connection needs their IDs and ports. The boxes of the left
// column share the centre x = 140, and the diamond and Revise the centre y = 346, so the links
// between them can run straight.
void DrawFlowChart(const Object& shapes)
{
    const Step order = AddStep(shapes, "Take the order", ovkRoundRectangle, {60, 122, 220, 170}, kMint);
    const Step draw = AddStep(shapes, "Draw the plan", ovkRectangle, {60, 210, 220, 258}, kSky);
    const Step check = AddStep(shapes, "Approved?", ovkDiamond, {44, 308, 236, 384}, kAmber);
    const Step revise = AddStep(shapes, "Revise", ovkRectangle, {284, 322, 394, 370}, kSky);
    const Step build = AddStep(shapes, "Build it", ovkHexagon, {60, 436, 220, 484}, kSky);
    const Step deliver = AddStep(shapes, "Deliver", ovkEllipse, {274, 510, 404, 562}, kMint);

    Connect(shapes, order, order.Bottom(), draw, draw.Top());
    Connect(shapes, draw, draw.Bottom(), check, check.Top());
    Connect(shapes, check, check.Bottom(), build, build.Top());
    Connect(shapes, check, check.Right(), revise, revise.Left());
    Connect(shapes, build, build.Bottom(), deliver, deliver.Left());
    Connect(shapes, revise, revise.Top(), draw, draw.Right())["Line"].Set("Color", kCoral).Set("DashStyle", ovkDash);
    AddLabel(shapes, "yes", {150, 402}, 13, kTeal);
    AddLabel(shapes, "no", {240, 326}, 13, kCoral);
}

void AddDimension(const Object& shapes, const char* text, const RECT& box)
{
    const Object bar = Add(shapes, ovkDimensionBar, box);
    bar["Text"].Set("Plain", text)["Font"].Set("Size", 13);
    // A new text has shrunk the bar to its own size.
    bar.Call("SetPos", {box.left, box.top, box.right, box.bottom});
}

// The shapes are added from the bottom up: the table top, its inlay, the star, and last the lens,
// which lies across the table's lower edge.
void DrawTable(const Object& shapes)
{
    const Object top = Add(shapes, ovkRoundRectangle, {460, 156, 770, 336});
    top["Fill"].Set("Texture", ovkTextureOak);
    CastShadow(top);
    Add(shapes, ovkOctagon, {555, 186, 675, 306})["Fill"].Set("Texture", ovkTextureGreenMarble);
    const Object star = Add(shapes, ovkStar, {575, 203, 655, 281});
    Shade(star, kAmber, kCoral, 0);
    // Both bars are to one scale, 5 mm to the point: 310 points for 1550 mm and 180 for 900 mm.
    AddDimension(shapes, "1550 mm", {460, 124, 770, 148});
    AddDimension(shapes, "900 mm", {786, 156, 810, 336});

    const Object lens = Add(shapes, ovkEllipse, {640, 246, 756, 362});
    lens.Set("Name", "Lens").Set("HasLens", true);
    lens["Lens"].Set("Type", ovkBrighten).Set("Percent", 45);
    lens["Line"].Set("Width", 3);
}

void DrawSwatches(const Object& shapes)
{
    // The lambda keeps its own left, so each call moves one swatch on: 74 points of width and a
    // gap of 18 put them at 460, 552, 644 and 736. It returns the Fill for the caller to set.
    auto swatch = [&shapes, left = 460L](const char* name) mutable {
        const Object shape = Add(shapes, ovkRoundRectangle, {left, 384, left + 74, 432});
        AddLabel(shapes, name, {left + 4, 438}, 12, kNavy);
        left += 92;
        return shape["Fill"];
    };
    swatch("Walnut").Set("Texture", ovkTextureWalnut);
    swatch("Marble").Set("Texture", ovkTextureGreenMarble);
    swatch("Tartan").Set("Texture", ovkTextureTartan);
    swatch("Scales").Set("Pattern", ovkPatternScales).Set("Color", kTeal).Set("BackColor", kWhite);
}

void DrawNote(const Object& shapes)
{
    const Object note = Add(shapes, ovkTextBox, {460, 478, 810, 562});
    note["Fill"].Set("Texture", ovkTextureParchment);
    // Here \f1 picks the serif font, at 17 points, and \li100 indents by 5. The inner braces
    // confine bold and italics to their words.
    note["Text"].Set("RTFText",
                     RichText(R"(\f1\fs34\li100\sb100 {\b Try it.} Drag a step, and its {\i connectors} follow. )"
                              R"(Move the {\i lens} across the table. Double-click this note to edit it.)"));
    CastShadow(note);
}

} // namespace

void DrawSample(const Object& control)
{
    // The caller's units are read before points replace them, and put back at the end. Points must
    // be set before the first shape, for the boxes are given in them. Rendering stays off until
    // the page is complete.
    const Value units = control.Get("MeasurementUnits");
    control.Set("EnableRendering", false).Set("MeasurementUnits", ovkUnitsPoint).Set("Landscape", true);

    const Object shapes = control["ActivePage"]["Shapes"];
    DrawHeading(shapes);
    DrawFlowChart(shapes);
    DrawTable(shapes);
    DrawSwatches(shapes);
    DrawNote(shapes);

    control.Set("MeasurementUnits", units).Set("EnableRendering", true);
}

} // namespace example
