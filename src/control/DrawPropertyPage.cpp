#include "control/DrawPropertyPage.h"

#include "ResourceIds.h"
#include "document/Settings.h"
#include "platform/Window.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace ovk {
namespace {

// A length is a number in the unit that the page shows.
enum class Entry { CheckBox, Number, Length, List };

struct TBinding {
    int ID;
    Entry Kind;
    const char* Property;
};

// The unit comes first: a length is taken in the unit beside it.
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
    {IDC_PAGE_VERTICAL_GRID, Entry::Length, "VerticalGrid"},
    {IDC_PAGE_WIDTH, Entry::Length, "PageWidth"},
    {IDC_PAGE_HEIGHT, Entry::Length, "PageHeight"},
    {IDC_PAGE_ZOOM, Entry::Number, "Zoom"},
    {IDC_PAGE_HORIZONTAL_GRID, Entry::Length, "HorizontalGrid"},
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
    case Entry::Length:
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

// Typed or pasted, a fraction or a number followed by anything else is no whole number. Spaces around it count for
// nothing.
std::optional<long> ParseWholeNumber(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const char* begin = text.data() + first;
    const char* const end = text.data() + last + 1;
    if (*begin == '+' && end - begin > 1 && begin[1] != '-')
        ++begin;
    long value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// Nothing, after telling the user, for an entry that is refused.
std::optional<long> ReadEntry(const Dialog& page, const TBinding& binding)
{
    if (binding.Kind == Entry::CheckBox)
        return page.IsChecked(binding.ID);
    if (binding.Kind == Entry::List)
        return static_cast<long>(page.SendToItem(binding.ID, CB_GETCURSEL));

    const std::optional<long> number = ParseWholeNumber(page.ItemText(binding.ID));
    if (!number)
        return Refuse(page, binding.ID, "Please enter an integer.");
    const long value = *number;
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
    // shown in another unit. The unit shown is the first object's, and a host may have changed it since: every
    // object is given it before a length.
    const auto changed = [&](const TBinding& binding) { return entered[binding.ID] != shown_[binding.ID]; };
    const bool lengthChanged = std::ranges::any_of(
        kBindings, [&](const TBinding& binding) { return binding.Kind == Entry::Length && changed(binding); });
    for (const TBinding& binding : kBindings) {
        const long value = entered[binding.ID];
        if (binding.ID == IDC_PAGE_UNITS && lengthChanged)
            SetPropertyWhereDifferent(binding.Property, value);
        else if (changed(binding))
            SetProperty(binding.Property, value);
        shown_[binding.ID] = value;
    }
    return true;
}

} // namespace ovk
