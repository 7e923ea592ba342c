#include "control/DrawPropertyPage.h"

#include "ResourceIds.h"
#include "document/Settings.h"
#include "platform/Window.h"

#include <optional>

namespace ovk {
namespace {

enum class Entry { CheckBox, Number, List };

struct TBinding {
    int ID;
    Entry Kind;
    const char* Property;
};

// The unit comes first, so that a length typed beside a unit that was chosen with it is taken in that unit.
constexpr TBinding kBindings[] = {
    {IDC_PAGE_UNITS, Entry::List, "MeasurementUnits"},
    {IDC_PAGE_SHOW_GRID, Entry::CheckBox, "ShowGrid"},
    {IDC_PAGE_SHOW_GUIDELINES, Entry::CheckBox, "ShowGuidelines"},
    {IDC_PAGE_SNAP_TO_GRID, Entry::CheckBox, "SnapToGrid"},
    {IDC_PAGE_SNAP_TO_GUIDELINES, Entry::CheckBox, "SnapToGuidelines"},
    {IDC_PAGE_SHOW_PAPER, Entry::CheckBox, "ShowPaper"},
    {IDC_PAGE_HORIZONTAL_RULER, Entry::CheckBox, "ShowHorizontalRuler"},
    {IDC_PAGE_VERTICAL_RULER, Entry::CheckBox, "ShowVerticalRuler"},
    {IDC_PAGE_HORIZONTAL_BAR, Entry::CheckBox, "ShowHorizontalScrollBar"},
    {IDC_PAGE_VERTICAL_BAR, Entry::CheckBox, "ShowVerticalScrollBar"},
    {IDC_PAGE_VERTICAL_GRID, Entry::Number, "VerticalGrid"},
    {IDC_PAGE_WIDTH, Entry::Number, "PageWidth"},
    {IDC_PAGE_HEIGHT, Entry::Number, "PageHeight"},
    {IDC_PAGE_ZOOM, Entry::Number, "Zoom"},
    {IDC_PAGE_HORIZONTAL_GRID, Entry::Number, "HorizontalGrid"},
};

// In the order of ovkMeasurementUnits.
constexpr const char* kUnitNames[] = {"Himetric", "Milimeters", "Centimeters", "Twips", "Hienglish",
                                      "Inches",   "Points",     "Picas",       "Pixels"};

void WriteEntry(const Dialog& page, const TBinding& binding, long value)
{
    switch (binding.Kind) {
    case Entry::CheckBox:
        page.SetChecked(binding.ID, value != 0);
        break;
    case Entry::Number:
        page.SetItemText(binding.ID, std::to_string(value));
        break;
    case Entry::List:
        page.SendToItem(binding.ID, CB_SETCURSEL, value);
        break;
    }
}

std::nullopt_t Refuse(const Dialog& page, int id, const std::string& reason)
{
    ShowMessage(reason);
    SetFocus(page.Item(id));
    page.SendToItem(id, EM_SETSEL, 0, -1);
    return std::nullopt;
}

// Nothing, after telling the user, for an entry that is refused.
std::optional<long> ReadEntry(const Dialog& page, const TBinding& binding)
{
    if (binding.Kind == Entry::CheckBox)
        return page.IsChecked(binding.ID);
    if (binding.Kind == Entry::List)
        return static_cast<long>(page.SendToItem(binding.ID, CB_GETCURSEL));

    BOOL isNumber = FALSE;
    const auto value = static_cast<int>(GetDlgItemInt(page.Handle(), binding.ID, &isNumber, TRUE));
    if (!isNumber)
        return Refuse(page, binding.ID, "Please enter an integer.");
    if (binding.ID == IDC_PAGE_ZOOM && (value < kMinZoom || value > kMaxZoom)) {
        return Refuse(page, binding.ID,
                      "Please enter an integer between " + std::to_string(kMinZoom) + " and " +
                          std::to_string(kMaxZoom) + ".");
    }
    return value;
}

} // namespace

CORVEKDrawPropPage::CORVEKDrawPropPage() : PropertyPage(IDD_PROPERTY_PAGE, IDS_PROPERTY_PAGE_CAPTION) {}

void CORVEKDrawPropPage::OnInitDialog()
{
    for (const char* name : kUnitNames)
        SendToItem(IDC_PAGE_UNITS, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    SetPageName(IDS_PROPERTY_PAGE_NAME);
}

void CORVEKDrawPropPage::ShowValues()
{
    for (const TBinding& binding : kBindings) {
        const Variant value = GetProperty(binding.Property);
        shown_[binding.ID] = binding.Kind == Entry::CheckBox ? value.As<bool>() : value.As<long>();
        WriteEntry(*this, binding, shown_[binding.ID]);
    }
}

bool CORVEKDrawPropPage::ApplyValues()
{
    std::map<int, long> entered;
    for (const TBinding& binding : kBindings) {
        const std::optional<long> value = ReadEntry(*this, binding);
        if (!value)
            return false;
        entered[binding.ID] = *value;
    }

    // Lengths are shown as whole units, so setting one that was not touched would round it, or take the number
    // shown in another unit.
    for (const TBinding& binding : kBindings) {
        if (const long value = entered[binding.ID]; value != shown_[binding.ID]) {
            SetProperty(binding.Property, value);
            shown_[binding.ID] = value;
        }
    }
    return true;
}

} // namespace ovk
