#pragma once

// The selection holds copies of shapes, at most one of each. Points and rectangles are page twips.

#include "document/Document.h"

namespace ovk {

bool IsSelected(const TDrawDocument& doc, const TShape& shape);

// Fresh copies of the selected shapes, whatever a drag has done to the selection's own.
TShapeList CopySelectedShapes(const TDrawDocument& doc);

// Makes the selection fresh copies of these shapes, and does nothing else.
void SetSelection(TDrawDocument& doc, const TShapeIDList& keys);
// Replaces every copy by a fresh one, which drops what a drag did to it and where its handles were drawn.
void RefreshSelection(TDrawDocument& doc);
void RefreshSelection(TDrawDocument& doc, int key);

// These four cancel a drag. SelectAll does not tell the host, for callers that report a change of their own.
void SelectAll(TDrawDocument& doc, bool select, bool repaint);
// With a repaint, and reported to the host when the selection is not what it was.
void SelectAllShapes(TDrawDocument& doc, bool select);
// Adds to the selection.
void SelectShapes(TDrawDocument& doc, const TShapeIDList& keys);
void SelectInRect(TDrawDocument& doc, const Rect& rect, bool keepSelection);

// A press of the button with these MK_ flags. True when it grabbed a shape.
bool ClickSelect(TDrawDocument& doc, UINT keyFlags, Point point);

struct THandleHit {
    int Key;
    Handle Which;
};

// The first copy with a resizing handle under the point.
std::optional<THandleHit> SelectionHandleAt(const TDrawDocument& doc, Point point);
// Where exactly the handle lies on the page.
Point HandleAnchorPoint(const TShape& shape, Handle handle);

void SaveSelectionRects(TDrawDocument& doc);
void AutoSizeSelectionText(TDrawDocument& doc);

// A connector that hangs on another selected shape moves through its ends only.
bool IsLinkAttachedToSelection(const TDrawDocument& doc, const TShape& shape);

} // namespace ovk
