#pragma once

// Ending what the user has begun with the mouse or the keyboard.

namespace ovk {

class TDrawDocument;

// Forgets a move, resize, rotation, vertex drag or rubber band: the selection's copies show their shapes again, and
// the mouse is ignored until its button goes up. Sends no notification, and does nothing while there is no drag.
void CancelDrag(TDrawDocument& doc);

// Finishes typed text, which notifies the host; drops any other unfinished shape, cancels a drag and releases the
// mouse.
void AbandonEditing(TDrawDocument& doc);

// Whether the canvas has captured the mouse, as it does from a press to the release.
bool HasMouse(const TDrawDocument& doc);
void ReleaseMouse(const TDrawDocument& doc);

} // namespace ovk
