/*
 * Describes the Page object: its children, the sizes and origin of page and canvas, the grid, the
 * colors and the paper's look. Plain settings are rows tied to one environment property. Sizes and
 * origin can be refused by the document, so their setters and MoveOrigin go through Attempt, which
 * sends the window operation and turns a refusal into an error. Lengths and points arrive in the
 * host's unit and are converted to twips before they are sent.
 */
#include "control/automation/ComPage.h"

#include "control/automation/ComGuidelines.h"
#include "control/automation/ComSelection.h"
#include "control/automation/ComShapes.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

void Attempt(const TComPage& page, Op code, const TOpInput& input, AutomationError refusal)
{
    // Starts as refused, so the error is also raised if the operation never gets to set it.
    int accepted = 0;
    page.Bridge().ChangeSettings([&] { accepted = page.Bridge().WindowOp(code, input, 0); });
    // Checked only after ChangeSettings has returned, so that the error is not raised from inside
    // the callback.
    page.Require(accepted != 0, refusal);
}

// A length that the document refuses when the page would no longer lie on the canvas.
DispatchMember Dimension(PageMember id, const char* name, EnvProp get, Op set,
                         AutomationError refusal = AutomationError::OutOfCanvas)
{
    // The length is tested in the host's unit, before the conversion. Zero or a negative length is
    // thus an InvalidParameter and never reaches the document, while a length of 1 or more that
    // the document turns down gives the refusal of this row. This holds for the origin too, which
    // can't be set below 1.
    return Property(id, name, GetterOf<AsLength>(get), [set, refusal](TComPage& page, int length) {
        if (page.Require(length >= 1))
            Attempt(page, set, page.Bridge().UserToTwips(length), refusal);
    });
}

void MoveOrigin(TComPage& page, int dx, int dy)
{
    // A step may be zero or negative, unlike the lengths above; only the document decides whether
    // the new origin is acceptable.
    Attempt(page, Op::MoveOrigin, page.Bridge().UserToTwips({dx, dy}), AutomationError::OutOfCanvas);
}

ComPtr<TComShape> GetShapeOnPoint(TComPage& page, int x, int y)
{
    // An empty spot is no error: kNone names no shape, so MakeShape returns nothing. The shape
    // found becomes a child of the page.
    return MakeShape(page, page.Bridge().WindowOp(Op::GetShapeOnPoint, page.Bridge().UserToTwips({x, y}), kNone));
}

DispatchMembers PageMembers()
{
    constexpr AutomationError kTooSmall = AutomationError::CanvasTooSmall;
    // The two guideline collections are one class told apart by the orientation passed on here.
    // BackgroundColor answers to two spellings under one id, and a host that uses the second
    // depends on it staying.
    return {
        ChildProperty<TComShapes>(PageMember::Shapes, "Shapes"),
        ChildProperty<TComSelection>(PageMember::Selection, "Selection"),
        ChildProperty<TComGuidelines>(PageMember::HorGuidelines, "HorGuidelines", Orientation::Horizontal),
        ChildProperty<TComGuidelines>(PageMember::VertGuidelines, "VertGuidelines", Orientation::Vertical),

        Dimension(PageMember::Width, "Width", EnvProp::PageWidth, Op::SetPageWidth),
        Dimension(PageMember::Height, "Height", EnvProp::PageHeight, Op::SetPageHeight),
        Dimension(PageMember::OriginX, "OriginX", EnvProp::OriginX, Op::SetOriginX),
        Dimension(PageMember::OriginY, "OriginY", EnvProp::OriginY, Op::SetOriginY),
        Dimension(PageMember::CanvasWidth, "CanvasWidth", EnvProp::CanvasWidth, Op::SetCanvasWidth, kTooSmall),
        Dimension(PageMember::CanvasHeight, "CanvasHeight", EnvProp::CanvasHeight, Op::SetCanvasHeight, kTooSmall),
        Attribute<AsFlag>(PageMember::Landscape, "Landscape", EnvProp::Landscape),
        Attribute<AsLength>(PageMember::HorizontalGrid, "HorizontalGrid", EnvProp::HorizontalGrid, AtLeast(1)),
        Attribute<AsLength>(PageMember::VerticalGrid, "VerticalGrid", EnvProp::VerticalGrid, AtLeast(1)),

        Attribute<AsColor>(PageMember::BackgroundColor, {"BackgroundColor", "BackgroudColor"},
                           EnvProp::BackgroundColor),
        Attribute<AsColor>(PageMember::PaperColor, "PaperColor", EnvProp::PaperColor),
        Attribute<AsColor>(PageMember::GridColor, "GridColor", EnvProp::GridColor),
        Attribute<AsColor>(PageMember::GuidelineColor, "GuidelineColor", EnvProp::GuidelineColor),
        Attribute<AsColor>(PageMember::PaperOutlineColor, "PaperOutlineColor", EnvProp::PaperOutlineColor),
        Attribute<AsColor>(PageMember::PaperShadowColor, "PaperShadowColor", EnvProp::PaperShadowColor),
        Attribute<AsFlag>(PageMember::ShowPaper, "ShowPaper", EnvProp::ShowPaper),
        Attribute<AsFlag>(PageMember::ShowPaperOutline, "ShowPaperOutline", EnvProp::ShowPaperOutline),
        Attribute<AsFlag>(PageMember::ShowPaperShadow, "ShowPaperShadow", EnvProp::ShowPaperShadow),
        Attribute<AsNumber>(PageMember::PaperShadowOffset, "PaperShadowOffset", EnvProp::PaperShadowOffset, AtLeast(1)),

        Method(PageMember::MoveOrigin, "MoveOrigin", MoveOrigin),
        Method(PageMember::GetShapeOnPoint, "GetShapeOnPoint", GetShapeOnPoint),
    };
}

} // namespace

const TComClass& TComPage::Class() const
{
    // One table serves all pages, so its rows may capture codes and limits but not a page; the
    // object comes in as an argument.
    static const TComClass description(ovkPageObject, MakeGuid(UUID_PAGE), MakeGuid(UUID_PAGE_DISPATCH),
                                       {PageMembers()});
    return description;
}

} // namespace ovk
