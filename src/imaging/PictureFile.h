#pragma once

// Picture files and picture objects, through the system's picture loader.

#include "imaging/PictureValue.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"

namespace ovk {

// Null when the file cannot be read as a picture. A name that ends in ".gif" is refused.
ComPtr<IPictureDisp> LoadPictureDisp(const std::string& path);
// Null also for a name that did not convert exactly.
ComPtr<IPictureDisp> LoadPictureDisp(const ExactText& path);

// The bitmap or metafile of a picture object; of kind None for an icon, for null and for any other object.
TPictureValue PictureValueFromObject(IUnknown* object);

// Only files that load as bitmaps count. A failure leaves `dib` as it was.
bool LoadPictureValue(const std::string& path, TDib& dib);

} // namespace ovk
