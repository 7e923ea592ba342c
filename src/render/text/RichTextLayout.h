#pragma once

#include "model/Shape.h"

namespace ovk {

// Where the rich edit control puts each character of a text at one width, in screen pixels at 100 %. Asking costs
// several messages for each character, so shapes keep the answer; it serves every zoom, angle and device.
struct RotatedRTFText {
    struct Glyph {
        char Character;
        Point Baseline;
    };
    // Neighbouring characters that look alike.
    struct Run {
        LOGFONTA Font;
        COLORREF Color;
        std::vector<Glyph> Glyphs;
    };
    struct Line {
        int Bottom;
        std::vector<Run> Runs;
    };

    std::string Text;
    int Width = 0;
    int Height = 0;
    std::vector<Line> Lines;
};

// The layout of the shape's rich text in its text frame. It lasts until the shape's text is next laid out.
const RotatedRTFText& GetRichTextLayout(const TShape& shape);

} // namespace ovk
