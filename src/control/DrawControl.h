#pragma once

#include "control/Errors.h"
#include "control/Printing.h"
#include "control/automation/ObjectModel.h"
#include "document/Document.h"
#include "document/view/CanvasWnd.h"
#include "document/view/DrawRuler.h"
#include "platform/ole/OleControl.h"

#include <optional>
#include <string>

namespace ovk {

// The ActiveX control: a document, the windows that show it, and the host's way to both.
class CORVEKDrawCtrl final : public OleControl, private TDocumentOwner {
public:
    CORVEKDrawCtrl();

    static const ControlClass& Description();
    const DispatchTable& Table() const override;

    TDrawDocument& Document() { return document_; }

    // The container's dirty state, which the Modified event announces when it goes from clean to modified.
    void SetModifiedFlag(bool modified);
    // Throws the error, unless reporting is off or events are frozen: then the caller goes on.
    void ReportError(AutomationError error, std::string_view text = {}) const;

    void LayoutChildren() override;

private:
    // The numbers by which events name the two scroll bars.
    enum class Axis : short { Horizontal = 0, Vertical = 1 };
    enum class FileAccess { Reading, Writing };

    struct Keystroke {
        UINT Message;
        WPARAM Key;

        bool operator==(const Keystroke&) const = default;
    };

    struct PersistedKey;

    // The document's owner, and the modified state (DrawControl.cpp)
    TControlBlock GetControlBlock() const override;
    void SetControlBlock(const TControlBlock& block) override;
    std::shared_ptr<void> KeepAlive() override;
    void OnModified() override;

    // The window, focus and keys (ControlWindow.cpp)
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreTranslateMessage(const MSG& message) override;
    void OnDraw(HDC dc, const Rect& bounds) override;
    bool OnCreate();
    void OnPaint();
    LRESULT OnKey(UINT message, WPARAM key, LPARAM details);

    // Layout and scrolling (Layout.cpp)
    void RefreshRulersAndScrollBars();
    void UpdateRulers();
    void UpdateScrollBar(Axis axis);
    void OnScroll(Axis axis, int code, int thumbPosition = 0);
    void OnMouseWheel(int delta);
    HWND ScrollBar(Axis axis) const { return axis == Axis::Horizontal ? horizontalBar_ : verticalBar_; }

    // What the document and the child windows report (Events.cpp)
    std::optional<LRESULT> OnDocumentMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnOwnerMessage(DocumentMessage message, WPARAM wParam, LPARAM lParam) override;
    void OnParentNotify(UINT childMessage, Point point);
    void OnDropFiles(HDROP drop);
    // Passes on the outcome of a file operation, after offering a failure to the host and raising it.
    bool CheckFileResult(bool succeeded, FileAccess access);

    // PersistedProperties.cpp
    static const std::vector<PersistedKey>& PersistedKeys();
    void DoPropExchange(PropertyExchange& exchange) override;

    // Properties.cpp
    static DispatchMembers ObjectProperties();
    static DispatchMembers DocumentProperties();
    static DispatchMembers PageProperties();
    static DispatchMembers RulerProperties();
    static DispatchMembers HostProperties();
    void SetAllowErrorReporting(bool allow);
    void SetRulerUnits(int units);

    // Methods.cpp
    // For a method that reads, stores or changes the drawing or its history, or a property whose new value changes
    // the history: text that the user is typing joins the drawing first.
    static DispatchMember OnDrawing(DispatchMember member);
    static DispatchMembers OnDrawing(DispatchMembers members);
    static DispatchMembers EditingMethods();
    static DispatchMembers FileMethods();
    static DispatchMembers DrawingMethods();
    static DispatchMembers DialogMethods();
    bool EditTextBox(long shapeID);
    bool PrintDocument(bool showDialog);

    TDrawDocument document_;
    TCanvasWnd canvas_;
    TDrawRuler horizontalRuler_;
    TDrawRuler verticalRuler_;
    TDrawRuler cornerBox_;
    OwnedWindow horizontalBar_;
    OwnedWindow verticalBar_;
    TPrinting printing_;

    bool allowWheel_ = true;
    bool allowErrorReporting_ = true;
    std::string dataString_;
    int dataInt_ = 0;

    // Handled already when the container showed it to us; it may or may not come again as a message.
    std::optional<Keystroke> preTranslated_;

    // Last, so that no automation object can reach a document that is being destroyed.
    TObjectModel objectModel_{document_, *this, [this] { SetModifiedFlag(true); }};
};

} // namespace ovk
