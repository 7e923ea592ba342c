#pragma once

#include "document/Document.h"
#include "document/view/CanvasWnd.h"
#include "support/TestCanvas.h"

#include <functional>
#include <map>
#include <ostream>

#include <gtest/gtest.h>

namespace ovk::test {

struct Notification {
    UINT Message;
    WPARAM WParam = 0;
    LPARAM LParam = 0;

    friend bool operator==(const Notification&, const Notification&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Notification& notification);
};

// Stands in for the control: the canvas's parent window, and the document's owner.
class FakeOwner final : public Window, public TDocumentOwner {
public:
    using Handler = std::function<void(const Notification&)>;

    // Acts as the host's handler of a message, every time or only the next time.
    void On(UINT message, Handler handler);
    void Once(UINT message, std::function<void()> action);

    // The document's messages since the last call, but for those about the rulers' hair lines.
    std::vector<Notification> Take();
    std::vector<UINT> TakeMessages();
    // How often the message is in Received.
    int Count(UINT message) const;

    void LayoutChildren() override { ++Layouts; }
    TControlBlock GetControlBlock() const override { return Block; }
    void SetControlBlock(const TControlBlock& block) override { Block = block; }
    std::shared_ptr<void> KeepAlive() override { return nullptr; }
    // Without a window, as through it.
    LRESULT OnOwnerMessage(DocumentMessage message, WPARAM wParam, LPARAM lParam) override;

    // All of the document's messages and all mouse messages.
    std::vector<Notification> Received;
    int Layouts = 0;
    TControlBlock Block;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Receive(const Notification& notification);

    std::map<UINT, Handler> handlers_;
};

// A document in a visible window at the screen's corner, scrolled so that the page's corner is the window's: at
// 96 dpi, pixel (x, y) shows the page point (15 x, 15 y).
struct DocumentInWindow {
    static constexpr Size kWindowSize{640, 480};

    DocumentInWindow();

    // As a host adds it. Returns the key.
    int AddShape(const Rect& bounds, ovkShapeType type = ovkRectangle);
    // Rectangles of 600 twips, 900 apart, in a row from (300, 300).
    TShapeIDList AddRow(int count);
    int Group(const TShapeIDList& keys);
    void Select(const TShapeIDList& keys);
    // Throws when there is no such top-level shape.
    TShape& ShapeOf(int key) const;
    TShapeIDList ShapeKeys() const { return Doc.Shapes.GetKeyList(); }
    TShapeIDList SelectedKeys() const { return Doc.Selection.GetKeyList(); }

    // Mouse messages for the canvas, in window pixels. `keys` are MK_ flags beside the left button's.
    void Press(Point pixel, UINT keys = 0);
    void DragTo(Point pixel, UINT keys = 0);
    void Release(Point pixel, UINT keys = 0);
    void Click(Point pixel, UINT keys = 0);
    // Press, two moves and release.
    void Drag(Point from, Point to, UINT keys = 0);
    // Without the button, and in several messages as a hand moves.
    void Hover(Point pixel);
    void SendMouse(UINT message, Point pixel, UINT keys = 0);

    void LetPaint() const { test::LetPaint(Canvas.Handle()); }
    // What the user sees: the window once it has painted.
    TestCanvas Screen() const;
    // How many pixels a complete repaint changes.
    int StalePixels();

    FakeOwner Owner;
    TDrawDocument Doc{Owner};
    TCanvasWnd Canvas{Doc};
};

class DocumentFixture : public ::testing::Test, public DocumentInWindow {};

} // namespace ovk::test
