#pragma once

// Adding and deleting whole shapes.

#include "document/Document.h"

namespace ovk {

// Makes the document the shape's host and hands it RotateContents.
void ApplySettingsToShape(const TDrawDocument& doc, TShape& shape);
// To be called after loading.
void ApplySettingsToShapes(TDrawDocument& doc);

// Appends a copy of the shape, whose key must be fresh, at a z position above all others. Nobody is told.
void AppendOnTop(TDrawDocument& doc, const TShape& shape);
// The same for what the user drew or pasted, as one undo step; the shapes become the selection.
void AppendWithUndo(TDrawDocument& doc, const TShapeList& shapes);
// For what a program adds: AppendOnTop, the notifications and the repaint. Returns the key.
int AppendAndAnnounce(TDrawDocument& doc, const TShape& shape);

// These two return the new key or kNone, and cannot be undone.
int AddShape(TDrawDocument& doc, const TShapeCreateArgs& args);
int DuplicateShape(TDrawDocument& doc, int key);

// Takes the shapes out of the document and the selection. Nobody is told.
void RemoveShapes(TDrawDocument& doc, const TShapeIDList& keys);
// Undo brings back only those that were selected.
void DeleteAllShapes(TDrawDocument& doc);
// Cannot be undone; the caller repaints.
void DeleteShapes(TDrawDocument& doc, const TShapeIDList& keys);

} // namespace ovk
