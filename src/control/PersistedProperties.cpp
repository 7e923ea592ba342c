// The settings that a container keeps for the control. The drawing is not among them.

#include "control/DocumentSetting.h"
#include "control/DrawControl.h"

#include <functional>
#include <string_view>
#include <variant>

namespace ovk {
namespace {

using Control = CORVEKDrawCtrl;

// How a key reaches the running control. One without either is a leftover that streams must still make room for.
struct TAccess {
    std::function<long(Control&)> Get;
    std::function<void(Control&, long)> Set;
    // The check of the property's own setter. A loaded value that fails it counts as missing.
    std::function<bool(long)> Accepts = [](long) { return true; };
};

template <class Group, class T>
TAccess Stored(T Group::*member)
{
    return {[member](Control& control) { return static_cast<long>(SettingOf(control.Document(), member)); },
            [member](Control& control, long value) { SettingOf(control.Document(), member) = static_cast<T>(value); }};
}

// The document's setter has the last word on a loaded value.
template <class Group, class T, class Result, class Argument>
TAccess Checked(T Group::*member, Result (TDrawDocument::*set)(Argument))
{
    return {Stored(member).Get,
            [set](Control& control, long value) { (control.Document().*set)(static_cast<Argument>(value)); }};
}

TAccess Guarded(TAccess access, std::function<bool(long)> accepts)
{
    access.Accepts = std::move(accepts);
    return access;
}

TAccess Color(COLORREF TAppearance::*member)
{
    return Guarded(Stored(member), [](long color) { return ResolveColor(color).has_value(); });
}

// The page of a new control, A4 as the keys give it.
constexpr long kDefaultPageWidth = 11905;
constexpr long kDefaultPageHeight = 16838;

// No key holds the paper. A side other than the default is one that somebody gave, so it goes in as the page's
// properties take it, as a size of the user's own; the default sides keep the paper that the page has.
TAccess PageSide(int TPageSettings::*side, bool (TDrawDocument::*set)(int), long byDefault)
{
    return {Stored(side).Get,
            [set, byDefault](Control& control, long length) {
                TDrawDocument& document = control.Document();
                if ((document.*set)(length) && length != byDefault)
                    document.Page.PaperCode = DMPAPER_USER;
            },
            IsPageLength};
}

constexpr std::string_view kVersionKey = "Version";
constexpr int kAfterVersion1_2 = kVersion1_2 + 1;

} // namespace

struct CORVEKDrawCtrl::PersistedKey {
    const char* Name;
    std::variant<bool, short, long> Default; // its type is the key's
    TAccess Access = {};
    int Since = INT_MIN; // the lowest value of "Version" with which the key is there
};

// Names, types and order are fixed by the forms that hosts have saved, "PaperOutlinecolor" included.
const std::vector<CORVEKDrawCtrl::PersistedKey>& CORVEKDrawCtrl::PersistedKeys()
{
    using Document = TDrawDocument;
    static const std::vector<PersistedKey> keys = {
        {"Zoom", 100L, Checked(&TViewSettings::Zoom, &Document::SetZoom)},
        {"DrawGrid", false, Stored(&TAppearance::ShowGrid)},
        {"DrawGuidelines", false, Stored(&TAppearance::ShowGuidelines)},
        {"BackgroundColor", 0xC0C0C0L, Color(&TAppearance::BackgroundColor)},
        {"PaperColor", 0xFFFFFFL, Color(&TAppearance::PaperColor)},
        {"GridColor", 0xFF0000L, Color(&TAppearance::GridColor)},
        {"GuidelineColor", 0xFF0000L, Color(&TAppearance::GuidelineColor)},
        {"PaperShadowColor", 0x808080L},
        {"PaperOutlinecolor", 0L},
        {"EditMode", long{ovkResize}, Checked(&TEditState::Mode, &Document::SetEditMode)},
        {"CurrentShapeType", short{ovkRectangle},
         Guarded(Checked(&TEditState::CreationType, &Document::SetCreationType), IsCreationType)},
        {"DrawPaper", true, Stored(&TAppearance::ShowPaper)},
        {"DrawPaperOutline", true},
        {"DrawPaperShadow", true},
        {kVersionKey.data(), long{kCurrentVersion}},
        {"SnapToGuidelines", false, Stored(&TSnapSettings::ToGuidelines)},
        {"SnapToGrid", false, Stored(&TSnapSettings::ToGrid)},
        {"PaperShadowOffset", 7L},
        {"ViewportOriginX", 0L},
        {"ViewportOriginY", 0L},
        {"PageOriginX", 22393L},
        {"PageOriginY", 19926L},
        {"PageHeight", kDefaultPageHeight,
         PageSide(&TPageSettings::Height, &Document::SetPageHeight, kDefaultPageHeight)},
        {"PageWidth", kDefaultPageWidth, PageSide(&TPageSettings::Width, &Document::SetPageWidth, kDefaultPageWidth)},
        {"HorizontalGrid", 0L, Checked(&TSnapSettings::HorizontalGrid, &Document::SetHorizontalGridSpacing)},
        {"VerticalGrid", 0L, Checked(&TSnapSettings::VerticalGrid, &Document::SetVerticalGridSpacing)},
        {"ShowVerticalScrollBar", true, Stored(&TAppearance::ShowVerticalScrollBar)},
        {"ShowHorizontalScrollBar", true, Stored(&TAppearance::ShowHorizontalScrollBar)},
        {"ShowVerticalRuler", true, Stored(&TAppearance::ShowVerticalRuler)},
        {"ShowHorizontalRuler", true, Stored(&TAppearance::ShowHorizontalRuler)},
        {"SelectionCount", 0L},
        {"ShapeCount", 0L},
        {"MeasurementUnits", short{ovkUnitsMilimeter}, Checked(&TViewSettings::Units, &Document::SetMeasurementUnits)},
        {"RulerMeasurementUnits",
         short{ovkUnitsMilimeter},
         {[](Control& control) { return control.horizontalRuler_.GetMeasurementUnits(); }, &Control::SetRulerUnits}},
        {"CurrentPolygonType", short{ovkFreeformPoly},
         Guarded(Checked(&TEditState::CreationPolygonType, &Document::SetCreationPolygonType), IsPolygonType)},
        {"UndoSize",
         long{TCommandHistory::kUnlimited},
         {[](Control& control) { return control.document_.History.GetLimit(); },
          [](Control& control, long limit) { control.document_.History.SetLimit(limit); }}},
        {"Landscape", false, Stored(&TPageSettings::Landscape)},
        {"CanvasWidth", 56690L},
        {"CanvasHeight", 56690L},
        {"EnableRendering", true, Stored(&TViewSettings::PaintingEnabled)},
        {"RecordUndo", true, Stored(&TCommandHistory::Recording)},
        {"AllowErrorReporting", true, {&Control::allowErrorReporting_, &Control::SetAllowErrorReporting}},
        {"AllowSelect", true, Stored(&TPermissions::AllowSelect)},
        {"AllowRotate", true, Stored(&TPermissions::AllowRotate)},
        {"AllowDelete", true, Stored(&TPermissions::AllowDelete)},
        {"AllowResize", true, Stored(&TPermissions::AllowResize)},
        {"AllowMove", true, Stored(&TPermissions::AllowMove)},
        {"AllowEditPoints", true, Stored(&TPermissions::AllowEditPoints)},
        {"AllowDragSelect", true, Stored(&TPermissions::AllowDragSelect), kAfterVersion1_2},
        {"LoadEnvironmentFromFile", false, Stored(&TDocumentSettings::LoadEnvironmentFromFile), kAfterVersion1_2},
        {"ShowSelection", true, Stored(&TAppearance::ShowSelection), kAfterVersion1_2},
        {"AllowWheel",
         true,
         {&Control::allowWheel_, [](Control& control, long allow) { control.allowWheel_ = allow != 0; }},
         kAfterVersion1_2},
        {"AllowDeletePoints", false, Stored(&TPermissions::AllowDeletePoints), kVersion2_0},
    };
    return keys;
}

void CORVEKDrawCtrl::DoPropExchange(PropertyExchange& exchange)
{
    const std::vector<PersistedKey>& keys = PersistedKeys();
    std::vector<long> values;
    long version = kCurrentVersion;
    for (const PersistedKey& key : keys) {
        const auto exchangeAs = [&]<class T>(T value) -> long {
            const T byDefault = value;
            if (!exchange.IsLoading() && key.Access.Get)
                value = static_cast<T>(key.Access.Get(*this));
            if (version >= key.Since)
                exchange(key.Name, value);
            if (exchange.IsLoading() && !key.Access.Accepts(value))
                value = byDefault;
            return value;
        };
        values.push_back(std::visit(exchangeAs, key.Default));
        if (key.Name == kVersionKey)
            version = values.back();
    }

    if (exchange.IsLoading()) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].Access.Set)
                keys[i].Access.Set(*this, values[i]);
        }
        LayoutChildren();
        document_.RepaintAll();
    }
}

} // namespace ovk
