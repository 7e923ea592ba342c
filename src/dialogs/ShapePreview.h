#pragma once

#include "dialogs/PaintedWindow.h"
#include "dialogs/ShapeChanges.h"

namespace ovk {

constexpr COLORREF kSampleRed = RGB(255, 0, 0);
constexpr COLORREF kSampleYellow = RGB(255, 255, 0);
constexpr COLORREF kSampleBlue = RGB(0, 0, 255);
constexpr int kSampleShadeAngle = 45;

// Shows how the edited attributes will look, by drawing a real shape that has them.
class TShapePreview final : public TPaintedWindow {
public:
    // Takes over a static control; the sample gets its size.
    void Attach(HWND control);

    // Both in twips. The inner one leaves a sixth free on each side.
    Rect GetArea() const;
    Rect GetInnerArea() const;

    // Applies them to the sample and repaints.
    void Show(const TShapeChanges& changes);

    TShape Sample{0, ovkRectangle, {}};
    std::optional<TShape> Background; // lies under the sample
    bool Framed = true;

private:
    void Paint(HDC dc, const Rect& client) override;
};

} // namespace ovk
