#pragma once

// Pictures of the document's shapes or of its selection, at 100 % and the screen's resolution. All of these throw
// what TryFileOperation reports, also when there is no window or nothing to draw.

#include "document/Document.h"

namespace ovk {

// What a host is told when it asks for a picture of a control that has no window.
inline constexpr char kNoWindowText[] = "The control has no window.";

// The page's corner is the metafile's origin.
EnhMetafile RenderMetafile(TDrawDocument& doc, TShapeList& shapes);

// 24 bits deep, on the paper's colour, and just large enough for the shapes with their shadows.
TDib RenderBitmap(TDrawDocument& doc, TShapeList& shapes);

void ExportMetafile(TDrawDocument& doc, const std::string& path);
void ExportPng(TDrawDocument& doc, const std::string& path);

} // namespace ovk
