#pragma once

// What the document tells its control. The host's handlers run inside these calls and may do anything to the
// document: finish a change before reporting it, and afterwards find shapes anew by key.

#include "document/Document.h"

namespace ovk {

// The control's reply, with or without a window.
LRESULT NotifyOwner(const TDrawDocument& doc, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// These two also mark the page bitmap stale.
void NotifyModified(TDrawDocument& doc);
void NotifySelectionChanged(TDrawDocument& doc);

void NotifyLayoutChanged(const TDrawDocument& doc);
// Reports the topmost shape under the page point, and then its hyperlink.
void NotifyShapeClicked(const TDrawDocument& doc, UINT keyFlags, Point point);
// The size in points as the host leaves it; kNone without a window.
int NotifyNewPlainTextSize(const TDrawDocument& doc, int key, int size);

// The values that the control keeps, kMsgRulerUnits and kMsgAllowWheel; `fallback` from an owner that keeps none.
int GetOwnerValue(const TDrawDocument& doc, DocumentMessage message, int fallback);
void SetOwnerValue(const TDrawDocument& doc, DocumentMessage message, int value);

} // namespace ovk
