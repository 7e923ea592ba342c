#pragma once

#include "dialogs/ColorPopup.h"

namespace ovk {

// An owner-drawn combo box that shows a colour and drops down the colour popup. Its parent gets CBN_SELENDOK or
// CBN_SELENDCANCEL, and must hand WM_DRAWITEM back as OCM_DRAWITEM.
class TColorCombo final : public Window {
public:
    explicit TColorCombo(COLORREF color = kBlack) : color_(color) {}

    // Also while there is no window.
    COLORREF GetColor() const { return color_; }
    void SetColor(COLORREF color);

    // With a text, the popup offers the automatic colour under that name.
    std::string DefaultText;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawItem(const DRAWITEMSTRUCT& item) const;
    void DrawPushedButton() const;
    void OpenPopup();
    void OnPopupClosed(COLORREF color, int notification);

    COLORREF color_;
    TColorPopup popup_;
};

} // namespace ovk
