// The properties of _DORVEKDraw.

#include "control/DispatchIds.h"
#include "control/DocumentSetting.h"
#include "control/DrawControl.h"
#include "control/automation/ObjectType.h"
#include "document/view/Units.h"

namespace ovk {
namespace {

using Control = CORVEKDrawCtrl;
using Id = ControlMember;

// What follows the storing of a setting, before the control counts as modified.
enum class Then { Nothing, Repaint, Layout };

void FinishChange(Control& control, Then then)
{
    if (then == Then::Layout)
        control.LayoutChildren();
    else if (then == Then::Repaint)
        control.Document().RepaintAll();
    control.SetModifiedFlag(true);
}

template <class Group, class T>
auto Getter(T Group::*member)
{
    return [member](Control& control) { return SettingOf(control.Document(), member); };
}

template <class Group, class T>
DispatchMember Setting(Id id, const char* name, T Group::*member, Then then = Then::Nothing)
{
    return Property(id, name, Getter(member), [member, then](Control& control, T value) {
        SettingOf(control.Document(), member) = value;
        FinishChange(control, then);
    });
}

// The text that links begin with must not become another on the way (ToAnsiExactly).
DispatchMember HyperlinkBaseSetting()
{
    return Property(Id::HyperlinkBase, "HyperlinkBase", Getter(&TDocumentSettings::HyperlinkBase),
                    [](Control& control, const ExactText& base) {
                        if (!base.Text) {
                            control.ReportError(AutomationError::InvalidParameter);
                            return;
                        }
                        control.Document().HyperlinkBase = *base.Text;
                        FinishChange(control, Then::Nothing);
                    });
}

// System colours are resolved once, here. Nothing, after raising an error, for a value that is no colour.
std::optional<COLORREF> TranslateColor(const Control& control, OLE_COLOR color)
{
    const std::optional<COLORREF> translated = ResolveColor(color);
    if (!translated)
        control.ReportError(AutomationError::InvalidParameter);
    return translated;
}

DispatchMember ColorSetting(Id id, const char* name, COLORREF TAppearance::*member)
{
    return Property(id, name, Getter(member), [member](Control& control, OLE_COLOR color) {
        if (const std::optional<COLORREF> translated = TranslateColor(control, color)) {
            control.Document().Appearance.*member = *translated;
            FinishChange(control, Then::Repaint);
        }
    });
}

// A setting of which hosts know `Number`, and that takes only the values of its enumeration.
template <class Number, class Enum>
DispatchMember CreationSetting(Id id, const char* name, Enum TEditState::*member, void (TDrawDocument::*set)(Enum),
                               bool (*isValid)(int))
{
    return Property(
        id, name, [member](Control& control) { return static_cast<Number>(control.Document().Editing.*member); },
        [set, isValid](Control& control, Number value) {
            if (!isValid(value))
                return control.ReportError(AutomationError::InvalidParameter);
            (control.Document().*set)(static_cast<Enum>(value));
            control.SetModifiedFlag(true);
        });
}

template <class Group>
auto LengthGetter(int Group::*member)
{
    return [member](Control& control) {
        return TruncateToInt(control.Document().TwipsToUser(SettingOf(control.Document(), member)));
    };
}

DispatchMember GridSpacing(Id id, const char* name, int TSnapSettings::*member, void (TDrawDocument::*set)(int))
{
    return Property(id, name, LengthGetter(member), [set](Control& control, long spacing) {
        TDrawDocument& document = control.Document();
        (document.*set)(document.UserToTwips(static_cast<float>(spacing)));
        control.SetModifiedFlag(true);
    });
}

DispatchMember ScrollingLimit(Id id, const char* name, LONG Size::*side)
{
    return Property(
        id, name, [side](Control& control) { return control.Document().View.OptimizedScrollingLimit.*side; },
        [side](Control& control, long pixels) { control.Document().View.OptimizedScrollingLimit.*side = pixels; });
}

template <class T>
DispatchMember PlainMember(Id id, const char* name, T Control::*member)
{
    return Property(
        id, name, [member](Control& control) { return control.*member; },
        [member](Control& control, T value) { control.*member = value; });
}

template <class T>
void ChangeHair(TDrawRuler& ruler, T THairLine::*member, std::type_identity_t<T> value)
{
    THairLine hair = ruler.GetHairLine();
    hair.*member = value;
    ruler.SetHairLine(hair);
}

DispatchMember HairSize(Id id, MemberNames names, TDrawRuler Control::*ruler, int THairLine::*member)
{
    return Property(
        id, names, [ruler, member](Control& control) { return (control.*ruler).GetHairLine().*member; },
        [ruler, member](Control& control, long pixels) { ChangeHair(control.*ruler, member, pixels); });
}

DispatchMember HairColor(Id id, const char* name, TDrawRuler Control::*ruler)
{
    return Property(
        id, name, [ruler](Control& control) { return (control.*ruler).GetHairLine().Color; },
        [ruler](Control& control, OLE_COLOR color) {
            if (const std::optional<COLORREF> translated = TranslateColor(control, color))
                ChangeHair(control.*ruler, &THairLine::Color, *translated);
        });
}

} // namespace

DispatchMembers CORVEKDrawCtrl::ObjectProperties()
{
    const auto self = [](Control& control) { return ComPtr<IDispatch>(&control); };
    return {
        Property(Id::Root, "Root", self),
        Property(Id::Parent, "Parent", self),
        Property(Id::ObjType, "ObjType", [](Control&) { return ovkDrawControlObject; }),
        Property(Id::ActivePage, "ActivePage", [](Control& control) { return control.objectModel_.ActivePage(); }),
        Property(Id::ActiveWindow, "ActiveWindow",
                 [](Control& control) { return control.objectModel_.ActiveWindow(); }),
        Property(Id::Version, "Version", [](Control&) { return kCurrentVersion; }),
    };
}

DispatchMembers CORVEKDrawCtrl::DocumentProperties()
{
    return {
        Setting(Id::AllowSelect, "AllowSelect", &TPermissions::AllowSelect),
        Setting(Id::AllowDragSelect, "AllowDragSelect", &TPermissions::AllowDragSelect),
        Setting(Id::AllowRotate, "AllowRotate", &TPermissions::AllowRotate),
        Setting(Id::AllowDelete, "AllowDelete", &TPermissions::AllowDelete),
        Setting(Id::AllowResize, "AllowResize", &TPermissions::AllowResize),
        Setting(Id::AllowMove, "AllowMove", &TPermissions::AllowMove),
        Setting(Id::AllowEditPoints, "AllowEditPoints", &TPermissions::AllowEditPoints),
        Setting(Id::AllowDeletePoints, "AllowDeletePoints", &TPermissions::AllowDeletePoints),
        Setting(Id::SnapToGrid, "SnapToGrid", &TSnapSettings::ToGrid),
        Setting(Id::SnapToGuidelines, "SnapToGuidelines", &TSnapSettings::ToGuidelines),
        Setting(Id::LoadEnvironmentFromFile, "LoadEnvironmentFromFile", &TDocumentSettings::LoadEnvironmentFromFile),
        HyperlinkBaseSetting(),
        Property(Id::EnableRendering, "EnableRendering", Getter(&TViewSettings::PaintingEnabled),
                 [](Control& control, bool enabled) {
                     // What changed while it was on still shows while it is off.
                     if (!enabled)
                         control.document_.PaintPending();
                     control.document_.View.PaintingEnabled = enabled;
                     control.SetModifiedFlag(true);
                 }),
        OnDrawing(Setting(Id::RecordUndo, "RecordUndo", &TCommandHistory::Recording)),

        Setting(Id::ShowGrid, "ShowGrid", &TAppearance::ShowGrid, Then::Repaint),
        Setting(Id::ShowGuidelines, "ShowGuidelines", &TAppearance::ShowGuidelines, Then::Repaint),
        Setting(Id::ShowPaper, "ShowPaper", &TAppearance::ShowPaper, Then::Repaint),
        Setting(Id::ShowSelection, "ShowSelection", &TAppearance::ShowSelection, Then::Repaint),
        ColorSetting(Id::BackgroundColor, "BackgroundColor", &TAppearance::BackgroundColor),
        ColorSetting(Id::PaperColor, "PaperColor", &TAppearance::PaperColor),
        ColorSetting(Id::GridColor, "GridColor", &TAppearance::GridColor),
        ColorSetting(Id::GuidelineColor, "GuidelineColor", &TAppearance::GuidelineColor),

        Setting(Id::ShowVerticalScrollBar, "ShowVerticalScrollBar", &TAppearance::ShowVerticalScrollBar, Then::Layout),
        Setting(Id::ShowHorizontalScrollBar, "ShowHorizontalScrollBar", &TAppearance::ShowHorizontalScrollBar,
                Then::Layout),
        Setting(Id::ShowHorizontalRuler, "ShowHorizontalRuler", &TAppearance::ShowHorizontalRuler, Then::Layout),
        Setting(Id::ShowVerticalRuler, "ShowVerticalRuler", &TAppearance::ShowVerticalRuler, Then::Layout),

        CreationSetting<long>(Id::CurrentShapeType, "CurrentShapeType", &TEditState::CreationType,
                              &TDrawDocument::SetCreationType, IsCreationType),
        CreationSetting<short>(Id::CurrentPolygonType, "CurrentPolygonType", &TEditState::CreationPolygonType,
                               &TDrawDocument::SetCreationPolygonType, IsPolygonType),
        Property(Id::EditMode, "EditMode", Getter(&TEditState::Mode),
                 [](Control& control, ovkEditMode mode) {
                     if (mode == control.document_.GetEditMode())
                         return;
                     control.document_.SetEditMode(mode);
                     control.document_.RepaintSelection();
                     control.SetModifiedFlag(true);
                 }),
        OnDrawing(Property(
            Id::UndoSize, "UndoSize", [](Control& control) { return control.document_.History.GetLimit(); },
            [](Control& control, long limit) {
                control.document_.History.SetLimit(limit);
                control.SetModifiedFlag(true);
            })),

        // The rest do not mark the control as modified.
        Property(Id::ShowConnectors, "ShowConnectors", Getter(&TAppearance::ShowConnectors),
                 [](Control& control, bool show) { control.document_.SetEnvProp(EnvProp::ShowConnectors, show); }),
        Property(Id::RotateContents, "RotateContents", Getter(&TViewSettings::RotateContents),
                 [](Control& control, bool rotate) { control.document_.SetRotateContents(rotate); }),
        Property(Id::OptimizedScrolling, "OptimizedScrolling", Getter(&TViewSettings::OptimizedScrolling),
                 [](Control& control, bool optimize) { control.document_.View.OptimizedScrolling = optimize; }),
        ScrollingLimit(Id::OptimizedScrollingInternalWidth, "OptimizedScrollingInternalWidth", &Size::cx),
        ScrollingLimit(Id::OptimizedScrollingInternalHeight, "OptimizedScrollingInternalHeight", &Size::cy),
    };
}

DispatchMembers CORVEKDrawCtrl::PageProperties()
{
    const auto pageSize = [](Id id, const char* name, int TPageSettings::*member, bool (TDrawDocument::*set)(int)) {
        return Property(id, name, LengthGetter(member), [set](Control& control, long length) {
            TDrawDocument& document = control.document_;
            if (!IsPageLength(length))
                return control.ReportError(AutomationError::InvalidParameter);
            if (!(document.*set)(document.UserToTwips(static_cast<float>(length))))
                return control.ReportError(AutomationError::OutOfCanvas);
            document.Page.PaperCode = DMPAPER_USER;
            control.SetModifiedFlag(true);
            control.RefreshRulersAndScrollBars();
        });
    };
    return {
        pageSize(Id::PageHeight, "PageHeight", &TPageSettings::Height, &TDrawDocument::SetPageHeight),
        pageSize(Id::PageWidth, "PageWidth", &TPageSettings::Width, &TDrawDocument::SetPageWidth),
        GridSpacing(Id::HorizontalGrid, "HorizontalGrid", &TSnapSettings::HorizontalGrid,
                    &TDrawDocument::SetHorizontalGridSpacing),
        GridSpacing(Id::VerticalGrid, "VerticalGrid", &TSnapSettings::VerticalGrid,
                    &TDrawDocument::SetVerticalGridSpacing),
        Property(Id::Landscape, "Landscape", Getter(&TPageSettings::Landscape),
                 [](Control& control, bool landscape) {
                     if (std::exchange(control.document_.Page.Landscape, landscape) != landscape)
                         FinishChange(control, Then::Repaint);
                 }),
        Property(Id::Zoom, "Zoom", Getter(&TViewSettings::Zoom),
                 [](Control& control, long percent) {
                     control.document_.SetZoom(percent);
                     control.SetModifiedFlag(true);
                     control.RefreshRulersAndScrollBars();
                 }),
        Property(
            Id::MeasurementUnits, "MeasurementUnits",
            [](Control& control) { return static_cast<short>(control.document_.View.Units); },
            [](Control& control, short units) {
                if (!IsMeasurementUnit(units))
                    return;
                control.document_.SetMeasurementUnits(units);
                control.SetModifiedFlag(true);
            }),
    };
}

DispatchMembers CORVEKDrawCtrl::RulerProperties()
{
    constexpr auto kHorizontal = &Control::horizontalRuler_;
    constexpr auto kVertical = &Control::verticalRuler_;
    return {
        Property(
            Id::RulerMeasurementUnits, "RulerMeasurementUnits",
            [](Control& control) { return static_cast<short>(control.horizontalRuler_.GetMeasurementUnits()); },
            [](Control& control, short units) {
                if (!IsMeasurementUnit(units))
                    control.ReportError(AutomationError::InvalidParameter);
                control.SetRulerUnits(units);
                FinishChange(control, Then::Layout);
            }),
        Property(
            Id::UseHairLine, "UseHairLine",
            [](Control& control) { return control.horizontalRuler_.GetHairLine().Shown; },
            [](Control& control, bool shown) {
                ChangeHair(control.horizontalRuler_, &THairLine::Shown, shown);
                ChangeHair(control.verticalRuler_, &THairLine::Shown, shown);
            }),
        HairColor(Id::HorRulerHairColor, "HorRulerHairColor", kHorizontal),
        HairColor(Id::VertRulerHairColor, "VertRulerHairColor", kVertical),
        HairSize(Id::HorRulerHairWidth, "HorRulerHairWidth", kHorizontal, &THairLine::Width),
        HairSize(Id::VertRulerHairWidth, "VertRulerHairWidth", kVertical, &THairLine::Width),
        // Late-bound hosts use the misspelt names.
        HairSize(Id::HorRulerHairLength, {"HorRulerHairLenght", "HorRulerHairLength"}, kHorizontal, &THairLine::Length),
        HairSize(Id::VertRulerHairLength, {"VertRulerHairLenght", "VertRulerHairLength"}, kVertical,
                 &THairLine::Length),
    };
}

DispatchMembers CORVEKDrawCtrl::HostProperties()
{
    return {
        Property(
            Id::Modified, "Modified", [](Control& control) { return control.IsModified(); },
            [](Control& control, bool modified) { control.StoreModified(modified); }),
        PlainMember(Id::DataString, "DataString", &Control::dataString_),
        PlainMember(Id::DataInt, "DataInt", &Control::dataInt_),
        Property(
            Id::AllowWheel, "AllowWheel", [](Control& control) { return control.allowWheel_; },
            [](Control& control, bool allow) {
                control.allowWheel_ = allow;
                control.SetModifiedFlag(true);
            }),
        Property(
            Id::AllowErrorReporting, "AllowErrorReporting",
            [](Control& control) { return control.allowErrorReporting_; },
            [](Control& control, bool allow) {
                control.SetAllowErrorReporting(allow);
                control.SetModifiedFlag(true);
            }),
    };
}

void CORVEKDrawCtrl::SetAllowErrorReporting(bool allow)
{
    allowErrorReporting_ = allow;
    SetErrorReporting(allow);
}

void CORVEKDrawCtrl::SetRulerUnits(int units)
{
    for (TDrawRuler* ruler : {&horizontalRuler_, &verticalRuler_}) {
        ruler->SetMeasurementUnits(units);
        ruler->Invalidate();
    }
}

} // namespace ovk
