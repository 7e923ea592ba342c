/*
 * Drives the control's property page through IPropertyPage, standing in for the property sheet
 * that would normally host it. The fixture creates the page from its registered class, and Open()
 * gives it the objects to edit and activates it inside the form's frame. Tests then fill in the
 * dialog's fields, call Apply and compare the controls with what was entered. The last test takes
 * the other way in, through the control's own Properties verb.
 */
#include "ResourceIds.h"
#include "platform/com/Bstr.h"
#include "support/Container.h"
#include "support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace ovk::test {
namespace {

class PropertyPage : public testing::Test {
protected:
    PropertyPage()
    {
        // The class is looked up by name in the registry, so the control has to be registered
        // before these tests can run.
        CLSID classId{};
        ThrowIfFailed(CLSIDFromProgID(L"ORVEKDRAW20.ORVEKDrawPropPage.1", &classId));
        ThrowIfFailed(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, page.PutVoid()));
    }

    // Objects are handed over before the page is activated, so that the dialog has values to show.
    // With no list given, the form's own control is edited. The array holds borrowed pointers; the
    // clients keep the objects alive.
    void Open(std::vector<const Client*> edited = {})
    {
        if (edited.empty())
            edited.push_back(&control);
        std::vector<IUnknown*> objects;
        for (const Client* client : edited)
            objects.push_back(client->pdispVal);
        ThrowIfFailed(page->SetObjects(static_cast<ULONG>(objects.size()), objects.data()));
        const Rect bounds(0, 0, 400, 200);
        ThrowIfFailed(page->Activate(form.Frame(), &bounds, FALSE));
        // IPropertyPage has no method that returns its window, so it is fetched as the frame's
        // first child.
        dialog = GetWindow(form.Frame(), GW_CHILD);
    }

    std::string Title() const
    {
        PROPPAGEINFO info{};
        ThrowIfFailed(page->GetPageInfo(&info));
        // GetPageInfo leaves the title to its caller to free. The owner does so on return, after
        // the text has been converted.
        const UniqueHandle<void*, CoTaskMemFree> owner(info.pszTitle);
        EXPECT_GT(info.size.cx, 300);
        return ToAnsi(info.pszTitle);
    }

    std::string Text(int id) const { return WindowTextOf(GetDlgItem(dialog, id)); }

    Container form{Container::Start::Inactive};
    const Client& control = form.Control;
    ComPtr<IPropertyPage> page;
    HWND dialog = nullptr;
};

TEST_F(PropertyPage, ShowsTheControlsValues)
{
    control.Set("ShowGuidelines", true);
    control.Set("Zoom", 150);
    // Before it has any objects the page has a general title; with the control it takes on the
    // control's name.
    EXPECT_EQ(Title(), "General");
    Open();
    EXPECT_EQ(Title(), "Orvek Draw v3.0 ActiveX Control Properties");
    EXPECT_FALSE(IsDlgButtonChecked(dialog, IDC_PAGE_SHOW_GRID));
    EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_PAGE_SHOW_GUIDELINES));
    EXPECT_EQ(Text(IDC_PAGE_WIDTH), "210");
    EXPECT_EQ(Text(IDC_PAGE_ZOOM), "150");
    EXPECT_EQ(Text(IDC_PAGE_UNITS), "Milimeters");
    // Filling in the fields while opening must not count as an edit by the user.
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

TEST_F(PropertyPage, AppliesWhatChangedWithLengthsInTheUnitChosenBesideThem)
{
    Open();
    // CheckDlgButton sets the mark without a notification. The press that follows tells the page
    // about it, and the page becomes dirty.
    CheckDlgButton(dialog, IDC_PAGE_SHOW_GRID, BST_CHECKED);
    PressButton(dialog, IDC_PAGE_SHOW_GRID);
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    SetDlgItemTextA(dialog, IDC_PAGE_WIDTH, "300");
    SetDlgItemTextA(dialog, IDC_PAGE_HORIZONTAL_GRID, "100");
    // The unit is chosen after the lengths, yet 300 and 100 are taken as twips, for the unit that
    // counts is the one shown on Apply.
    SendDlgItemMessageA(dialog, IDC_PAGE_UNITS, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>("Twips"));

    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(control.Get("ShowGrid"), true);
    EXPECT_EQ(control.Get("MeasurementUnits"), 3);
    EXPECT_EQ(control.Get("PageWidth"), 300);
    EXPECT_EQ(control.Get("HorizontalGrid"), 100);
    // Lengths the user left alone keep their size and change only their number: 297 mm / 25.4 *
    // 1440 = 16838, and the grid's 10 mm make 567.
    EXPECT_EQ(control.Get("PageHeight"), 16838);
    EXPECT_EQ(control.Get("VerticalGrid"), 567);
    EXPECT_EQ(Text(IDC_PAGE_HEIGHT), "16838");
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

TEST_F(PropertyPage, StaysOpenOnAValueThatIsRefused)
{
    struct Case {
        int Item;
        const char* Entry;
        const char* Message;
    };
    Open();
    // Anything but a whole number is refused outright and not cut short: "12,5" does not become
    // 12. The 5 is a number but outside the range of the zoom, so its message names the limits.
    // The 5000 gets past the page's own check and brings up the text of the control's error.
    for (const Case& row : {Case{IDC_PAGE_ZOOM, "5", "Please enter an integer between 10 and 1000."},
                            {IDC_PAGE_HEIGHT, "", "Please enter an integer."},
                            {IDC_PAGE_WIDTH, "12,5", "Please enter an integer."},
                            {IDC_PAGE_WIDTH, "21.5", "Please enter an integer."},
                            {IDC_PAGE_VERTICAL_GRID, "1e3", "Please enter an integer."},
                            {IDC_PAGE_ZOOM, "12abc", "Please enter an integer."},
                            {IDC_PAGE_HEIGHT, "99999999999", "Please enter an integer."},
                            {IDC_PAGE_WIDTH, "5000", "Page/Viewport out of canvas"}}) {
        const std::string before = Text(row.Item);
        SetDlgItemTextA(dialog, row.Item, row.Entry);
        EXPECT_EQ(MessagesShownBy([&] { EXPECT_EQ(page->Apply(), E_FAIL); }), Strings{row.Message});
        EXPECT_EQ(page->IsPageDirty(), S_OK);
        // Puts the good value back, so that the next row has a single bad field and its message
        // can only come from that one.
        SetDlgItemTextA(dialog, row.Item, before.c_str());
    }
    EXPECT_EQ(control.Get("Modified"), false);
}

TEST_F(PropertyPage, GivesEachObjectTheLengthsInTheUnitThatItShows)
{
    const Container other(Container::Start::Inactive);
    other.Control.Set("MeasurementUnits", 5); // inches
    // The two controls differ in unit, and the page shows that of the first, millimetres. Applying
    // gives both that unit and a width of 20 in it.
    Open({&control, &other.Control});
    SetDlgItemTextA(dialog, IDC_PAGE_WIDTH, "20");
    EXPECT_EQ(page->Apply(), S_OK);
    for (const Client* edited : {&control, &other.Control}) {
        EXPECT_EQ(edited->Get("MeasurementUnits"), 1);
        EXPECT_EQ(edited->Get("PageWidth"), 20);
    }

    // The host changes its unit while the page is open.
    control.Set("MeasurementUnits", 5);
    // The field still means millimetres, since that is the unit the page shows. 100 mm / 25.4 *
    // 1440 = 5669 twips, which is why the height is read in that finer unit below.
    SetDlgItemTextA(dialog, IDC_PAGE_HEIGHT, "100");
    EXPECT_EQ(page->Apply(), S_OK);
    control.Set("MeasurementUnits", 3); // twips
    EXPECT_EQ(control.Get("PageHeight"), 5669);
}

BOOL CALLBACK ReadZoom(HWND child, LPARAM text)
{
    // The enumeration also visits the children of children, so it finds the field although it sits
    // in a page inside the sheet. The parameter carries the address of the string to fill.
    if (GetDlgCtrlID(child) == IDC_PAGE_ZOOM)
        *reinterpret_cast<std::string*>(text) = WindowTextOf(child);
    return TRUE;
}

TEST_F(PropertyPage, IsShownByThePropertiesVerb)
{
    std::string zoom;
    // The sheet is modal, so its field is read from here while DoVerb has yet to return.
    const DialogUser user([&](HWND sheet) { EnumChildWindows(sheet, ReadZoom, reinterpret_cast<LPARAM>(&zoom)); });
    EXPECT_EQ(form.DoVerb(OLEIVERB_PROPERTIES), S_OK);
    EXPECT_EQ(zoom, "100");
}

} // namespace
} // namespace ovk::test
