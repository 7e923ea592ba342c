/*
 * Lets the user pick the kind, width and length of the arrowheads at both ends of a line, with a
 * sample line as preview. The choices live in values_: ReadFrom fills it from a shape,
 * OnInitDialog puts it into the controls, OnControlUsed takes the user's choices back, and Refresh
 * and GetChanges pass it on.
 */
#include "dialogs/ArrowsDlg.h"

#include "DialogIds.h"

namespace ovk {
namespace {

constexpr int kSampleWidth = 3; // pixels

// A combo box, or a run of radio buttons; the value is the position of the choice in either.
struct TChoice {
    Prop Code;
    int First;
    int Last = First;

    bool IsCombo() const { return First == Last; }
};

// Each code in values_ needs a row here, as ChoiceFor uses the search result without testing for a
// miss.
constexpr TChoice kChoices[] = {
    {Prop::StartArrow, IDC_BEGIN_NOTHING, IDC_BEGIN_OPEN},
    {Prop::EndArrow, IDC_END_NOTHING, IDC_END_OPEN},
    {Prop::StartArrowWidth, IDC_BEGIN_WIDTH},
    {Prop::EndArrowWidth, IDC_END_WIDTH},
    {Prop::StartArrowLength, IDC_BEGIN_LENGTH},
    {Prop::EndArrowLength, IDC_END_LENGTH},
};

const TChoice& ChoiceFor(const TShapeChange& value)
{
    return *std::ranges::find(kChoices, value.Code, &TChoice::Code);
}

} // namespace

void CArrowsDlg::ReadFrom(const TShape& shape)
{
    // A property that the shape does not supply keeps the value it had.
    for (TShapeChange& value : values_)
        value.Value = shape.GetProperty(value.Code).value_or(value.Value);
}

TShapeChanges CArrowsDlg::GetChanges() const
{
    return values_;
}

void CArrowsDlg::OnInitDialog()
{
    for (const TShapeChange& value : values_) {
        const TChoice& choice = ChoiceFor(value);
        // The ids of a run must be consecutive and in the order of the values, since value 2
        // stands for the button with id First + 2.
        if (choice.IsCombo())
            SelectItem(choice.First, value.Value.Number());
        else
            CheckRadioButton(Handle(), choice.First, choice.Last, Add(choice.First, value.Value.Number()));
    }

    preview_.Attach(Item(IDC_PREVIEW));
    const Rect area = preview_.GetInnerArea();
    preview_.Sample.Type = ovkLine;
    // Top and bottom are equal, which gives a level line halfway down the preview.
    preview_.Sample.SetRect(Rect(area.left, area.Center().y, area.right, area.Center().y));
    preview_.Sample.LineWidth = TViewState{}.DeviceToLogical(kSampleWidth);
}

void CArrowsDlg::OnControlUsed(int id, int /*notification*/)
{
    for (TShapeChange& value : values_) {
        const TChoice& choice = ChoiceFor(value);
        if (id < choice.First || id > choice.Last)
            continue;
        if (choice.IsCombo())
            value.Value = SelectedItem(id);
        else if (IsChecked(id))
            value.Value = id - choice.First;
    }
}

void CArrowsDlg::Refresh()
{
    preview_.Show(values_);
}

} // namespace ovk
