/*
 * Draws a preview of the picked fill inside a black frame, where NoFill wins over a solid colour
 * and a solid colour over the picture.
 */
#include "dialogs/TextureSample.h"

#include "DialogIds.h"
#include "platform/Resources.h"

namespace ovk {

void TTextureSample::Paint(HDC dc, const Rect& client)
{
    if (NoFill)
        DrawCenteredText(dc, client, LoadResourceString(IDS_NO_FILL), GetStockObject(DEFAULT_GUI_FONT));
    else if (Solid && Colors)
        FillSolidRect(dc, client, Colors->Foreground);
    else if (!Picture.IsEmpty())
        DrawSwatch(dc, client, Picture, Colors);
    DrawFrame(dc, client, kBlack);
}

} // namespace ovk
