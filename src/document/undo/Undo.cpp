#include "document/Connectors.h"
#include "document/Document.h"
#include "document/Notifications.h"
#include "document/editing/Editing.h"
#include "document/undo/Commands.h"

namespace ovk {
namespace {

void Travel(TDrawDocument& doc, bool (TCommandHistory::*step)())
{
    CancelDrag(doc);
    // A step may take a shape or its ports away, and the ends on them let go where a paint would have had them.
    CatchUpLinks(doc);
    if ((doc.History.*step)())
        NotifyModified(doc);
    doc.RepaintAll();
}

} // namespace

void TDrawDocument::Undo()
{
    Travel(*this, &TCommandHistory::Undo);
}

void TDrawDocument::Redo()
{
    Travel(*this, &TCommandHistory::Redo);
}

void TDrawDocument::RecordUndoStep()
{
    if (Selection.IsEmpty())
        return;
    History.Add(std::make_unique<TSelectionCommand>(*this));
    NotifyModified(*this);
}

} // namespace ovk
