/*
 * Reads and writes a document's settings by code and checks defaults, refusals, messages to the
 * owner and the guideline operations. Reading yields nothing for a code without a value, so a test
 * can take a snapshot of the readable settings and compare it after a change. Some tests open a
 * second document beside the first to show that settings and messages stay with their own
 * document. The ruler units are passed to the control by message and asked back from it.
 */
#include "support/DocumentFixture.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Environment : public DocumentFixture {
protected:
    std::map<int, int> ReadAll() const
    {
        std::map<int, int> values;
        for (int code = -1; code < 1100; ++code) {
            if (const std::optional<int> value = Doc.GetEnvProp(static_cast<EnvProp>(code)))
                values[code] = *value;
        }
        return values;
    }

    // Each operation uses only some of the arguments; callers pass kNone or 0 for the rest.
    int Guideline(Op code, int index, int position, Orientation direction = Orientation::Vertical)
    {
        return std::get<int>(Doc.WindowOp(code, TGuidelineArgs{direction, index, position}));
    }
};

TEST_F(Environment, EachCodeChangesItsOwnSettingAlone)
{
    const struct {
        int Code;
        int Default;
        int Other;
    } cases[] = {
        {0, 16837, 9000}, {1, 11905, 8000},  {6, 0, 1},         {7, 0xC0C0C0, 1},     {8, 0xFFFFFF, 2},
        {9, 0xFF0000, 3}, {10, 0xFF0000, 4}, {11, 0, 5},        {12, 0x808080, 6},    {13, 0, 1},
        {14, 1, 0},       {15, 1, 0},        {16, 1, 0},        {18, 7, 1000},        {1000, 1, 0},
        {1002, 1, 0},     {1003, 1, 0},      {1004, 1, 0},      {1005, 1, 0},         {1006, 1, 0},
        {1007, 1, 0},     {1008, 1, 0},      {1009, 1, 0},      {1010, 1, 0},         {1011, 1, 0},
        {1014, 0, 1},     {1015, 0, 1},      {1016, 1, 0},      {1017, 1, 4},         {1018, 1, 20},
        {1019, 2, 3},     {1022, 22393, 10}, {1023, 19955, 20}, {1035, 1, 0},         {1036, 567, 500},
        {1037, 567, 600}, {1042, 0, 1},      {1043, 0, 1},      {1038, 56690, 60000}, {1039, 56690, 70000},
        {1045, 0, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Code);
        // Changes are not reset between the cases, so the snapshot is taken anew each time and one
        // entry altered. For code 0 the settings must differ in 16837 becoming 9000 and in nothing
        // else.
        std::map<int, int> expected = ReadAll();
        EXPECT_EQ(expected.at(each.Code), each.Default);
        expected[each.Code] = each.Other;
        Doc.SetEnvProp(static_cast<EnvProp>(each.Code), each.Other);
        EXPECT_EQ(ReadAll(), expected);
    }
}

TEST_F(Environment, RefusalsChangeNothingAndAreSilent)
{
    // Some values lie just outside a range: code 18 accepts 1000 in the test above and refuses
    // 1001 here.
    const std::pair<int, int> cases[] = {{18, -5},   {18, 1001},    {1036, 4}, {1036, -10}, {1037, 56691},
                                         {1022, -1}, {1023, -1000}, {1040, 5}, {3, 5},      {1013, 1}};
    const std::map<int, int> before = ReadAll();
    Owner.Take();
    for (const auto& [code, value] : cases)
        Doc.SetEnvProp(static_cast<EnvProp>(code), value);
    EXPECT_THAT(Owner.Take(), IsEmpty());
    EXPECT_EQ(ReadAll(), before);
}

TEST_F(Environment, AScrollOriginThatIsAlreadyNegativeMayStaySo)
{
    Doc.View.ScrollOrigin = {-50, 0};
    // Writing one axis must not lift the other, here at -50, to zero.
    Doc.SetEnvProp(EnvProp::ViewportOriginY, 30);
    EXPECT_EQ(Doc.View.ScrollOrigin, (Point{-50, 30}));
}

TEST_F(Environment, ALayoutRequestReachesTheDocumentsOwnControl)
{
    // Created after the fixture's document, so a request sent to the newest control would arrive
    // here.
    DocumentInWindow later;
    Doc.SetEnvProp(EnvProp::ShowVerticalRuler, false);
    EXPECT_EQ(Owner.Layouts, 1);
    EXPECT_THAT(Owner.TakeMessages(), ElementsAre(kMsgLayoutChanged));
    EXPECT_EQ(later.Owner.Layouts, 0);
    EXPECT_THAT(later.Owner.Take(), IsEmpty());
}

TEST_F(Environment, ShapesFollowTheirOwnDocumentsModeAndZoom)
{
    DocumentInWindow other;
    const TShape& mine = ShapeOf(AddRow(1).front());
    const TShape& theirs = other.ShapeOf(other.AddRow(1).front());
    Doc.SetEnvProp(EnvProp::EditMode, ovkRotate);
    Doc.SetEnvProp(EnvProp::PageZoom, 300);
    EXPECT_FALSE(TShapeTracker::HasHandle(mine, Handle::Top));
    EXPECT_TRUE(TShapeTracker::HasHandle(theirs, Handle::Top));
    EXPECT_EQ(mine.GetView().Zoom, 300);
    EXPECT_EQ(theirs.GetView().Zoom, 100);
}

TEST_F(Environment, TheControlKeepsTheWheelAndTheRulerUnits)
{
    Doc.SetEnvProp(EnvProp::AllowWheel, 0);
    Doc.SetEnvProp(EnvProp::RulerMeasurementUnits, ovkUnitsInch);
    // For the units, WParam 0 sets the value in LParam, while WParam 1 asks for it and LParam is
    // the address of an int for the answer.
    EXPECT_THAT(Owner.Take(), ElementsAre(Notification{kMsgAllowWheel, 0, 0}, Notification{kMsgRulerUnits, 0, 5},
                                          Notification{kMsgLayoutChanged}));

    Owner.On(kMsgRulerUnits, [](const Notification& asked) {
        ASSERT_EQ(asked.WParam, 1U);
        *reinterpret_cast<int*>(asked.LParam) = ovkUnitsPica;
    });
    EXPECT_EQ(Doc.GetEnvProp(EnvProp::RulerMeasurementUnits), ovkUnitsPica);
    Canvas.Destroy();
    EXPECT_EQ(Doc.GetEnvProp(EnvProp::RulerMeasurementUnits), ovkUnitsPica);
    // A handler that leaves the int alone yields the default, millimetres.
    Owner.On(kMsgRulerUnits, [](const Notification&) {});
    EXPECT_EQ(Doc.GetEnvProp(EnvProp::RulerMeasurementUnits), ovkUnitsMilimeter);
}

TEST_F(Environment, GuidelinesAreEditedByOrientationAndIndex)
{
    for (const int position : {500, 100, 300, 700})
        Guideline(Op::AddGuideline, kNone, position);
    Guideline(Op::AddGuideline, kNone, 42, Orientation::Horizontal);
    // Indexes start at 1 and the list stays sorted: 100, 300, 500, 700. Deleting the fourth leaves
    // 100, 300, 500; offsetting the second by 250 gives 100, 500, 550; index 9 does not exist and
    // is ignored; moving the first to 520 gives 500, 520, 550.
    Guideline(Op::DeleteGuideline, 4, 0);
    Guideline(Op::OffsetGuideline, 2, 250);
    Guideline(Op::OffsetGuideline, 9, -1);
    Guideline(Op::MoveGuideline, 1, 520);
    EXPECT_THAT(Doc.VerticalGuidelines.Values(), ElementsAre(500, 520, 550));
    EXPECT_EQ(Guideline(Op::IndexOfGuideline, kNone, 550), 3);
    EXPECT_EQ(Guideline(Op::GuidelineAt, 2, 0), 520);

    // Clears the vertical guidelines, the helper's default direction, and leaves the horizontal
    // one at 42.
    Guideline(Op::ClearGuidelines, kNone, 0);
    EXPECT_EQ(Doc.GetEnvProp(EnvProp::VerticalGuidelineCount), 0);
    EXPECT_EQ(Doc.GetEnvProp(EnvProp::HorizontalGuidelineCount), 1);
}

} // namespace
} // namespace ovk::test
