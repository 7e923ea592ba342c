/*
 * Ties the control to its document, its canvas and its COM base class. The class description and
 * the dispatch table are built once, at first use, and shared by all instances. The other methods
 * handle the modified state, error reports, the settings kept in the control itself, and its
 * lifetime.
 */
#include "control/DrawControl.h"

#include "Guids.h"
#include "ResourceIds.h"
#include "control/DispatchIds.h"

namespace ovk {

CORVEKDrawCtrl::CORVEKDrawCtrl() : OleControl(Description()), document_(*this), canvas_(document_)
{
    // Script hosts use a control without ever initialising it.
    ThrowIfFailed(InitNew());
}

const ControlClass& CORVEKDrawCtrl::Description()
{
    static const ControlClass description{
        .ClassId = MakeGuid(UUID_CONTROL),
        .EventsIid = MakeGuid(UUID_CONTROL_EVENTS),
        .TypeName = IDS_CONTROL_TYPE,
        .MiscStatus = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INSIDEOUT |
                      OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE,
        .PersistenceVersion = kVersion2_0,
        .InitialSize = {400, 300},
        .PropertyPages = {MakeGuid(UUID_PROPERTY_PAGE), CLSID_CColorPropPage},
    };
    return description;
}

const DispatchTable& CORVEKDrawCtrl::Table() const
{
    static const DispatchTable table(MakeGuid(UUID_CONTROL_DISPATCH),
                                     {StockProperties(), ObjectProperties(), DocumentProperties(), PageProperties(),
                                      RulerProperties(), HostProperties(), EditingMethods(), FileMethods(),
                                      DrawingMethods(), DialogMethods()});
    return table;
}

void CORVEKDrawCtrl::SetModifiedFlag(bool modified)
{
    if (modified)
        SetDirty();
    else
        StoreModified(false);
}

void CORVEKDrawCtrl::OnModified()
{
    FireUnlessFrozen(ControlEvent::Modified);
}

void CORVEKDrawCtrl::ReportError(AutomationError error, std::string_view text) const
{
    // Returns quietly when reporting is off or events are frozen, so callers must cope with coming
    // back from here.
    if (allowErrorReporting_ && !EventsFrozen())
        ThrowError(error, text);
}

TControlBlock CORVEKDrawCtrl::GetControlBlock() const
{
    // Filled by position, vertical hair line first; SetControlBlock puts the same four values
    // back.
    return {verticalRuler_.GetHairLine(), horizontalRuler_.GetHairLine(), dataString_, dataInt_};
}

void CORVEKDrawCtrl::SetControlBlock(const TControlBlock& block)
{
    verticalRuler_.SetHairLine(block.VerticalHair);
    horizontalRuler_.SetHairLine(block.HorizontalHair);
    dataString_ = block.DataString;
    dataInt_ = block.DataInt;
}

std::shared_ptr<void> CORVEKDrawCtrl::KeepAlive()
{
    // The shared pointer owns a COM reference, so the control lives at least until the last copy
    // of it is gone.
    return std::make_shared<ComPtr<IUnknown>>(SelfReference());
}

} // namespace ovk
