#pragma once

#include "platform/Window.h"

namespace ovk {

class TDrawDocument;

// The child window in which a document is shown and edited. Its parent sees every mouse message first.
// The document must outlive it.
class TCanvasWnd final : public Window {
public:
    explicit TCanvasWnd(TDrawDocument& document) : document_(document) {}
    ~TCanvasWnd() override;

    // The window accepts dropped files, and is the document's canvas for as long as it exists.
    bool Create(HWND parent, const Rect& bounds, int id);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void HandleMouse(UINT message, WPARAM wParam, LPARAM lParam);

    TDrawDocument& document_;
    bool releasing_ = false; // while the release of the left button is being handled
};

} // namespace ovk
