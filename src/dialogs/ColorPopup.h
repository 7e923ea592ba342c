#pragma once

#include "dialogs/NamedColors.h"
#include "dialogs/PaintedWindow.h"

#include <array>

namespace ovk {

// What the popup sends its owner, with the colour and its own window.
enum ColorPopupMessage : UINT {
    kMsgColorSelected = WM_USER + 1001,
    kMsgColorAccepted = WM_USER + 1004,
    kMsgColorCancelled = WM_USER + 1005,
};

// A grid of colours between two optional buttons: one above for the automatic colour, one below for the system's
// colour dialog. It holds the mouse while it is open, and can be opened again and again.
class TColorPopup final : public TPaintedWindow {
public:
    // At a point of the screen. An empty text leaves its button out.
    bool Create(Point at, COLORREF initial, HWND owner, std::string defaultText, std::string customText);

private:
    // A cell or a button.
    struct Item {
        Rect Bounds;
        COLORREF Color;
        std::string Text{}; // empty for a cell
    };

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const Rect& client) override;
    void PaintCell(HDC dc, const Item& cell, bool selected) const;
    void PaintButton(HDC dc, const Item& button, bool selected) const;

    Size LayOut(std::string defaultText, std::string customText);
    void CreateToolTips();

    bool IsCell(int index) const;
    bool IsCustomButton(int index) const;
    int FindInitialItem() const;
    int Neighbour(int step) const;
    void Select(int index);
    void SelectAt(Point point);
    void OnKeyDown(WPARAM key);
    void Finish(ColorPopupMessage outcome);
    void Notify(ColorPopupMessage message, COLORREF color) const;

    HWND owner_ = nullptr;
    COLORREF initial_ = kAutomaticColor;
    Font font_;
    std::vector<Item> items_; // in the order in which the arrow keys visit them
    int firstCell_ = 0;
    int selection_ = 0; // kNone for none
    bool finished_ = false;
    std::array<COLORREF, 16> customColors_{};
};

} // namespace ovk
