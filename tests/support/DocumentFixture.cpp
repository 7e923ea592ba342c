/*
 * Runs a document in real windows and lets a test act as both its host and its user. Host
 * operations go through Doc.WindowOp, and mouse input is sent to the canvas window. What the
 * document reports reaches FakeOwner either as a window message or through OnOwnerMessage; both
 * end in Receive, which records it and then runs the handler set for it. Tests read the records
 * with Take or Count, or look at what the canvas has painted.
 */
#include "support/DocumentFixture.h"

#include <stdexcept>

namespace ovk::test {
namespace {

constexpr int kCanvasID = 1;

bool IsDocumentMessage(UINT message)
{
    return message >= kMsgModified && message <= kMsgFilesDropped;
}

bool IsMouseMessage(UINT message)
{
    // WM_MOUSELEAVE lies outside the range from WM_MOUSEFIRST to WM_MOUSELAST.
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSELEAVE;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Notification& notification)
{
    return out << '{' << notification.Message << ", " << notification.WParam << ", " << notification.LParam << '}';
}

void FakeOwner::On(UINT message, Handler handler)
{
    handlers_[message] = std::move(handler);
}

void FakeOwner::Once(UINT message, std::function<void()> action)
{
    On(message, [this, message, action = std::move(action)](const Notification&) {
        // Erased before the action runs, so that the action can set a handler for the same
        // message. This destroys the stored function, but Receive is running a copy, which keeps
        // the captures alive.
        handlers_.erase(message);
        action();
    });
}

std::vector<Notification> FakeOwner::Take()
{
    // The messages filtered out below are lost as well: to check mouse messages, use Count or
    // Received before this.
    std::vector<Notification> taken = std::exchange(Received, {});
    std::erase_if(taken, [](const Notification& each) {
        return IsMouseMessage(each.Message) || each.Message == kMsgVerticalHair || each.Message == kMsgHorizontalHair;
    });
    return taken;
}

std::vector<UINT> FakeOwner::TakeMessages()
{
    std::vector<UINT> messages;
    for (const Notification& each : Take())
        messages.push_back(each.Message);
    return messages;
}

int FakeOwner::Count(UINT message) const
{
    return static_cast<int>(std::ranges::count(Received, message, &Notification::Message));
}

LRESULT FakeOwner::OnOwnerMessage(DocumentMessage message, WPARAM wParam, LPARAM lParam)
{
    Receive({message, wParam, lParam});
    return 0;
}

LRESULT FakeOwner::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsDocumentMessage(message) && !IsMouseMessage(message))
        return Window::HandleMessage(message, wParam, lParam);
    Receive({message, wParam, lParam});
    return 0;
}

void FakeOwner::Receive(const Notification& notification)
{
    // Recorded before the handler runs, so messages that the handler provokes come after this one.
    Received.push_back(notification);
    if (const auto found = handlers_.find(notification.Message); found != handlers_.end()) {
        const Handler handler = found->second; // it may replace itself
        handler(notification);
    }
}

DocumentInWindow::DocumentInWindow()
{
    const Rect bounds(Point{}, kWindowSize);
    Doc.View.ScrollOrigin = Doc.Page.Origin;
    // The owner's handle is the canvas's parent, so the owner has to be created first.
    if (!Owner.Create({.Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, .Bounds = bounds}) ||
        !Canvas.Create(Owner.Handle(), bounds, kCanvasID))
        throw std::runtime_error("The document's windows could not be created.");
}

int DocumentInWindow::AddShape(const Rect& bounds, ovkShapeType type)
{
    return std::get<int>(Doc.WindowOp(Op::AddShape, TShapeCreateArgs{type, bounds}));
}

TShapeIDList DocumentInWindow::AddRow(int count)
{
    TShapeIDList keys;
    // With a count of 3 the left edges are 300, 1200 and 2100, so 300 twips stay free between
    // neighbours.
    for (int index = 0; index < count; ++index)
        keys.push_back(AddShape(Rect(Point{300 + 900 * index, 300}, Size{600, 600})));
    return keys;
}

int DocumentInWindow::Group(const TShapeIDList& keys)
{
    return std::get<int>(Doc.WindowOp(Op::Group, keys));
}

void DocumentInWindow::Select(const TShapeIDList& keys)
{
    Doc.WindowOp(Op::Select, keys);
}

TShape& DocumentInWindow::ShapeOf(int key) const
{
    TShape* shape = Doc.Shapes.FindByKey(key);
    if (!shape)
        throw std::out_of_range("No shape has the key " + std::to_string(key) + ".");
    return *shape;
}

void DocumentInWindow::Press(Point pixel, UINT keys)
{
    SendMouse(WM_LBUTTONDOWN, pixel, keys | MK_LBUTTON);
}

void DocumentInWindow::DragTo(Point pixel, UINT keys)
{
    SendMouse(WM_MOUSEMOVE, pixel, keys | MK_LBUTTON);
}

void DocumentInWindow::Release(Point pixel, UINT keys)
{
    SendMouse(WM_LBUTTONUP, pixel, keys);
}

void DocumentInWindow::Click(Point pixel, UINT keys)
{
    Press(pixel, keys);
    Release(pixel, keys);
}

void DocumentInWindow::Drag(Point from, Point to, UINT keys)
{
    Press(from, keys);
    DragTo(Rect(from, to).Center(), keys);
    DragTo(to, keys);
    Release(to, keys);
}

void DocumentInWindow::Hover(Point pixel)
{
    for (const int remaining : {2, 1, 0})
        SendMouse(WM_MOUSEMOVE, pixel - Point{remaining, 0});
}

TestCanvas DocumentInWindow::Screen() const
{
    LetPaint();
    return Screenshot(Canvas.Handle());
}

int DocumentInWindow::StalePixels()
{
    const TestCanvas before = Screen();
    // Whatever this repaint alters was left out of date by the painting before it; 0 means that
    // partial updates kept up.
    Doc.RepaintAll();
    return Screen().DifferenceFrom(before);
}

void DocumentInWindow::SendMouse(UINT message, Point pixel, UINT keys)
{
    // Sent, not posted: the canvas has dealt with the message when this returns. The real cursor
    // stays where it is.
    SendMessageA(Canvas.Handle(), message, keys, MAKELPARAM(pixel.x, pixel.y));
}

} // namespace ovk::test
