#pragma once

#include "platform/Bytes.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>

namespace ovk {

class Archive;

// An enhanced metafile held as raw bits, so that it costs no GDI handle between drawings. Copies share the bits.
class TMetafileData {
public:
    TMetafileData() = default;
    // The handles stay the caller's. Empty when the metafile cannot be read.
    explicit TMetafileData(HENHMETAFILE metafile);
    explicit TMetafileData(HMETAFILE metafile);

    bool LoadFromFile(const std::string& path);

    bool IsEmpty() const { return !bits_; }
    // From the header: the bounds in device units, the frame in hundredths of a millimetre.
    Rect GetBounds() const;
    Rect GetFrame() const;

    bool Play(HDC dc, const Rect& rect) const;
    void Serialize(Archive& ar);

private:
    std::shared_ptr<const Bytes> bits_;
};

} // namespace ovk
