// The operations that hosts run by code.

#include "document/Arranging.h"
#include "document/Connectors.h"
#include "document/Document.h"
#include "document/Hyperlinks.h"
#include "document/Notifications.h"
#include "document/Selection.h"
#include "document/ShapeOperations.h"
#include "document/ShapeQueries.h"
#include "document/view/Coordinates.h"
#include "document/view/Page.h"
#include "document/view/Viewport.h"

#include <functional>

namespace ovk {
namespace {

using Doc = TDrawDocument;
using Handler = std::function<TOpResult(Doc&, const TOpInput&)>;

// What follows an operation.
enum class Refresh { Nothing, Canvas, Layout };

// Rows that leave out After get Nothing, so WindowOp itself adds no repaint for them.
struct Operation {
    Op Code;
    Handler Run;
    Refresh After = Refresh::Nothing;
};

// A function of the document and of the kind of input named. One without a result answers 0.
template <class... Input, class Function>
Handler Takes(Function function)
{
    // std::get picks the input by its type, so the caller must pass the kind that the row names:
    // Takes<Point> needs a Point. With an empty pack, as in Takes<>(CenterPage), the input is
    // never looked at.
    return [=](Doc& doc, [[maybe_unused]] const TOpInput& input) -> TOpResult {
        // The choice is made at compile time because a void call cannot be returned as a
        // TOpResult. std::invoke also accepts member functions such as &Doc::DeleteSelection and
        // calls them on doc.
        if constexpr (std::is_void_v<std::invoke_result_t<Function, Doc&, const Input&...>>) {
            std::invoke(function, doc, std::get<Input>(input)...);
            return 0;
        } else {
            return std::invoke(function, doc, std::get<Input>(input)...);
        }
    };
}

// For an operation on the shapes or the selection: text that the user is typing joins the drawing first.
Handler OnDrawing(Handler run)
{
    // Typing is ended before run looks at any shape or at the selection, and this happens even if
    // run then finds nothing to do.
    return [run = std::move(run)](Doc& doc, const TOpInput& input) {
        doc.FinishTyping();
        return run(doc, input);
    };
}

// For one that answers from where the shapes are: connectors also lie where a paint would have taken them.
Handler Reading(Handler run)
{
    // OnDrawing is the outer wrapper, so the order is: finish typing, catch up the links, then
    // run. The links are thus brought up to date after the typed text has joined the drawing.
    return OnDrawing([run = std::move(run)](Doc& doc, const TOpInput& input) {
        CatchUpLinks(doc);
        return run(doc, input);
    });
}

// The paper counts as the user's own even when the size is refused.
Handler PageSide(bool (Doc::*set)(int))
{
    return Takes<int>([=](Doc& doc, int length) {
        doc.Page.PaperCode = DMPAPER_USER;
        return (doc.*set)(length);
    });
}

Handler OriginAxis(LONG Point::*axis)
{
    // SetPageOrigin takes a whole point, so one axis is replaced in a copy and the other keeps its
    // value. With the origin at (100, 200), SetOriginX with 50 asks for (50, 200).
    return Takes<int>([=](Doc& doc, int value) {
        Point origin = doc.Page.Origin;
        origin.*axis = value;
        return SetPageOrigin(doc, origin);
    });
}

// A Direction other than Vertical selects the horizontal list. The result refers to the document's
// own list, so changes through it take effect at once.
TPositionList& GuidelinesOf(Doc& doc, const TGuidelineArgs& args)
{
    return args.Direction == Orientation::Vertical ? doc.VerticalGuidelines : doc.HorizontalGuidelines;
}

// The function gets the list of the orientation beside the arguments.
template <class Function>
Handler Guidelines(Function function)
{
    // What function returns becomes the answer of the operation, and nothing is compared or
    // notified. Use this for reading and GuidelineChange for writing.
    return Takes<TGuidelineArgs>(
        [=](Doc& doc, const TGuidelineArgs& args) { return function(GuidelinesOf(doc, args), args); });
}

// The guidelines are saved with the drawing, so changing them modifies it.
template <class Function>
Handler GuidelineChange(Function change)
{
    // The values are copied before the change and compared after it, so moving a guideline to
    // where it already lies sends no notification. The lambda returns nothing, so these operations
    // answer 0 whether or not the list changed.
    return Takes<TGuidelineArgs>([=](Doc& doc, const TGuidelineArgs& args) {
        TPositionList& list = GuidelinesOf(doc, args);
        const std::vector<int> before = list.Values();
        change(list, args);
        if (list.Values() != before)
            NotifyModified(doc);
    });
}

// The command is fixed when the table is built, while the keys arrive with each call. One function
// thus serves all four z-order rows.
Handler Reorder(ovkZOrderCmd command)
{
    return OnDrawing(
        Takes<TShapeIDList>([=](Doc& doc, const TShapeIDList& keys) { ChangeZOrder(doc, keys, command); }));
}

// Position is a distance here, not a place as it is for MoveGuideline: a guideline at 300 with a
// Position of -50 goes to 250.
void OffsetGuideline(TPositionList& list, const TGuidelineArgs& args)
{
    list.SetAt(args.Index, Add(list.GetAt(args.Index), args.Position));
}

// The old selection has to be cleared first, or the shapes just selected would be cleared with it.
// AddToSelection uses SelectShapes alone and so keeps what was selected before.
void SelectOnly(Doc& doc, const TShapeIDList& keys)
{
    SelectAll(doc, false, false);
    SelectShapes(doc, keys);
}

// A point that hits no shape answers kNone, not 0.
int KeyAtPoint(const Doc& doc, Point point)
{
    const TShape* shape = ShapeAtPoint(doc, point);
    return shape ? shape->Key : kNone;
}

// The offset is relative to the present origin: (10, -5) from (100, 200) asks for (110, 195). It
// takes the same path through SetPageOrigin as the single axes do.
bool MovePageOriginBy(Doc& doc, Point offset)
{
    return SetPageOrigin(doc, doc.Page.Origin + offset);
}

// The list must hold at least two keys. The first two are passed on in their order and further
// ones are ignored.
int LinkPair(Doc& doc, const TShapeIDList& keys)
{
    return doc.LinkShapes(keys.at(0), keys.at(1));
}

// Returns null for a code that has no row.
const Operation* FindOperation(Op code)
{
    using enum Refresh;
    using Keys = TShapeIDList;
    // The table is built once, on the first call, and lives until the program ends, so the
    // pointers handed out stay valid. Rows may stand in any order, but if a code had two rows,
    // only the first would be found.
    static const Operation operations[] = {
        {Op::SetPageHeight, PageSide(&Doc::SetPageHeight), Layout},
        {Op::SetPageWidth, PageSide(&Doc::SetPageWidth), Layout},
        {Op::SetCanvasWidth, Takes<int>(SetCanvasWidth), Layout},
        {Op::SetCanvasHeight, Takes<int>(SetCanvasHeight), Layout},
        {Op::SetOriginX, OriginAxis(&Point::x), Layout},
        {Op::SetOriginY, OriginAxis(&Point::y), Layout},
        {Op::MoveOrigin, Takes<Point>(MovePageOriginBy), Layout},

        {Op::CenterPage, Takes<>(CenterPage), Layout},
        {Op::FitToPage, Takes<>(FitToPage), Layout},
        {Op::FitToHeight, Takes<>(FitToHeight), Layout},
        {Op::FitToWidth, Takes<>(FitToWidth), Layout},
        {Op::FitToSelection, Reading(Takes<>(FitToSelection)), Layout},

        {Op::WindowToPage, Takes<Point>(WindowToPage)},
        {Op::PageToWindow, Takes<Point>(PageToWindow)},
        {Op::PixelsToUnits, Takes<Point>(PixelsToUnits)},
        {Op::UnitsToPixels, Takes<Point>(UnitsToPixels)},

        {Op::AddGuideline, GuidelineChange([](auto& list, auto& args) { list.Insert(args.Position); }), Canvas},
        {Op::DeleteGuideline, GuidelineChange([](auto& list, auto& args) { list.RemoveAt(args.Index); }), Canvas},
        {Op::MoveGuideline, GuidelineChange([](auto& list, auto& args) { list.SetAt(args.Index, args.Position); }),
         Canvas},
        {Op::OffsetGuideline, GuidelineChange(OffsetGuideline), Canvas},
        {Op::ClearGuidelines, GuidelineChange([](auto& list, auto&) { list.Clear(); }), Canvas},
        {Op::IndexOfGuideline, Guidelines([](auto& list, auto& args) { return list.IndexOf(args.Position); })},
        {Op::GuidelineAt, Guidelines([](auto& list, auto& args) { return list.GetAt(args.Index); })},

        {Op::AddShape, OnDrawing(Takes<TShapeCreateArgs>(AddShape))},
        {Op::Duplicate, OnDrawing(Takes<int>(DuplicateShape))},
        {Op::AddConnection, OnDrawing(Takes<Keys>(LinkPair))},
        {Op::DeleteSelection, OnDrawing(Takes<>(&Doc::DeleteSelection))},
        {Op::DeleteAllShapes, OnDrawing(Takes<>(DeleteAllShapes))},
        {Op::DeleteShapes, OnDrawing(Takes<Keys>(DeleteShapes)), Canvas},

        {Op::ClearSelection, OnDrawing(Takes<>([](Doc& doc) { SelectAllShapes(doc, false); }))},
        {Op::SelectAll, OnDrawing(Takes<>([](Doc& doc) { SelectAllShapes(doc, true); }))},
        {Op::Select, OnDrawing(Takes<Keys>(SelectOnly)), Canvas},
        {Op::AddToSelection, OnDrawing(Takes<Keys>(SelectShapes)), Canvas},

        {Op::SendBackward, Reorder(ovkSendBackward), Canvas},
        {Op::BringForward, Reorder(ovkBringForward), Canvas},
        {Op::SendToBack, Reorder(ovkSendToBack), Canvas},
        {Op::BringToFront, Reorder(ovkBringToFront), Canvas},
        {Op::Group, OnDrawing(Takes<Keys>(GroupShapes)), Canvas},
        {Op::Ungroup, OnDrawing(Takes<Keys>(UngroupShapes)), Canvas},

        {Op::GetBoundingRect, Reading(Takes<Keys>(GetShapesRect))},
        {Op::GetVertex, Reading(Takes<TVertexRef>(GetVertexPoint))},
        {Op::GetShapeOnPoint, Reading(Takes<Point>(KeyAtPoint))},
        {Op::GetConnections, Reading(Takes<int>(GetConnections))},

        {Op::FollowHyperlink, Takes<std::string>(FollowHyperlink)},
        {Op::EditText, OnDrawing(Takes<Keys>(&Doc::EditShapeText))},
    };
    const Operation* found = std::ranges::find(operations, code, &Operation::Code);
    return found != std::end(operations) ? found : nullptr;
}

} // namespace

// Finds the row for the code, runs it with the input and then does the refresh that the row asks
// for. An unknown code answers 0, which is also the answer of operations without a result, so a
// host cannot tell the two apart by it.
TOpResult TDrawDocument::WindowOp(Op code, const TOpInput& input)
{
    const Operation* operation = FindOperation(code);
    if (!operation)
        return 0;
    // The result is kept until the refresh is done. The refresh does not depend on it, so it also
    // follows an operation that answered false.
    TOpResult result = operation->Run(*this, input);
    // The page is marked stale before the repaint is asked for, so that the repaint already finds
    // the mark. Layout rows leave their refresh to NotifyLayoutChanged instead.
    if (operation->After == Refresh::Canvas) {
        MarkPageStale();
        RepaintAll();
    } else if (operation->After == Refresh::Layout) {
        NotifyLayoutChanged(*this);
    }
    return result;
}

} // namespace ovk
