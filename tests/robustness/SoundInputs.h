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

// A saving for comparing, with the instance ID and the z position of every shape record set to 0. Reading gives each
// shape a new instance ID and renumbers the z positions without gaps, so without this no two savings of a drawing
// that was read in between would be alike. The records stay in drawing order.
Bytes ComparableSaving(TDrawDocument& doc);
// The same for a drawing saved elsewhere, found by the versions that begin the records.
Bytes Comparable(Bytes drawing);

// Says where two savings part, which tells more than thousands of bytes.
testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected);
Bytes SmallBmpFile();
std::string LabelFileWithTranslations(TDrawDocument& doc);

} // namespace ovk::test
