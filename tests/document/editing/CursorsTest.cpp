/*
 * Puts three shapes on the page, then asks OnSetCursor() about one pixel after another in
 * different edit modes and compares the cursor it set with the expected one. The shapes and the
 * selection stay the same for the whole table, so a row differs only in mode and place. A null
 * cursor in a row means that OnSetCursor() declined.
 */
#include "document/editing/Cursors.h"

#include "ResourceIds.h"
#include "platform/Resources.h"
#include "support/DocumentFixture.h"

namespace ovk::test {
namespace {

using Cursors = DocumentFixture;

TEST_F(Cursors, TellWhatAPressWouldDo)
{
    const int link = AddShape(Twips(300, 100, 340, 140));
    const int quietLink = AddShape(Twips(400, 100, 440, 140));
    Doc.SetShapeProp({link, quietLink}, Prop::IsHyperlink, true);
    Doc.SetShapeProp({quietLink}, Prop::ShowHandCursor, false);
    const int freeform = AddShape(Twips(100, 100, 200, 200), ovkFreeform);
    // The two vertices are opposite corners of the rectangle, so the line passes through (150,
    // 150), where a vertex can be added.
    Doc.SetShapeProp({freeform}, Prop::Vertices, TPointList{{0, 0}, {kFixedOne, kFixedOne}});
    Select({freeform});

    const struct {
        ovkEditMode Mode;
        Point Pixel;
        HCURSOR Expected;
    } cases[] = {
        {ovkResize, {50, 50}, nullptr},
        {ovkResize, {150, 150}, LoadResourceCursor(IDC_CURSOR_MOVE)},
        {ovkResize, {200, 150}, LoadCursorA(nullptr, IDC_SIZEWE)},
        {ovkResize, {320, 120}, LoadResourceCursor(IDC_CURSOR_HYPERLINK)},
        {ovkResize, {420, 120}, LoadResourceCursor(IDC_CURSOR_MOVE)},
        {ovkRotate, {200, 100}, LoadResourceCursor(IDC_CURSOR_ROTATE)},
        {ovkEditPoints, {200, 200}, LoadResourceCursor(IDC_CURSOR_VERTEX)},
        {ovkEditPoints, {150, 150}, LoadResourceCursor(IDC_CURSOR_ADD_VERTEX)},
        {ovkCreateNew, {50, 50}, LoadResourceCursor(IDC_CURSOR_CREATE)},
        {ovkView, {320, 120}, nullptr},
    };
    for (const auto& each : cases) {
        Doc.SetEnvProp(EnvProp::EditMode, each.Mode);
        LetPaint(); // handles are found where they were drawn
        // Handles are compared, so loading a cursor twice must give the same one.
        EXPECT_EQ(OnSetCursor(Doc, each.Pixel) ? GetCursor() : nullptr, each.Expected) << &each - cases;
    }
}

} // namespace
} // namespace ovk::test
