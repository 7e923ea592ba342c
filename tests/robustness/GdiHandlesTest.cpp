/*
 * Counts the process's GDI handles before and after many repaints, and before and after making and
 * destroying many controls, and expects the same number. Each test first warms up, so that objects
 * which are made once and kept are already in the first count. Where the handles cannot be
 * counted, the tests skip.
 */
#include "SoundInputs.h"

#include "platform/File.h"
#include "support/Container.h"
#include "support/GdiHandles.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

constexpr int kRepaints = 1000;
constexpr int kControls = 100;
// Fonts, brushes and the page's bitmap are made on first use and kept.
constexpr int kWarmUps = 3;

// The handles that the process holds now, or a skip where that cannot be told.
#define REQUIRE_HANDLE_COUNT(variable)                                                                                 \
    const std::optional<int> variable = LiveGdiHandles();                                                              \
    if (!variable)                                                                                                     \
        GTEST_SKIP() << "The count of GDI handles cannot be found out here.";

void Repaint(const Container& form)
{
    // UpdateWindow paints at once, but only if something is invalid, so the whole window is marked
    // first.
    InvalidateRect(form.Canvas(), nullptr, FALSE);
    UpdateWindow(form.Canvas());
    PumpMessages();
}

TEST(GdiHandles, RepaintingEveryEffectKeepsTheirCount)
{
    {
        // The scope ends this document and its window before the control opens the file, so their
        // handles are gone before the counting.
        DocumentInWindow view;
        DrawEveryKindOfShape(view);
        WriteFileBytes("every.ovd", SavedDrawing(view.Doc));
    }
    Container form;
    ASSERT_EQ(form.Control.Call("Read", "every.ovd"), true);
    form.Control.Get("ActivePage").Get("Shapes").Call("SelectAll");
    for (int warmUp = 0; warmUp < kWarmUps; ++warmUp)
        Repaint(form);

    REQUIRE_HANDLE_COUNT(before);
    for (int repaint = 0; repaint < kRepaints; ++repaint)
        Repaint(form);
    // Even a single handle left over from the 1000 repaints fails this.
    EXPECT_EQ(LiveGdiHandles(), before);
}

TEST(GdiHandles, MakingAndDestroyingControlsKeepsTheirCount)
{
    // The control is destroyed when the lambda returns, so none is alive at either count.
    const auto makeOne = [] {
        Container form;
        form.Control.Get("ActivePage").Get("Shapes").Call("AddTextBox", "{\\rtf1 text}", 10, 10, 60, 40);
        Repaint(form);
    };
    for (int warmUp = 0; warmUp < kWarmUps; ++warmUp)
        makeOne();

    REQUIRE_HANDLE_COUNT(before);
    for (int control = 0; control < kControls; ++control)
        makeOne();
    EXPECT_EQ(LiveGdiHandles(), before);
}

} // namespace
} // namespace ovk::test
