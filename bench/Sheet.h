#pragma once

#include "Member.h"
#include "Timing.h"
#include "support/Container.h"
#include "support/TestCanvas.h"

namespace ovk::bench {

constexpr int kFewShapes = 1000;
constexpr int kManyShapes = 10000;

// Rows of equal cells, with a strip of empty paper down the middle. All in pixels.
struct Grid {
    static constexpr int kAisleWidth = 60;

    int Columns;
    Size Pitch;
    Size Cell;

    Rect CellAt(int index) const;
    // A square in the middle of the strip, half-way down the window.
    Rect Aisle() const;
};

// The window shows kManyShapes of these at once.
constexpr Grid kFineGrid{100, {7, 7}, {5, 5}};

enum class Mix { Rectangles, EveryTenthAConnector };

// Never white or black.
COLORREF ColorOf(int index);

// Whether the first `count` cells show their colours in the middle.
bool ShowsEveryColor(const test::TestCanvas& screen, const Grid& grid, int count);

// The control on a form, with the page's corner in the corner of its window. Lengths are twips, rendering is off,
// and events are frozen, so that nothing is timed but the control.
class Sheet {
public:
    static constexpr Size kSize{780, 720};

    Sheet();

    Client Add(const Rect& pixels);
    // Adds and colours shapes one by one. A connector joins the two shapes before it.
    void Fill(int count, Mix mix, const Grid& grid = kFineGrid);
    int Count() const { return Shapes.Get("Count").Long(); }

    // Blacks the window out first, so that what it shows afterwards is this repaint's work.
    Seconds TimeRepaint();
    test::TestCanvas Screen() const { return test::Screenshot(Canvas()); }
    void BlackOut() const;
    HWND Canvas() const { return form_.Canvas(); }

    void Drag(Point from, Point to) const;

private:
    test::Container form_;
    Member add_{"Add"};

public:
    const Client Control = form_.Control;
    const Client Page = Control.Get("ActivePage");
    const Client Shapes = Page.Get("Shapes");
};

} // namespace ovk::bench
