/*
 * Gives tests a drawing surface whose pixels they can count, compare and save. GDI draws into a
 * 32-bit DIB section, and the reading methods look at the same memory through Pixels. Areas pass
 * through Within first, which keeps the pixel loops inside the canvas. Screenshot fills such a
 * canvas from a real window.
 */
#include "support/TestCanvas.h"

#include "platform/File.h"
#include "platform/Window.h"

#include <numeric>
#include <stdexcept>

namespace ovk::test {
namespace {

// The top byte of a pixel is no part of its color and may differ between equal-looking drawings,
// so comparisons leave it out.
constexpr std::uint32_t kColorBits = 0xFFFFFF;
// Gives 0x4D42, which is stored low byte first and so reads "BM" in the file.
constexpr WORD kBmpSignature = 'B' | 'M' << 8;

BITMAPINFO TopDownInfo(Size size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    // A negative height puts the top row first, so the pixel (x, y) lies at y * width + x.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    return info;
}

// The memory behind `bits` belongs to the bitmap and is valid only as long as the bitmap lives.
Bitmap MakeSection(Size size, void*& bits)
{
    const BITMAPINFO info = TopDownInfo(size);
    return Bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

COLORREF ToColor(std::uint32_t pixel)
{
    // A pixel holds red in its third byte and a COLORREF in its lowest, so 0xFF0000 becomes
    // 0x0000FF.
    return RGB(LOBYTE(pixel >> 16), LOBYTE(pixel >> 8), LOBYTE(pixel));
}

void AppendRaw(Bytes& bytes, const void* data, std::size_t size)
{
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

} // namespace

// MakeSection reads size_ and fills bits_ while surface_ is initialised, so both must be declared
// before it.
TestCanvas::TestCanvas(int width, int height) : size_{width, height}, surface_(MakeSection(size_, bits_))
{
    if (!surface_.IsValid())
        throw std::runtime_error("The test canvas could not be made");
    Context.DC = surface_;
    Context.View.DPI = kTwipsPerInch / kTwipsPerPixel;
    Clear();
}

void TestCanvas::Clear(COLORREF color)
{
    // A clip region left by earlier drawing would keep the fill from part of the canvas.
    SelectClipRgn(surface_, nullptr);
    FillSolidRect(surface_, GetRect(), color);
}

COLORREF TestCanvas::At(int x, int y) const
{
    // With a width of 100, (5, 2) is pixel 205. A point outside gives CLR_INVALID, which HasInk
    // takes for no ink.
    return GetRect().Contains({x, y}) ? ToColor(Pixels()[y * size_.cx + x]) : CLR_INVALID;
}

bool TestCanvas::HasInk(int x, int y) const
{
    const COLORREF color = At(x, y);
    return color != kWhite && color != CLR_INVALID;
}

int TestCanvas::Count(COLORREF color, std::optional<Rect> area) const
{
    const Rect rect = Within(area);
    const auto pixels = Pixels();
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (const std::uint32_t pixel : pixels.subspan(y * size_.cx + rect.left, rect.Width()))
            count += ToColor(pixel) == color;
    return count;
}

int TestCanvas::InkCount(std::optional<Rect> area) const
{
    const Rect rect = Within(area);
    // Whatever is not pure white counts as ink, even the faint edge of an antialiased line.
    return rect.Width() * rect.Height() - Count(kWhite, rect);
}

Rect TestCanvas::InkBounds(std::optional<Rect> area) const
{
    const Rect rect = Within(area);
    const auto pixels = Pixels();
    // Starts empty and grows by one-pixel rectangles: ink at (3, 4) adds (3, 4, 4, 5). It stays
    // empty when there is no ink.
    Rect bounds;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (ToColor(pixels[y * size_.cx + x]) != kWhite)
                bounds = UnionRectOrEmpty(bounds, {x, y, x + 1, y + 1});
    return bounds;
}

std::string TestCanvas::Row(int y, int left, int right) const
{
    std::string row;
    // Columns outside the canvas show as '.', so the text has right - left characters in any case.
    for (int x = left; x < right; ++x)
        row += HasInk(x, y) ? '#' : '.';
    return row;
}

int TestCanvas::DifferenceFrom(const TestCanvas& other, std::optional<Rect> area) const
{
    // One offset serves both canvases below, which works only if their rows are equally long.
    if (size_ != other.size_)
        throw std::invalid_argument("The canvases differ in size");
    const Rect rect = Within(area);
    const auto pixels = Pixels();
    const auto others = other.Pixels();
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const std::size_t row = y * size_.cx + rect.left;
        const auto mine = pixels.subspan(row, rect.Width());
        // Walks both rows in step and adds 1 for each pair whose colors differ.
        count += std::inner_product(mine.begin(), mine.end(), others.begin() + row, 0, std::plus(),
                                    [](std::uint32_t a, std::uint32_t b) { return ((a ^ b) & kColorBits) != 0; });
    }
    return count;
}

void TestCanvas::SaveBmp(const std::string& path) const
{
    const auto pixels = Pixels();
    const BITMAPINFOHEADER info = TopDownInfo(size_).bmiHeader;
    // 14 + 40 = 54 bytes of headers, so a 10 x 10 canvas makes a file of 54 + 400 = 454 bytes.
    constexpr DWORD kBitsOffset = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER header{kBmpSignature, static_cast<DWORD>(kBitsOffset + pixels.size_bytes()), 0, 0,
                                  kBitsOffset};
    Bytes bytes;
    AppendRaw(bytes, &header, sizeof header);
    AppendRaw(bytes, &info, sizeof info);
    AppendRaw(bytes, pixels.data(), pixels.size_bytes());
    WriteFileBytes(path, bytes);
}

std::span<const std::uint32_t> TestCanvas::Pixels() const
{
    // GDI may hold drawing calls back in a batch; without the flush the memory could lack the
    // latest ones.
    GdiFlush();
    return {static_cast<const std::uint32_t*>(bits_), static_cast<std::size_t>(size_.cx) * size_.cy};
}

Rect TestCanvas::Within(const std::optional<Rect>& area) const
{
    return IntersectRectOrEmpty(area.value_or(GetRect()), GetRect());
}

void LetPaint(HWND window)
{
    // Paints at once what is already invalid, child windows included, but invalidates nothing
    // itself.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

TestCanvas Screenshot(HWND window)
{
    const Rect client = ClientRectOf(window);
    TestCanvas shot(client.Width(), client.Height());
    // Copies what the window shows at this moment without making it paint, so LetPaint has to come
    // first where painting is pending.
    BitBlt(shot, 0, 0, client.Width(), client.Height(), WindowDC(window), 0, 0, SRCCOPY);
    return shot;
}

} // namespace ovk::test
