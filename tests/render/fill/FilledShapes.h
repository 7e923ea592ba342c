#pragma once

#include "model/Shape.h"
#include "support/Pictures.h"
#include "support/TestCanvas.h"

namespace ovk::test {

// A rectangle without a line, given in pixels, whose fill colour is red on a back colour of blue.
inline std::unique_ptr<TShape> FilledBox(const Rect& pixels, ovkFillType type, const TPictureValue& picture = {})
{
    auto shape = std::make_unique<TShape>(1, ovkRectangle, Twips(pixels.left, pixels.top, pixels.right, pixels.bottom));
    shape->HasLine = false;
    shape->FillType = type;
    shape->FillColor = kPureRed;
    shape->FillBackColor = kPureBlue;
    shape->FillPicture = picture;
    return shape;
}

inline std::unique_ptr<TShape> LensBox(const Rect& pixels, ovkLensType type, int percent = 50)
{
    auto shape = FilledBox(pixels, ovkSolidColor);
    shape->HasLens = true;
    shape->LensType = type;
    shape->LensPercent = percent * kLensPercentUnit;
    return shape;
}

} // namespace ovk::test
