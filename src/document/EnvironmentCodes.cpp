// The settings that hosts read and change by code.

#include "document/Document.h"
#include "document/Notifications.h"
#include "document/view/Page.h"
#include "document/view/Viewport.h"

#include <functional>

namespace ovk {
namespace {

using Doc = TDrawDocument;
using Getter = std::function<int(const Doc&)>;
// False leaves out what follows a change.
using Setter = std::function<bool(Doc&, int)>;

// What follows a change.
enum Aftermath : unsigned { kNoRefresh = 0, kRepaint = 1, kLayout = 2, kChildren = 4 };

// One row of the table: how a code is read, how it is written, and which refreshes follow a
// successful write. After combines Aftermath bits, so several can be asked for at once.
struct Setting {
    EnvProp Code;
    Getter Get;
    Setter Set{}; // empty for what can only be read
    unsigned After = kNoRefresh;
};

// Two member pointers lead to the value: one picks the settings group in the document, the other
// the member in that group. Holder is deduced separately because a group may be declared in a base
// class of the document, as Appearance is, or in the document itself, as Editing is. The cast
// makes a bool read as 0 or 1 and an enum as its number.
template <class Group, class Holder, class Value>
Getter Field(Group Holder::*group, Value Group::*member)
{
    return [=](const Doc& doc) { return static_cast<int>(doc.*group.*member); };
}

// A value that is stored as it comes.
template <class Group, class Holder, class Value>
Setting Stored(EnvProp code, Group Holder::*group, Value Group::*member, unsigned after = kNoRefresh)
{
    // The cast fits the host's int to the member's type, so writing 5 to a bool stores true, which
    // then reads back as 1. The old value is not compared, so writing the same value again still
    // causes the refreshes.
    const auto set = [=](Doc& doc, int value) {
        doc.*group.*member = static_cast<Value>(value);
        return true;
    };
    return {code, Field(group, member), set, after};
}

// For what is seen on the canvas but takes no part in the layout: a change needs only a repaint.
template <class Value>
Setting Look(EnvProp code, Value TAppearance::*member)
{
    return Stored(code, &Doc::Appearance, member, kRepaint);
}

// Scroll bars and rulers take room beside the canvas, so the owner lays out its children first and
// the layout message follows. There is no repaint bit here.
Setting Bar(EnvProp code, bool TAppearance::*member)
{
    return Stored(code, &Doc::Appearance, member, kChildren | kLayout);
}

// No refresh bits: a permission changes nothing that is drawn.
Setting Permission(EnvProp code, bool TPermissions::*member)
{
    return Stored(code, &Doc::Permissions, member);
}

// A setter with checks of its own, whose outcome makes no difference to what follows.
template <class Value = int, class Function>
Setter Through(Function function)
{
    // std::invoke accepts member functions such as SetZoom as well as free ones such as
    // SetCanvasWidth. Value must be named for setters that take an enum, since an int does not
    // convert to one by itself. A result from the function is dropped, so a refused page width
    // still counts as a change in SetEnvProp.
    return [=](Doc& doc, int value) {
        std::invoke(function, doc, static_cast<Value>(value));
        return true;
    };
}

// The document holds no copy of such a value: each read and each write is a message to the owner.
// The fallback is what a read gives when the owner leaves the answer untouched.
Setting KeptByOwner(EnvProp code, DocumentMessage message, int fallback, unsigned after)
{
    return {code, [=](const Doc& doc) { return GetOwnerValue(doc, message, fallback); },
            Through([=](Doc& doc, int value) { SetOwnerValue(doc, message, value); }), after};
}

Setting ScrollAxis(EnvProp code, LONG Point::*axis)
{
    // SetScrollOrigin takes a whole point, so the other coordinate is passed on as it stands. Its
    // result decides whether the layout message follows.
    const auto set = [=](Doc& doc, int value) {
        Point origin = doc.View.ScrollOrigin;
        origin.*axis = value;
        return SetScrollOrigin(doc, origin);
    };
    return {code, [=](const Doc& doc) { return doc.View.ScrollOrigin.*axis; }, set, kLayout};
}

bool SetPaperShadowOffset(Doc& doc, int offset)
{
    // Both limits are allowed values. A refusal leaves the old offset and, through the false
    // result, also skips the stale mark and the repaint.
    if (offset < 0 || offset > kMaxPaperShadowOffset)
        return false;
    doc.Appearance.PaperShadowOffset = offset;
    return true;
}

// The switch is the whole system's, but is neither saved in the profile nor broadcast.
bool SetFontSmoothing(Doc&, int on)
{
    // This action takes the switch in the second argument, not through the pointer.
    SystemParametersInfoA(SPI_SETFONTSMOOTHING, on != 0, nullptr, 0);
    return true;
}

int GetFontSmoothing(const Doc&)
{
    // Starting from FALSE makes a failed call read as off, and the comparison below turns any
    // nonzero answer into 1.
    BOOL on = FALSE;
    SystemParametersInfoA(SPI_GETFONTSMOOTHING, 0, &on, 0);
    return on != FALSE;
}

const Setting* FindSetting(EnvProp code)
{
    using enum EnvProp;
    // Built on the first call and kept for the life of the process, so the functions are made once
    // and the pointers handed out stay valid. A row without a setter is read-only, and a row
    // without bits gets no refresh beyond the stale mark. PageZoom and Zoom are two codes for the
    // same value.
    static const Setting settings[] = {
        {PageHeight, Field(&Doc::Page, &TPageSettings::Height), Through(&Doc::SetPageHeight)},
        {PageWidth, Field(&Doc::Page, &TPageSettings::Width), Through(&Doc::SetPageWidth)},
        {CanvasWidth, [](const Doc& doc) { return doc.Page.Canvas.cx; }, Through(SetCanvasWidth), kLayout},
        {CanvasHeight, [](const Doc& doc) { return doc.Page.Canvas.cy; }, Through(SetCanvasHeight), kLayout},
        {OriginX, [](const Doc& doc) { return doc.Page.Origin.x; }},
        {OriginY, [](const Doc& doc) { return doc.Page.Origin.y; }},
        Stored(Landscape, &Doc::Page, &TPageSettings::Landscape, kRepaint | kLayout),

        {ShapeCount, [](const Doc& doc) { return doc.Shapes.GetCount(); }},
        {HorizontalGuidelineCount, [](const Doc& doc) { return doc.HorizontalGuidelines.GetCount(); }},
        {VerticalGuidelineCount, [](const Doc& doc) { return doc.VerticalGuidelines.GetCount(); }},

        {PageZoom, Field(&Doc::View, &TViewSettings::Zoom), Through(&Doc::SetZoom), kLayout},
        {Zoom, Field(&Doc::View, &TViewSettings::Zoom), Through(&Doc::SetZoom), kLayout},
        ScrollAxis(ViewportOriginX, &Point::x),
        ScrollAxis(ViewportOriginY, &Point::y),
        Stored(DirectPrinting, &Doc::View, &TViewSettings::DirectPrinting),
        {RTFAntiAliasing, GetFontSmoothing, SetFontSmoothing, kRepaint},

        Look(BackgroundColor, &TAppearance::BackgroundColor),
        Look(PaperColor, &TAppearance::PaperColor),
        Look(PaperOutlineColor, &TAppearance::PaperOutlineColor),
        Look(PaperShadowColor, &TAppearance::PaperShadowColor),
        Look(GridColor, &TAppearance::GridColor),
        Look(GuidelineColor, &TAppearance::GuidelineColor),
        Look(ShowPaper, &TAppearance::ShowPaper),
        Look(ShowPaperOutline, &TAppearance::ShowPaperOutline),
        Look(ShowPaperShadow, &TAppearance::ShowPaperShadow),
        Look(ShowGrid, &TAppearance::ShowGrid),
        Look(ShowGuidelines, &TAppearance::ShowGuidelines),
        Look(ShowSelection, &TAppearance::ShowSelection),
        Look(ShowConnectors, &TAppearance::ShowConnectors),
        {PaperShadowOffset, Field(&Doc::Appearance, &TAppearance::PaperShadowOffset), SetPaperShadowOffset, kRepaint},

        Bar(ShowHorizontalScrollBar, &TAppearance::ShowHorizontalScrollBar),
        Bar(ShowVerticalScrollBar, &TAppearance::ShowVerticalScrollBar),
        Bar(ShowHorizontalRuler, &TAppearance::ShowHorizontalRuler),
        Bar(ShowVerticalRuler, &TAppearance::ShowVerticalRuler),
        KeptByOwner(RulerMeasurementUnits, kMsgRulerUnits, ovkUnitsMilimeter, kLayout),
        KeptByOwner(AllowWheel, kMsgAllowWheel, true, kNoRefresh),

        Permission(AllowSelect, &TPermissions::AllowSelect),
        Permission(AllowDragSelect, &TPermissions::AllowDragSelect),
        Permission(AllowDelete, &TPermissions::AllowDelete),
        Permission(AllowDeletePoints, &TPermissions::AllowDeletePoints),
        Permission(AllowRotate, &TPermissions::AllowRotate),
        Permission(AllowResize, &TPermissions::AllowResize),
        Permission(AllowMove, &TPermissions::AllowMove),
        Permission(AllowEditPoints, &TPermissions::AllowEditPoints),

        Stored(SnapToGuidelines, &Doc::Snap, &TSnapSettings::ToGuidelines),
        Stored(SnapToGrid, &Doc::Snap, &TSnapSettings::ToGrid),
        {HorizontalGrid, Field(&Doc::Snap, &TSnapSettings::HorizontalGrid), Through(&Doc::SetHorizontalGridSpacing)},
        {VerticalGrid, Field(&Doc::Snap, &TSnapSettings::VerticalGrid), Through(&Doc::SetVerticalGridSpacing)},

        {EditMode, Field(&Doc::Editing, &TEditState::Mode), Through<ovkEditMode>(&Doc::SetEditMode), kRepaint},
        {CurrentObjectType, Field(&Doc::Editing, &TEditState::CreationType),
         Through<ovkShapeType>(&Doc::SetCreationType)},
        {CurrentPolygonType, Field(&Doc::Editing, &TEditState::CreationPolygonType),
         Through<ovkPolygonTypes>(&Doc::SetCreationPolygonType)},
    };
    // A linear search on the Code member; if a code stood in two rows, the first would win.
    const Setting* found = std::ranges::find(settings, code, &Setting::Code);
    return found != std::end(settings) ? found : nullptr;
}

} // namespace

std::optional<int> TDrawDocument::GetEnvProp(EnvProp code) const
{
    const Setting* setting = FindSetting(code);
    return setting ? std::optional(setting->Get(*this)) : std::nullopt;
}

void TDrawDocument::SetEnvProp(EnvProp code, int value)
{
    const Setting* setting = FindSetting(code);
    // Three cases end here without any refresh: an unknown code, a read-only one such as
    // ShapeCount, and a value that the setter refused. The test of Set has to come before the
    // call, because calling an empty std::function throws.
    if (!setting || !setting->Set || !setting->Set(*this, value))
        return;
    // Comes before the repaint, so that painting does not reuse a page bitmap from before the
    // change. It happens for every accepted write, even one whose row has no bits.
    MarkPageStale();
    if (setting->After & kRepaint)
        RepaintAll();
    if (setting->After & kChildren)
        Owner.LayoutChildren();
    // Last, because the host's handler runs inside this call and may change the document again; by
    // then the children already have their new places. A scroll bar switch has bits 4 and 2, so it
    // passes the repaint test and takes both later branches.
    if (setting->After & kLayout)
        NotifyLayoutChanged(*this);
}

} // namespace ovk
