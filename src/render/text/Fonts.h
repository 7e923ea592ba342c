#pragma once

// Fonts for shapes, and setting one line of text in them. Sizes are device units.

#include "model/Shape.h"

#include <string_view>

namespace ovk {

// The shape's face and style at its character height in the view, upright and in the face's own width.
LOGFONTA DescribeFont(const TShape& shape, const TViewState& view);

BYTE FontQualityOf(const TShape& shape);

// Counter-clockwise, in whole degrees.
LOGFONTA Turned(LOGFONTA font, int angle);

// Keeps a font, made for the purpose, selected until the end of the scope.
class TextWriter {
public:
    TextWriter(HDC dc, const LOGFONTA& font);

    TEXTMETRICA Metrics() const;
    Size Extent(std::string_view text) const;
    // In the context's text colour, background mode and alignment. Text wider than `room` is set closer.
    void Write(Point at, std::string_view text, int room = INT_MAX) const;
    // The flattened outlines of the glyphs, without their background.
    Path Trace(Point at, std::string_view text, int room = INT_MAX) const;

private:
    HDC dc_;
    bool isHuge_;
    Font font_;
    Selected selected_;
};

// A font on a context of its own, for measuring.
class TextProbe : private MemoryDC, public TextWriter {
public:
    explicit TextProbe(const LOGFONTA& font) : TextWriter(Get(), font) {}
};

} // namespace ovk
