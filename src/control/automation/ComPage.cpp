#include "control/automation/ComPage.h"

#include "control/automation/ComGuidelines.h"
#include "control/automation/ComSelection.h"
#include "control/automation/ComShapes.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

using Id = PageMember;

void Attempt(const TComPage& page, Op code, const TOpInput& input, AutomationError refusal)
{
    page.Require(page.Bridge().WindowOp(code, input, 0) != 0, refusal);
}

// A length that the document refuses when the page would no longer lie on the canvas.
DispatchMember Dimension(Id id, const char* name, EnvProp get, Op set,
                         AutomationError refusal = AutomationError::OutOfCanvas)
{
    return Property(id, name, GetterOf<AsLength>(get), [set, refusal](TComPage& page, int length) {
        if (page.Require(length >= 1))
            Attempt(page, set, page.Bridge().UserToTwips(length), refusal);
    });
}

void MoveOrigin(TComPage& page, int dx, int dy)
{
    Attempt(page, Op::MoveOrigin, page.Bridge().UserToTwips({dx, dy}), AutomationError::OutOfCanvas);
}

ComPtr<TComShape> GetShapeOnPoint(TComPage& page, int x, int y)
{
    return MakeShape(page, page.Bridge().WindowOp(Op::GetShapeOnPoint, page.Bridge().UserToTwips({x, y}), kNone));
}

DispatchMembers PageMembers()
{
    constexpr AutomationError kTooSmall = AutomationError::CanvasTooSmall;
    return {
        ChildProperty<TComShapes>(Id::Shapes, "Shapes"),
        ChildProperty<TComSelection>(Id::Selection, "Selection"),
        ChildProperty<TComGuidelines>(Id::HorGuidelines, "HorGuidelines", Orientation::Horizontal),
        ChildProperty<TComGuidelines>(Id::VertGuidelines, "VertGuidelines", Orientation::Vertical),

        Dimension(Id::Width, "Width", EnvProp::PageWidth, Op::SetPageWidth),
        Dimension(Id::Height, "Height", EnvProp::PageHeight, Op::SetPageHeight),
        Dimension(Id::OriginX, "OriginX", EnvProp::OriginX, Op::SetOriginX),
        Dimension(Id::OriginY, "OriginY", EnvProp::OriginY, Op::SetOriginY),
        Dimension(Id::CanvasWidth, "CanvasWidth", EnvProp::CanvasWidth, Op::SetCanvasWidth, kTooSmall),
        Dimension(Id::CanvasHeight, "CanvasHeight", EnvProp::CanvasHeight, Op::SetCanvasHeight, kTooSmall),
        Attribute<AsFlag>(Id::Landscape, "Landscape", EnvProp::Landscape),
        Attribute<AsLength>(Id::HorizontalGrid, "HorizontalGrid", EnvProp::HorizontalGrid, AtLeast(1)),
        Attribute<AsLength>(Id::VerticalGrid, "VerticalGrid", EnvProp::VerticalGrid, AtLeast(1)),

        Attribute<AsColor>(Id::BackgroundColor, {"BackgroundColor", "BackgroudColor"}, EnvProp::BackgroundColor),
        Attribute<AsColor>(Id::PaperColor, "PaperColor", EnvProp::PaperColor),
        Attribute<AsColor>(Id::GridColor, "GridColor", EnvProp::GridColor),
        Attribute<AsColor>(Id::GuidelineColor, "GuidelineColor", EnvProp::GuidelineColor),
        Attribute<AsColor>(Id::PaperOutlineColor, "PaperOutlineColor", EnvProp::PaperOutlineColor),
        Attribute<AsColor>(Id::PaperShadowColor, "PaperShadowColor", EnvProp::PaperShadowColor),
        Attribute<AsFlag>(Id::ShowPaper, "ShowPaper", EnvProp::ShowPaper),
        Attribute<AsFlag>(Id::ShowPaperOutline, "ShowPaperOutline", EnvProp::ShowPaperOutline),
        Attribute<AsFlag>(Id::ShowPaperShadow, "ShowPaperShadow", EnvProp::ShowPaperShadow),
        Attribute<AsNumber>(Id::PaperShadowOffset, "PaperShadowOffset", EnvProp::PaperShadowOffset, AtLeast(1)),

        Method(Id::MoveOrigin, "MoveOrigin", MoveOrigin),
        Method(Id::GetShapeOnPoint, "GetShapeOnPoint", GetShapeOnPoint),
    };
}

} // namespace

const TComClass& TComPage::Class() const
{
    static const TComClass description(ovkPageObject, MakeGuid(UUID_PAGE), MakeGuid(UUID_PAGE_DISPATCH),
                                       {PageMembers()});
    return description;
}

} // namespace ovk
