#pragma once

#include "render/DrawContext.h"
#include "support/Printers.h"

#include <optional>
#include <span>
#include <string>

namespace ovk::test {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// At 100 % and 96 dpi, the view of a TestCanvas.
constexpr int kTwipsPerPixel = 15;

// Pixels of a TestCanvas as page twips.
constexpr Point Twips(int x, int y)
{
    return {x * kTwipsPerPixel, y * kTwipsPerPixel};
}

constexpr Rect Twips(int left, int top, int right, int bottom)
{
    return {Twips(left, top), Twips(right, bottom)};
}

// A white 32-bit bitmap to draw into and probe. Ink is every pixel that is not white.
class TestCanvas {
public:
    explicit TestCanvas(int width = 100, int height = 100);

    operator HDC() const { return surface_; }
    Rect GetRect() const { return {Point{}, size_}; }

    void Clear(COLORREF color = kWhite);

    // CLR_INVALID outside the bitmap.
    COLORREF At(int x, int y) const;
    bool HasInk(int x, int y) const;
    // These four look at the whole bitmap unless given an area.
    int Count(COLORREF color, std::optional<Rect> area = {}) const;
    int InkCount(std::optional<Rect> area = {}) const;
    // Right and bottom lie one past the ink; all zero without any.
    Rect InkBounds(std::optional<Rect> area = {}) const;
    // The pixels from `left` up to `right` as '#' for ink and '.' for paper.
    std::string Row(int y, int left, int right) const;
    // How many pixels differ from those of a canvas of the same size.
    int DifferenceFrom(const TestCanvas& other, std::optional<Rect> area = {}) const;

    void SaveBmp(const std::string& path) const;

    TDrawContext Context;

private:
    std::span<const std::uint32_t> Pixels() const;
    Rect Within(const std::optional<Rect>& area) const;

    Size size_;
    void* bits_ = nullptr;
    Offscreen surface_;
};

// Has a window and its children paint what changes asked them to, as they do once their thread reads messages again.
// Only then does the screen show a change.
void LetPaint(HWND window);

// What the screen shows of a window's client area at this moment.
TestCanvas Screenshot(HWND window);

} // namespace ovk::test
