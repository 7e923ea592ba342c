/*
 * Takes the control through activation, resizing, closing and drawing in a test container, and
 * once in ATL's own. The container records the calls the control makes on its site, and taking the
 * record empties it, so each check sees only the latest step. The drawing tests compare the
 * control's direct output with its metafile, both without a window and with one.
 */
#include "Guids.h"
#include "control/ChildWindows.h"
#include "platform/GlobalMemory.h"
#include "support/Container.h"
#include "support/GdiHandles.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

TEST(Activation, GoesThroughItsStatesInOrder)
{
    Container form(Container::Start::Inactive);
    EXPECT_EQ(form.Control.Get("hWnd"), 0);

    EXPECT_EQ(form.DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);
    EXPECT_EQ(form.TakeSiteCalls(), (Strings{"OnInPlaceActivate", "ShowObject"}));
    EXPECT_EQ(form.Control.Get("hWnd"), HandleToLong(form.ControlWindow()));
    EXPECT_EQ(WindowTextOf(form.Canvas()), "Canvas");
    EXPECT_EQ(GetFocus(), form.ControlWindow());

    // The control is already active in place, so only the calls for the user interface are added.
    EXPECT_EQ(form.DoVerb(OLEIVERB_UIACTIVATE), S_OK);
    EXPECT_EQ(form.TakeSiteCalls(), (Strings{"OnUIActivate", "SetActiveObject(control)"}));

    form.Resize({300, 200});
    EXPECT_EQ(ClientRectOf(form.ControlWindow()), Rect(0, 0, 300, 200));

    // A changed property makes the control dirty, and that is why SaveObject is among the calls
    // when it closes. The deactivation calls undo activation in reverse order, and the save comes
    // last.
    form.Control.Set("Zoom", 50);
    EXPECT_EQ(form.As<IOleObject>()->Close(OLECLOSE_SAVEIFDIRTY), S_OK);
    EXPECT_EQ(form.TakeSiteCalls(),
              (Strings{"SetActiveObject(Nothing)", "OnUIDeactivate", "OnInPlaceDeactivate", "SaveObject"}));
    EXPECT_EQ(form.ControlWindow(), nullptr);

    EXPECT_EQ(form.DoVerb(OLEIVERB_SHOW), S_OK);
    EXPECT_NE(form.Child(kVerticalScrollBarId), nullptr);
    // Closing destroyed the window but not the state: the new window opens with the zoom set
    // before.
    EXPECT_EQ(form.Control.Get("Zoom"), 50);
}

TEST(Activation, ComesBackAfterItsWindowWasDestroyedBehindItsBack)
{
    Container form;
    DestroyWindow(form.ControlWindow());
    // Setting a property that affects the view must work while the window is already gone, before
    // activation makes a new one.
    form.Control.Set("ShowGrid", true);
    EXPECT_EQ(form.DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);
    EXPECT_NE(form.Canvas(), nullptr);
}

TEST(Activation, LeavesNoGdiObjectBehind)
{
    const auto cycle = [] {
        const Container form;
        PumpMessages();
    };
    // A first cycle goes unmeasured, because objects that are created once and then kept would
    // otherwise count as left behind.
    cycle();
    const auto before = LiveGdiHandles();
    cycle();
    EXPECT_EQ(LiveGdiHandles(), before);
}

TEST(Activation, WorksInTheSystemsOwnContainer)
{
    // Declared first and so destroyed last: the library has to stay loaded until the container,
    // whose code lives in it, has been released.
    const UniqueHandle<HMODULE, FreeLibrary> library(LoadLibraryA("atl.dll"));
    using Attach = HRESULT(WINAPI*)(IUnknown*, HWND, IUnknown**);
    const auto attach =
        reinterpret_cast<Attach>(reinterpret_cast<void (*)()>(GetProcAddress(library, "AtlAxAttachControl")));
    ASSERT_NE(attach, nullptr);

    const Client control = CreateObject(kControlProgId);
    OwnedWindow frame(
        CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr));
    ComPtr<IUnknown> container;
    ASSERT_EQ(attach(control.Object().Get(), frame, container.Put()), S_OK);

    const HWND window = GetWindow(frame, GW_CHILD);
    EXPECT_EQ(control.Get("hWnd"), HandleToLong(window));
    EXPECT_EQ(ClientRectOf(window), Rect(0, 0, 400, 300));
    // The move sends its size messages before it returns, so the control's window can be checked
    // without pumping messages.
    MoveWindow(frame, 0, 0, 500, 350, TRUE);
    EXPECT_EQ(ClientRectOf(window), Rect(0, 0, 500, 350));
    PumpMessages();

    // Destroying the frame takes the control's window with it. The control itself is still held
    // here and must now report that it has none.
    frame.Reset();
    EXPECT_EQ(control.Get("hWnd"), 0);
}

TEST(Activation, StockPropertiesShapeTheWindow)
{
    const Container form;
    form.Control.Set("BorderStyle", 1);
    // The numbers fit a window 640 wide: a plain border takes one pixel on each side and leaves
    // 638, the sunken edge takes two and leaves 636.
    EXPECT_EQ(ClientRectOf(form.ControlWindow()).Width(), 638);
    form.Control.Set("BorderStyle", 0);
    form.Control.Set("Appearance", 1);
    EXPECT_EQ(ClientRectOf(form.ControlWindow()).Width(), 636);
    EXPECT_EQ(ErrorOf([&] { form.Control.Set("BorderStyle", 2); }), 380);
    form.Control.Set("Enabled", false);
    EXPECT_FALSE(IsWindowEnabled(form.ControlWindow()));
    // S_OK means changed here; an unchanged object answers S_FALSE.
    EXPECT_EQ(form.As<IPersistStreamInit>()->IsDirty(), S_OK);
}

TEST(Activation, DescribesItselfToTheContainer)
{
    const Container form(Container::Start::Inactive);
    DWORD status = 0;
    EXPECT_EQ(form.As<IOleObject>()->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
    EXPECT_EQ(status, 0x20191U);

    GUID events{};
    EXPECT_EQ(form.As<IProvideClassInfo2>()->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events), S_OK);
    EXPECT_EQ(events, MakeGuid(UUID_CONTROL_EVENTS));
    ComPtr<ITypeInfo> coclass;
    EXPECT_EQ(form.As<IProvideClassInfo>()->GetClassInfo(coclass.Put()), S_OK);

    CAUUID pages{};
    ASSERT_EQ(form.As<ISpecifyPropertyPages>()->GetPages(&pages), S_OK);
    // The array is allocated by the control and belongs to the caller, who has to free it with the
    // COM allocator.
    const UniqueHandle<void*, CoTaskMemFree> owner(pages.pElems);
    EXPECT_EQ(std::vector(pages.pElems, pages.pElems + pages.cElems),
              (std::vector{MakeGuid(UUID_PROPERTY_PAGE), MakeGuid("0BE35201-8F91-11CE-9DE3-00AA004BB851")}));
}

// Plays the control's metafile into the whole canvas.
void PlayPicture(const Container& form, TestCanvas& canvas)
{
    FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    STGMEDIUM medium{};
    ASSERT_EQ(form.As<IDataObject>()->GetData(&format, &medium), S_OK);
    {
        const SavedDC saved(canvas);
        // The viewport extent has an effect only in a mapping mode that can be scaled, so the mode
        // is set first. The saved state brings the old mapping back at the end of the block.
        SetMapMode(canvas, MM_ANISOTROPIC);
        SetViewportExtEx(canvas, canvas.GetRect().Width(), canvas.GetRect().Height(), nullptr);
        // The temporary keeps the memory locked until the metafile has been played. The medium is
        // released only after that.
        EXPECT_TRUE(PlayMetaFile(canvas, LockedMemory(medium.hMetaFilePict).As<METAFILEPICT>()->hMF));
    }
    ReleaseStgMedium(&medium);
}

TEST(Presentation, WithoutAWindowIsABlankSheet)
{
    const Container form(Container::Start::Inactive);
    // Extents are in hundredths of a millimetre: at 96 pixels per inch, 5292 / 2540 * 96 is 200
    // and 3175 / 2540 * 96 is 120.
    SIZEL extent{5292, 3175}; // 200 x 120 pixels
    ASSERT_EQ(form.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent), S_OK);

    TestCanvas drawn(200, 120);
    const Rect bounds = drawn.GetRect();
    ASSERT_EQ(OleDraw(form.Control.Object().Get(), DVASPECT_CONTENT, drawn, &bounds), S_OK);
    // The sheet is 100 high and 66 wide: (67, 10) to (133, 110).
    EXPECT_EQ(drawn.At(0, 60), kBlack);
    EXPECT_EQ(drawn.At(66, 60), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(drawn.At(67, 60), kBlack);
    // The sheet of 66 by 100 has a black outline one pixel wide, which leaves 64 by 98 in white. A
    // pixel just right of the sheet is dark grey.
    EXPECT_EQ(drawn.Count(kWhite), 64 * 98);
    EXPECT_EQ(drawn.At(135, 60), RGB(64, 64, 64));

    TestCanvas played(200, 120);
    PlayPicture(form, played);
    EXPECT_EQ(played.DifferenceFrom(drawn), 0);
}

// Writes down the notifications in the order they arrive, each with a space after it, so that one
// string comparison checks both their order and their number.
class ViewSink final : public Implements<ComObject, IAdviseSink> {
public:
    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override { Calls += "data "; }
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { Calls += "view "; }
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}
    STDMETHODIMP_(void) OnClose() override { Calls += "close "; }

    std::string Calls;
};

TEST(Presentation, AContainerThatDrawsTheControlHearsOfChanges)
{
    Container form(Container::Start::Inactive);
    const auto sink = MakeCom<ViewSink>();
    FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    DWORD cookie = 0;
    // Asked for only once, the view notification ends with the first change. The resize therefore
    // gives "view data" and the new border only "data", before closing gives "close".
    ASSERT_EQ(form.As<IViewObject>()->SetAdvise(DVASPECT_CONTENT, ADVF_ONLYONCE, sink.Get()), S_OK);
    ASSERT_EQ(form.As<IDataObject>()->DAdvise(&format, ADVF_NODATA, sink.Get(), &cookie), S_OK);
    // Both connections write to the same cookie; neither is needed, since the test never
    // disconnects.
    ASSERT_EQ(form.As<IOleObject>()->Advise(sink.Get(), &cookie), S_OK);

    SIZEL extent{1000, 1000};
    form.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
    form.Control.Set("BorderStyle", 1);
    form.Close();
    EXPECT_EQ(sink->Calls, "view data data close ");
}

TEST(Presentation, WithAWindowIsTheView)
{
    const Container form;
    form.Control.Set("ShowPaper", false);
    form.Control.Set("BackgroundColor", RGB(0, 128, 0));

    TestCanvas played(160, 120);
    PlayPicture(form, played);
    EXPECT_EQ(played.At(80, 60), RGB(0, 128, 0));

    TestCanvas drawn(200, 200);
    const Rect bounds(100, 100, 180, 160);
    ASSERT_EQ(OleDraw(form.Control.Object().Get(), DVASPECT_CONTENT, drawn, &bounds), S_OK);
    // The bounds lie away from the corner of the canvas, which shows that the drawing is moved
    // there, fills them and leaves the rest untouched.
    EXPECT_EQ(drawn.InkBounds(), bounds);
    EXPECT_EQ(drawn.At(140, 130), RGB(0, 128, 0));
}

} // namespace
} // namespace ovk::test
