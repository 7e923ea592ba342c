#pragma once

namespace ovk {

class Archive;
struct TShapeAttributes;

// The first part of a shape record, after its version, in the layout of that version.
void SerializeAttributes(Archive& ar, TShapeAttributes& shape, int version);

} // namespace ovk
