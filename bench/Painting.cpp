#include "Painting.h"

#include "Sheet.h"
#include "model/Enums.h"

#include <richedit.h>
#include <string>
#include <string_view>

namespace ovk::bench {
namespace {

// Small figures, so that filling pixels does not drown what the control adds to each.
constexpr Grid kRectangleGrid{40, {17, 28}, {14, 24}};
constexpr Grid kTextGrid{6, {118, 42}, {114, 38}};
constexpr int kTextBoxes = 100;

// The least that GDI needs for a filled rectangle with a one-pixel black outline: the stock pen, the device
// context's own brush in the shape's colour, and one Rectangle call, whose outline lies inside the right and bottom
// edges that it is given.
void DrawBareRectangles(HDC dc, const std::vector<Rect>& rects)
{
    const SavedDC saved(dc);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(DC_BRUSH));
    int index = 0;
    for (const Rect& rect : rects) {
        SetDCBrushColor(dc, ColorOf(index++));
        Rectangle(dc, rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    }
}

// Around the shapes, an offscreen bitmap is cleared and then copied to the window, whose device context a repaint
// has to get as the control does. Making the bitmap is not counted.
Seconds TimeBareRepaint(const Sheet& sheet, const std::vector<Rect>& rects)
{
    sheet.BlackOut();
    const Offscreen buffer(Sheet::kSize);
    return Time([&] {
        FillSolidRect(buffer, {Point{}, Sheet::kSize}, kWhite);
        DrawBareRectangles(buffer, rects);
        const WindowDC window(sheet.Canvas());
        BitBlt(window, 0, 0, Sheet::kSize.cx, Sheet::kSize.cy, buffer, 0, 0, SRCCOPY);
    });
}

Client AddPageSizedRectangle(const Sheet& sheet)
{
    return sheet.Shapes.Call("Add", ovkRectangle, 0, 0, sheet.Page.Get("Width"), sheet.Page.Get("Height"));
}

Seconds TimeInvertedRedShade(Sheet& sheet, int zoom)
{
    sheet.Control.Set("Zoom", zoom);
    const Seconds time = sheet.TimeRepaint();
    const test::TestCanvas screen = sheet.Screen();
    const COLORREF first = screen.At(10, 10);
    const COLORREF last = screen.At(Sheet::kSize.cx - 10, Sheet::kSize.cy - 10);
    constexpr COLORREF kCyan = RGB(0, 255, 255);
    Expect(first != last && (first & last & kCyan) == kCyan, "a shade of cyan across the window");
    return time;
}

std::string TextOfBox(int index)
{
    return R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs16 Box )" + std::to_string(index) +
           R"( has {\b bold} and {\i slanted} words.})";
}

DWORD CALLBACK ReadText(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* copied)
{
    auto& rest = *reinterpret_cast<std::string_view*>(cookie);
    *copied = static_cast<LONG>(rest.copy(reinterpret_cast<char*>(buffer), size));
    rest.remove_prefix(*copied);
    return 0;
}

// What a first paint asks of the rich edit control for one box, in bare Win32 calls: a hidden control of the
// box's width in a window of its own, the text streamed in, and each character's text, format and place.
void AskRichEditAlone(const std::string& rtf, int width)
{
    const HWND frame =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, width, 32000, nullptr, nullptr, nullptr, nullptr);
    const HWND control = CreateWindowExA(0, "RICHEDIT", "", WS_CHILD | ES_MULTILINE, 0, 0, width, 32000, frame, nullptr,
                                         nullptr, nullptr);
    std::string_view rest = rtf;
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rest), 0, ReadText};
    SendMessageA(control, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
    SendMessageA(control, EM_HIDESELECTION, TRUE, 0);
    for (int index = 0, length = GetWindowTextLengthA(control); index < length; ++index) {
        CHARRANGE range{index, index + 1};
        SendMessageA(control, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        SendMessageA(control, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        char text[8] = "";
        SendMessageA(control, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text));
        CHARFORMATA format{};
        format.cbSize = sizeof format;
        SendMessageA(control, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        POINTL corner{};
        SendMessageA(control, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&corner), index);
        SendMessageA(control, EM_EXLINEFROMCHAR, 0, index);
    }
    DestroyWindow(control);
    DestroyWindow(frame);
}

void AddTextBoxes(const Sheet& sheet)
{
    for (int i = 0; i < kTextBoxes; ++i) {
        const Rect cell = kTextGrid.CellAt(i);
        const Rect twips = test::Twips(cell.left, cell.top, cell.right, cell.bottom);
        sheet.Shapes.Call("AddTextBox", TextOfBox(i), twips.left, twips.top, twips.right, twips.bottom);
    }
}

bool ShowsTextInEveryBox(const test::TestCanvas& screen)
{
    for (int i = 0; i < kTextBoxes; ++i) {
        const Rect inside = kTextGrid.CellAt(i).Inflated(-2, -2);
        if (screen.InkCount(inside) == 0 || screen.Count(kWhite, inside) == 0)
            return false;
    }
    return true;
}

} // namespace

Comparison RectanglesAgainstBareGdi()
{
    Sheet sheet;
    sheet.Control.Set("ShowPaper", false);
    sheet.Control.Set("BackgroundColor", kWhite);
    sheet.Fill(kFewShapes, Mix::Rectangles, kRectangleGrid);
    std::vector<Rect> rects;
    rects.reserve(kFewShapes);
    for (int i = 0; i < kFewShapes; ++i)
        rects.push_back(kRectangleGrid.CellAt(i));

    return BestOfRounds([&] {
        const Seconds ours = sheet.TimeRepaint();
        const test::TestCanvas screen = sheet.Screen();
        const Seconds bare = TimeBareRepaint(sheet, rects);
        Expect(ShowsEveryColor(screen, kRectangleGrid, kFewShapes), "every rectangle on the screen");
        Expect(screen.DifferenceFrom(sheet.Screen()) == 0, "the same pixels from the control and from GDI");
        return Comparison{ours, bare};
    });
}

Comparison MissedHitAgainstRepaint()
{
    constexpr int kHitsPerRepaint = 50;
    Sheet sheet;
    sheet.Fill(kManyShapes, Mix::Rectangles);
    Member getShapeOnPoint("GetShapeOnPoint");
    const auto shapeIn = [&](const Rect& pixels) {
        const Point point = test::Twips(pixels.Center().x, pixels.Center().y);
        return getShapeOnPoint(sheet.Page, point.x, point.y);
    };
    Expect(!shapeIn(kFineGrid.CellAt(0)).IsNothing(), "to hit the lowest shape");

    const auto miss = [&] { return Time([&] { Expect(shapeIn(kFineGrid.Aisle()).IsNothing(), "empty paper"); }); };
    return BestOfRounds([&] {
        const Comparison round{MeanOf(kHitsPerRepaint, miss), sheet.TimeRepaint()};
        Expect(ShowsEveryColor(sheet.Screen(), kFineGrid, kManyShapes), "every rectangle on the screen");
        return round;
    });
}

Comparison ZoomedLensAgainstUnzoomed()
{
    Sheet sheet;
    const Client shade = AddPageSizedRectangle(sheet).Get("Fill");
    shade.Set("Type", ovkShade);
    shade.Set("Color", RGB(255, 0, 0));
    shade.Set("GradientAngle", 30);
    const Client lens = AddPageSizedRectangle(sheet);
    lens.Set("HasLens", true);
    lens.Get("Lens").Set("Type", ovkInvert);

    return BestOfRounds([&] {
        return Comparison{TimeInvertedRedShade(sheet, 1000), TimeInvertedRedShade(sheet, 100)};
    });
}

// After the first round the fonts are loaded, so a first paint is charged with nothing but its own boxes.
Comparison TextRepaintAgainstFirstPaint()
{
    return BestOfRounds([] {
        Sheet sheet;
        AddTextBoxes(sheet);
        const Seconds first = sheet.TimeRepaint();
        const test::TestCanvas screen = sheet.Screen();
        const Seconds again = sheet.TimeRepaint();
        Expect(ShowsTextInEveryBox(screen), "text in every box");
        Expect(screen.DifferenceFrom(sheet.Screen()) == 0, "the same pixels from both paints");
        return Comparison{again, first};
    });
}

Comparison RichEditAloneAgainstFirstPaint()
{
    LoadLibraryA("riched32.dll");
    return BestOfRounds([] {
        Sheet sheet;
        AddTextBoxes(sheet);
        const Seconds first = sheet.TimeRepaint();
        const Seconds alone = Time([] {
            for (int i = 0; i < kTextBoxes; ++i)
                AskRichEditAlone(TextOfBox(i), kTextGrid.Cell.cx);
        });
        return Comparison{alone, first};
    });
}

} // namespace ovk::bench
