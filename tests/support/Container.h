#pragma once

// A form with the registered control on it:
//
//     Container form;
//     form.Control.Set("Zoom", 200);
//     EXPECT_EQ(form.Events->Take(), Strings{"Modified()"});

#include "platform/Bytes.h"
#include "platform/Window.h"
#include "support/Client.h"
#include "support/EventSink.h"

namespace ovk::test {

inline constexpr char kControlProgId[] = "ORVEKDRAW20.ORVEKDrawCtrl";

class ContainerSite;

class Container {
public:
    enum class Start {
        Active,   // initialised and in-place active, with no event written down yet
        Inactive, // initialised, without a window
    };

    static constexpr Size kControlSize{640, 480};

    explicit Container(Start start = Start::Active);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // One of the control's interfaces.
    template <class Interface>
    ComPtr<Interface> As() const
    {
        return Control.As<ComPtr<Interface>>();
    }

    HRESULT DoVerb(LONG verb);
    void Resize(Size size);
    void FreezeEvents(bool freeze) const { As<IOleControl>()->FreezeEvents(freeze); }
    // Closes the control and gives up every reference to it. May be called inside an event.
    void Close();

    HWND Frame() const { return frame_; }
    HWND ControlWindow() const;
    HWND Child(int id) const { return GetDlgItem(ControlWindow(), id); }
    HWND Canvas() const;

    // What the control asked of its site and frame since the last call, such as "OnUIActivate" or "EnableModeless(0)".
    Strings TakeSiteCalls();

    Client Control;
    const ComPtr<EventSink> Events = MakeCom<EventSink>();

private:
    OwnedWindow frame_;
    ComPtr<ContainerSite> site_;
    ComPtr<IConnectionPoint> eventSource_;
    DWORD cookie_ = 0;
};

// Calls an export of the control's module that takes no arguments, such as "DllCanUnloadNow".
HRESULT CallModuleExport(const char* name);

// Dispatches what is in the thread's queue, paint messages included.
void PumpMessages();

// What the clipboard holds in the format; nothing when it holds none or another program has it open.
Bytes ClipboardBytes(UINT format);

} // namespace ovk::test
