#include "ResourceIds.h"
#include "platform/com/Bstr.h"
#include "support/Container.h"
#include "support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

class PropertyPage : public testing::Test {
protected:
    PropertyPage()
    {
        CLSID classId{};
        ThrowIfFailed(CLSIDFromProgID(L"ORVEKDRAW20.ORVEKDrawPropPage.1", &classId));
        ThrowIfFailed(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, page.PutVoid()));
    }

    void Open()
    {
        IUnknown* object = control.pdispVal;
        ThrowIfFailed(page->SetObjects(1, &object));
        const Rect bounds(0, 0, 400, 200);
        ThrowIfFailed(page->Activate(form.Frame(), &bounds, FALSE));
        dialog = GetWindow(form.Frame(), GW_CHILD);
    }

    std::string Title() const
    {
        PROPPAGEINFO info{};
        ThrowIfFailed(page->GetPageInfo(&info));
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
    EXPECT_EQ(Title(), "General");
    Open();
    EXPECT_EQ(Title(), "Orvek Draw v3.0 ActiveX Control Properties");
    EXPECT_FALSE(IsDlgButtonChecked(dialog, IDC_PAGE_SHOW_GRID));
    EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_PAGE_SHOW_GUIDELINES));
    EXPECT_EQ(Text(IDC_PAGE_WIDTH), "210");
    EXPECT_EQ(Text(IDC_PAGE_ZOOM), "150");
    EXPECT_EQ(Text(IDC_PAGE_UNITS), "Milimeters");
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

TEST_F(PropertyPage, AppliesWhatChangedWithLengthsInTheUnitChosenBesideThem)
{
    Open();
    CheckDlgButton(dialog, IDC_PAGE_SHOW_GRID, BST_CHECKED);
    PressButton(dialog, IDC_PAGE_SHOW_GRID);
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    SetDlgItemTextA(dialog, IDC_PAGE_WIDTH, "300");
    SetDlgItemTextA(dialog, IDC_PAGE_HORIZONTAL_GRID, "100");
    SendDlgItemMessageA(dialog, IDC_PAGE_UNITS, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>("Twips"));

    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(control.Get("ShowGrid"), true);
    EXPECT_EQ(control.Get("MeasurementUnits"), 3);
    EXPECT_EQ(control.Get("PageWidth"), 300);
    EXPECT_EQ(control.Get("HorizontalGrid"), 100);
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
    for (const Case& row : {Case{IDC_PAGE_ZOOM, "5", "Please enter an integer between 10 and 1000."},
                            {IDC_PAGE_HEIGHT, "", "Please enter an integer."},
                            {IDC_PAGE_WIDTH, "5000", "Page/Viewport out of canvas"}}) {
        const std::string before = Text(row.Item);
        SetDlgItemTextA(dialog, row.Item, row.Entry);
        EXPECT_EQ(MessagesShownBy([&] { EXPECT_EQ(page->Apply(), E_FAIL); }), Strings{row.Message});
        EXPECT_EQ(page->IsPageDirty(), S_OK);
        SetDlgItemTextA(dialog, row.Item, before.c_str());
    }
    EXPECT_EQ(control.Get("Modified"), false);
}

BOOL CALLBACK ReadZoom(HWND child, LPARAM text)
{
    if (GetDlgCtrlID(child) == IDC_PAGE_ZOOM)
        *reinterpret_cast<std::string*>(text) = WindowTextOf(child);
    return TRUE;
}

TEST_F(PropertyPage, IsShownByThePropertiesVerb)
{
    std::string zoom;
    const DialogUser user([&](HWND sheet) { EnumChildWindows(sheet, ReadZoom, reinterpret_cast<LPARAM>(&zoom)); });
    EXPECT_EQ(form.DoVerb(OLEIVERB_PROPERTIES), S_OK);
    EXPECT_EQ(zoom, "100");
}

} // namespace
} // namespace ovk::test
