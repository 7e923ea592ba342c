#pragma once

// What is laid over the drawing while the user edits: outlines, the rubber band, the port box and the caret.
// All of it follows from the document's state, so that a repaint can put it back, and all but the marked span of
// typed text is inverted onto the screen, so that drawing it again removes it.

#include "document/Document.h"

namespace ovk {

// False without a window and while painting is switched off.
bool CanPaintCanvas(const TDrawDocument& doc);

void DrawFeedback(const TDrawDocument& doc, HDC dc);

// Takes the feedback off the window until the end of the scope, in which the state that it shows may change.
// Nothing may repaint or notify the host meanwhile. What changes left to paint is painted first, so that the
// feedback is inverted onto the picture that it belongs to.
class FeedbackUpdate {
public:
    explicit FeedbackUpdate(TDrawDocument& doc) : doc_(doc)
    {
        doc.PaintPending();
        Invert();
    }
    FeedbackUpdate(const FeedbackUpdate&) = delete;
    FeedbackUpdate& operator=(const FeedbackUpdate&) = delete;
    ~FeedbackUpdate() { Invert(); }

private:
    void Invert() const;

    const TDrawDocument& doc_;
};

// Puts the box on the port that lies near the point, if any, and takes it off the one before.
void ShowPortFeedback(TDrawDocument& doc, Point point);
void HidePortFeedback(TDrawDocument& doc);

} // namespace ovk
