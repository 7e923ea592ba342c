#pragma once

// Inputs that the control made itself, for the mutation runs to start from.

#include "platform/Bytes.h"
#include "support/DocumentFixture.h"

namespace ovk::test {

// The texture that the drawing's textured shapes name, written into the working folder.
inline constexpr char kTextureFile[] = "texture.bmp";

// Every kind of shape, fill, line, arrow, shadow and lens, with text, pictures, a hyperlink, a group and connectors.
void DrawEveryKindOfShape(DocumentInWindow& view);

// What the control writes for each.
Bytes SavedDrawing(TDrawDocument& doc);

// A saved drawing with the instance ID and the z position of every shape record set to 0, for comparing. Reading
// gives each shape a new instance ID and renumbers the z positions without gaps, so without this no two savings of a
// drawing that was read in between would be alike. The records stay in drawing order.
Bytes Comparable(Bytes drawing);
Bytes SmallBmpFile();
std::string LabelFileWithTranslations(TDrawDocument& doc);

} // namespace ovk::test
