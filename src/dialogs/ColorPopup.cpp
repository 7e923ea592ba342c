/*
 * Shows a popup grid of the named colours, with an optional automatic button above it and an
 * optional custom button below. LayOut puts them into items_ in that order, so an index relative
 * to firstCell_ tells what an item is, for painting, keys and the final choice alike. Mouse and
 * keyboard move selection_, and each change is sent to the owner. Finish then sends one closing
 * message, accepted or cancelled, and destroys the window.
 */
#include "dialogs/ColorPopup.h"

#include "model/Basics.h"
#include "platform/Resources.h"

#include <commctrl.h>
#include <commdlg.h>

namespace ovk {
namespace {

constexpr int kCellCount = std::ssize(kNamedColors);
constexpr int kColorColumns = 8;
// Rounds up, so that a partly filled last row counts: 40 colours would take 5 rows, 41 would take
// 6.
constexpr int kColorRows = (kCellCount + kColorColumns - 1) / kColorColumns;
constexpr int kCellSize = 18;
constexpr int kSmallestSwatch = 5;

int Margin()
{
    return GetSystemMetrics(SM_CXEDGE);
}

Font MessageFont()
{
    NONCLIENTMETRICSA metrics{sizeof metrics};
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return Font(CreateFontIndirectA(&metrics.lfMessageFont));
}

Size MeasureButton(HFONT font, const std::string& text)
{
    // The popup has no window yet while it is being laid out, so the text is measured on a device
    // context that needs none.
    const WindowDC dc;
    const Selected selected(dc, font);
    Size size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // With a margin of 2, a text of 60 by 13 gives a button of 64 by 23.
    return {size.cx + 2 * Margin(), size.cy + 4 * Margin() + 2};
}

// On the owner's monitor, and above the owner when there is no room below.
Rect KeepOnScreen(Point at, Size size, HWND owner)
{
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const Rect screen = monitor.rcMonitor;
    // On a monitor from 0 to 1920, a popup 150 wide asked for at 1850 moves to 1770. The left
    // limit is applied last, so a popup wider than the monitor still shows its left edge.
    at.x = std::max(screen.left, std::min(at.x, screen.right - size.cx));
    if (at.y + size.cy > screen.bottom) {
        Rect ownerBounds;
        GetWindowRect(owner, &ownerBounds);
        at.y = ownerBounds.top - size.cy;
    }
    return {at, size};
}

// For displays that have a palette.
Palette MakeCellPalette()
{
    // Laid out like LOGPALETTE, which declares room for one entry only. The cast below relies on
    // the order and types of these members.
    struct {
        WORD Version = 0x300;
        WORD Count = kCellCount;
        PALETTEENTRY Entries[kCellCount]{};
    } description;
    std::ranges::transform(kNamedColors, description.Entries, [](const TNamedColor& cell) {
        return PALETTEENTRY{GetRValue(cell.Color), GetGValue(cell.Color), GetBValue(cell.Color), 0};
    });
    return Palette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&description)));
}

COLORREF ChooseCustomColor(HWND owner, COLORREF initial, COLORREF* customColors)
{
    CHOOSECOLORA choice{sizeof choice};
    // The dialog disables its owner while it is open, so it gets the top-level window, not just
    // the control.
    choice.hwndOwner = GetAncestor(owner, GA_ROOT);
    // CC_RGBINIT needs a real colour to start from, which the automatic one is not.
    choice.rgbResult = initial == kAutomaticColor ? kBlack : initial;
    choice.lpCustColors = customColors;
    choice.Flags = CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT;
    // Cancelling the dialog yields the initial colour, automatic included.
    return ChooseColorA(&choice) ? choice.rgbResult : initial;
}

} // namespace

bool TColorPopup::Create(Point at, COLORREF initial, HWND owner, std::string defaultText, std::string customText)
{
    // Set before Destroy, so that messages caused by closing the old window cannot make Finish
    // report a cancellation.
    finished_ = true;
    Destroy(); // one that lost the focus is still open
    owner_ = owner;
    initial_ = initial;
    font_ = MessageFont();
    const Size size = LayOut(std::move(defaultText), std::move(customText));
    // Searches items_, so it has to follow LayOut.
    selection_ = FindInitialItem();
    if (!Window::Create({.Parent = owner,
                         .Style = WS_POPUP | WS_VISIBLE,
                         .Bounds = KeepOnScreen(at, size, owner),
                         .ClassStyle = CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW}))
        return false;
    // Cleared only once the window exists; until then, and after a failed creation, Finish does
    // nothing.
    finished_ = false;
    CreateToolTips();
    // With the capture, a release of the button outside the popup arrives here too and cancels it.
    SetCapture(Handle());
    return true;
}

Size TColorPopup::LayOut(std::string defaultText, std::string customText)
{
    const int margin = Margin();
    // The swatch loses a margin and one pixel on each side when painted. With a margin of 2 the
    // minimum is 11 and the 18 of kCellSize wins; with a margin of 6 it is 19, and the box grows.
    const int box = std::max(kCellSize, kSmallestSwatch + 2 * margin + 2);
    const Size upper = MeasureButton(font_, defaultText);
    const Size lower = MeasureButton(font_, customText);
    // Both buttons get one size, at least as wide as the grid and wide enough for the longer text.
    const Size button{std::max<int>({kColorColumns * box, upper.cx, lower.cx}), std::max(upper.cy, lower.cy)};

    items_.clear();
    int y = margin;
    if (!defaultText.empty()) {
        items_.push_back({Rect({margin, y}, button), kAutomaticColor, std::move(defaultText)});
        y += button.cy + margin;
    }
    // 1 with the automatic button, 0 without it.
    firstCell_ = static_cast<int>(items_.size());
    for (int i = 0; i < kCellCount; ++i) {
        // Cell 10 falls in column 2 of row 1; with boxes of 18 that is 36 right of the margin and
        // 18 below the top of the grid.
        const Point corner{margin + i % kColorColumns * box, y + i / kColorColumns * box};
        items_.push_back({Rect(corner, Size{box, box}), kNamedColors[i].Color});
    }
    y += kColorRows * box + margin;
    if (!customText.empty()) {
        items_.push_back({Rect({margin, y}, button), initial_, std::move(customText)});
        y += button.cy + margin;
    }
    return {button.cx + 2 * margin, y};
}

void TColorPopup::CreateToolTips()
{
    // The popup owns this window, which therefore goes with it.
    const HWND tips = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP, 0, 0, 0, 0, Handle(), nullptr,
                                      ModuleInstance(), nullptr);
    for (int i = 0; i < kCellCount; ++i) {
        // With TTF_SUBCLASS the tooltip watches the popup's mouse messages itself, so
        // HandleMessage does not have to relay them.
        TTTOOLINFOA tool{static_cast<UINT>(TTTOOLINFOA_V1_SIZE), TTF_SUBCLASS, Handle(), static_cast<UINT_PTR>(i)};
        tool.rect = items_[firstCell_ + i].Bounds;
        tool.lpszText = const_cast<char*>(kNamedColors[i].Name);
        SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

LRESULT TColorPopup::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const Point point = PointFromLParam(lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        SelectAt(point);
        return 0;
    case WM_LBUTTONUP:
        // The item under the release counts, even if no move came before it. A release on a margin
        // inside the popup accepts what was selected last.
        SelectAt(point);
        Finish(ClientRectOf(Handle()).Contains(point) ? kMsgColorAccepted : kMsgColorCancelled);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(wParam);
        return 0;
    case WM_ACTIVATEAPP:
        if (!wParam)
            Finish(kMsgColorCancelled);
        return 0;
    // Losing the focus gives up the mouse but does not close the popup.
    case WM_KILLFOCUS:
        if (GetCapture() == Handle())
            ReleaseCapture();
        return 0;
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        Invalidate();
        return 0;
    default:
        return TPaintedWindow::HandleMessage(message, wParam, lParam);
    }
}

void TColorPopup::Paint(HDC dc, const Rect& client)
{
    // Declared before the saved state, so it is destroyed after the device context is restored; a
    // palette must not be deleted while it is selected.
    const Palette palette = GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE ? MakeCellPalette() : Palette();
    const SavedDC saved(dc);
    if (palette) {
        SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    for (int i = 0; i < std::ssize(items_); ++i) {
        if (IsCell(i))
            PaintCell(dc, items_[i], i == selection_);
        else
            PaintButton(dc, items_[i], i == selection_);
    }
    Rect edge = client;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
}

void TColorPopup::PaintCell(HDC dc, const Item& cell, bool selected) const
{
    Rect bounds = cell.Bounds;
    if (selected)
        DrawEdge(dc, &bounds, EDGE_SUNKEN, BF_RECT);
    const Rect swatch = bounds.Inflated(-Margin() - 1, -Margin() - 1);
    // PALETTERGB adds only the flag in the high byte, which makes GDI match the colour against the
    // palette realized in Paint.
    FillRect(dc, &swatch, Brush::Solid(PALETTERGB(0, 0, 0) | cell.Color));
    DrawFrame(dc, swatch, GetSysColor(COLOR_BTNSHADOW));
}

void TColorPopup::PaintButton(HDC dc, const Item& button, bool selected) const
{
    // The etched line takes the side that faces the grid.
    Rect face = button.Bounds;
    // BF_ADJUST takes the line off the face, so the selection drawn next does not cover it.
    DrawEdge(dc, &face, EDGE_ETCHED, (face.top < items_[firstCell_].Bounds.top ? BF_BOTTOM : BF_TOP) | BF_ADJUST);
    face = face.Inflated(-1, -1);
    if (selected) {
        FillSolidRect(dc, face, GetSysColor(COLOR_3DLIGHT));
        DrawEdge(dc, &face, EDGE_SUNKEN, BF_RECT);
    }
    DrawCenteredText(dc, face, button.Text, font_);
}

bool TColorPopup::IsCell(int index) const
{
    return index >= firstCell_ && index < firstCell_ + kCellCount;
}

bool TColorPopup::IsCustomButton(int index) const
{
    // Without a custom button no item has this index.
    return index == firstCell_ + kCellCount;
}

// The custom button comes last and has the initial colour, so it takes every colour that no other item has.
int TColorPopup::FindInitialItem() const
{
    const auto item = std::ranges::find(items_, initial_, &Item::Color);
    const int index = static_cast<int>(item - items_.begin());
    // Without an automatic button, the custom one would be the first item to carry the automatic
    // colour; nothing is selected then.
    return item == items_.end() || (initial_ == kAutomaticColor && IsCustomButton(index)) ? kNone : index;
}

// A step that would leave the grid goes to whatever comes before or after it, round and round.
int TColorPopup::Neighbour(int step) const
{
    const int lastCell = firstCell_ + kCellCount - 1;
    // With nothing selected, forward keys start at the first cell and backward keys at the last.
    if (selection_ == kNone)
        return step > 0 ? firstCell_ : lastCell;
    if (IsCell(selection_) && IsCell(selection_ + step))
        return selection_ + step;
    const int count = static_cast<int>(items_.size());
    // Say the automatic button is 0, the cells are 1 to 40 and the custom button is 41. Down from
    // cell 38 would reach 46, so it goes to 41; the next Down wraps to 0, and one more enters the
    // grid at 1.
    if (step > 0)
        return ((IsCell(selection_) ? lastCell : selection_) + 1) % count;
    // Adding the count first keeps the remainder from going negative: Left from item 0 of 42 gives
    // 41.
    return ((IsCell(selection_) ? firstCell_ : selection_) + count - 1) % count;
}

void TColorPopup::Select(int index)
{
    // Moves within the same item end here, without a repaint or a message to the owner.
    if (std::exchange(selection_, index) == index)
        return;
    Invalidate();
    Notify(kMsgColorSelected, items_[index].Color);
}

void TColorPopup::SelectAt(Point point)
{
    const auto item = std::ranges::find_if(items_, [&](const Item& each) { return each.Bounds.Contains(point); });
    // A point between the items leaves the selection as it is.
    if (item != items_.end())
        Select(static_cast<int>(item - items_.begin()));
}

void TColorPopup::OnKeyDown(WPARAM key)
{
    switch (key) {
    case VK_RIGHT:
        return Select(Neighbour(1));
    case VK_LEFT:
        return Select(Neighbour(-1));
    case VK_DOWN:
        return Select(Neighbour(kColorColumns));
    case VK_UP:
        return Select(Neighbour(-kColorColumns));
    case VK_RETURN:
    case VK_SPACE:
        return Finish(kMsgColorAccepted);
    case VK_ESCAPE:
        return Finish(kMsgColorCancelled);
    default:
        return;
    }
}

void TColorPopup::Finish(ColorPopupMessage outcome)
{
    // Closing costs the activation, which would cancel once more.
    if (std::exchange(finished_, true))
        return;
    // The mouse is let go and the popup hidden before the colour dialog may open, since that needs
    // both the mouse and the view.
    ReleaseCapture();
    ShowWindow(Handle(), SW_HIDE);
    COLORREF color = initial_;
    // Accepting with nothing selected reports the initial colour.
    if (outcome == kMsgColorAccepted && selection_ != kNone) {
        color = IsCustomButton(selection_) ? ChooseCustomColor(owner_, initial_, customColors_.data())
                                           : items_[selection_].Color;
    }
    // The message carries the popup's handle and is sent synchronously, so the handle is still
    // valid while the owner deals with it.
    Notify(outcome, color);
    Destroy();
}

void TColorPopup::Notify(ColorPopupMessage message, COLORREF color) const
{
    SendMessageA(owner_, message, color, reinterpret_cast<LPARAM>(Handle()));
}

} // namespace ovk
