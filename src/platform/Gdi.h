#pragma once

// Owners for GDI objects and device contexts, and scopes for what is selected into them.
// Declare an object before the scope that selects it, so that it is deselected before it is deleted.

#include "platform/Geometry.h"
#include "platform/UniqueHandle.h"

#include <functional>
#include <vector>

namespace ovk {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

template <class Handle>
using GdiObject = UniqueHandle<Handle, DeleteObject>;

using Bitmap = GdiObject<HBITMAP>;
using Font = GdiObject<HFONT>;
using Palette = GdiObject<HPALETTE>;
using Region = GdiObject<HRGN>;
using EnhMetafile = UniqueHandle<HENHMETAFILE, DeleteEnhMetaFile>;
using OwnedDC = UniqueHandle<HDC, DeleteDC>;

struct Pen : GdiObject<HPEN> {
    using UniqueHandle::UniqueHandle;

    static Pen Styled(int style, int width, COLORREF color) { return Pen(CreatePen(style, width, color)); }
    static Pen Solid(int width, COLORREF color) { return Styled(PS_SOLID, width, color); }
    // Flat caps and mitred joins.
    static Pen Geometric(int width, COLORREF color);
};

struct Brush : GdiObject<HBRUSH> {
    using UniqueHandle::UniqueHandle;

    static Brush Solid(COLORREF color) { return Brush(CreateSolidBrush(color)); }
};

// A memory device context; without a reference it is compatible with the screen.
struct MemoryDC : OwnedDC {
    explicit MemoryDC(HDC reference = nullptr) : OwnedDC(CreateCompatibleDC(reference)) {}
};

// The device context of a window's client area, or of the screen; or of the whole window, its frame too.
class WindowDC {
public:
    enum class Area { Client, Whole };

    explicit WindowDC(HWND window = nullptr, Area area = Area::Client)
        : window_(window), dc_(area == Area::Whole ? GetWindowDC(window) : GetDC(window))
    {
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() { ReleaseDC(window_, dc_); }

    operator HDC() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// The device context of one WM_PAINT.
class PaintDC {
public:
    explicit PaintDC(HWND window) : window_(window) { BeginPaint(window, &paint_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    ~PaintDC() { EndPaint(window_, &paint_); }

    operator HDC() const { return paint_.hdc; }
    Rect UpdateRect() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

// Keeps an object selected until the end of the scope.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected()
    {
        if (previous_)
            SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Puts back the whole state of a device context (colours, modes, clipping, objects) at the end of the scope.
class SavedDC {
public:
    explicit SavedDC(HDC dc) : dc_(dc), saved_(SaveDC(dc) != 0) {}
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;
    ~SavedDC()
    {
        if (saved_)
            RestoreDC(dc_, -1);
    }

private:
    HDC dc_;
    bool saved_;
};

// A memory device context with a bitmap of its own selected.
class Offscreen {
public:
    // In the colour format of `reference`, or of the screen without one.
    explicit Offscreen(Size size, HDC reference = nullptr);
    explicit Offscreen(Bitmap bitmap, HDC reference = nullptr);

    // False when the bitmap could not be made.
    bool IsValid() const { return valid_; }
    operator HDC() const { return dc_; }
    HBITMAP GetBitmap() const { return bitmap_; }

private:
    Bitmap bitmap_;
    MemoryDC dc_; // deleted first, which deselects the bitmap
    bool valid_;
};

// A path as GetPath gives it: one PT_ type for each point.
struct Path {
    std::vector<Point> Points;
    std::vector<BYTE> Types;
};

// The context's closed path; empty when there is none.
Path GetPathPoints(HDC dc);

// Null when the metafile cannot be made. GDI works out its bounds.
EnhMetafile RecordMetafile(HDC reference, const char* description, const std::function<void(HDC)>& draw);

void FillSolidRect(HDC dc, const Rect& rect, COLORREF color);
void DrawSegment(HDC dc, Point from, Point to);

// Horizontal pixels per inch of the screen.
int ScreenDPI();

} // namespace ovk
