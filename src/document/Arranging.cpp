/*
 * Reorders, groups and ungroups top-level shapes, with one history entry for each step. A step
 * checks its input, cancels a running drag, creates its undo command while the list is still
 * unchanged, alters the list, brings the selection in line and adds the command last. The helpers
 * in the unnamed namespace do this work, and the public functions notify the host. The two that
 * act on the selection also repaint.
 */
#include "document/Arranging.h"

#include "document/Connectors.h"
#include "document/Keys.h"
#include "document/Notifications.h"
#include "document/Selection.h"
#include "document/ShapeOperations.h"
#include "document/editing/Editing.h"
#include "document/undo/ShapeOpCommand.h"

namespace ovk {
namespace {

// Where the shapes go, as a position among the others; nothing when they cannot take the step.
std::optional<int> TargetPosition(const TShapeList& shapes, const TIDList& ids, ovkZOrderCmd command)
{
    // Positions count from 1 in the list as it is once the moved shapes are taken out. The IDs
    // must not be empty and must run from the lowest shape to the highest, since the first and
    // last stand for the extremes.
    const int moved = static_cast<int>(ids.size());
    const int lowest = shapes.IndexOfID(ids.front());
    const int highest = shapes.IndexOfID(ids.back());
    switch (command) {
    case ovkSendToBack:
        return 1;
    case ovkSendBackward:
        return lowest > 1 ? std::optional(lowest - 1) : std::nullopt;
    case ovkBringForward:
        // Of five shapes, moving the second gives 2 + 2 - 1 = 3, which is before the old fourth,
        // so it passes one shape. Moving the second and fourth together gives 4, the end of the
        // three that remain.
        return highest < shapes.GetCount() ? std::optional(highest + 2 - moved) : std::nullopt;
    case ovkBringToFront:
        return shapes.GetCount() + 1 - moved;
    }
    return std::nullopt;
}

bool CanGroup(const TShapeList& shapes, const TShapeIDList& keys)
{
    const auto fits = [&](int key) {
        const TShape* shape = shapes.FindByKey(key);
        return shape && shape->CanBeGrouped();
    };
    // The test of each key holds for an empty list too, so it is the count that turns that away.
    return std::ranges::all_of(keys, fits) && shapes.KeysToIDs(keys).size() >= 2;
}

// Numbers the shapes in their new order. The selection follows without being copied anew, and loses what is gone.
void RenumberWithSelection(TDrawDocument& doc)
{
    doc.Shapes.RenumberZOrder();
    // Collected first and deleted after the loop, which is still walking the selection.
    TIDList gone;
    for (TShape& copy : doc.Selection) {
        if (const TShape* shape = doc.Shapes.FindByKey(copy.Key))
            copy.ZOrder = shape->ZOrder;
        else
            gone.push_back(copy.ID);
    }
    doc.Selection.DeleteShapes(gone);
    doc.Selection.SortByZOrder();
}

int GroupAsOneStep(TDrawDocument& doc, const TShapeIDList& keys, bool selectGroup)
{
    if (!CanGroup(doc.Shapes, keys))
        return kNone;
    CancelDrag(doc);
    // The group's frame is made around its members as they are.
    CatchUpLinks(doc);
    const TIDList ids = doc.Shapes.KeysToIDs(keys);
    TShape group(AllocateKey(doc), kGroupShape, {0, 0, 1, 1});
    group.AddToGroup(doc.Shapes.CopyShapes(ids));

    auto command = std::make_unique<TShapeOpCommand>(doc, keys);
    AppendOnTop(doc, group);
    // Extract takes the members out of the top level, where the group already stands; the command
    // keeps them together with the key of what replaced them.
    command->NoteExchange(doc.Shapes.Extract(ids), {group.Key});
    SetSelection(doc, selectGroup ? TShapeIDList{group.Key} : doc.Selection.GetKeyList());
    doc.History.Add(std::move(command));
    return group.Key;
}

// False when the shape is no group.
bool UngroupAsOneStep(TDrawDocument& doc, int key)
{
    const TShape* group = doc.Shapes.FindByKey(key);
    if (!group || !group->IsGroup())
        return false;
    CancelDrag(doc);
    TShapeList members;
    group->UngroupInto(members);
    for (TShape& member : members)
        ApplySettingsToShape(doc, member);

    auto command = std::make_unique<TShapeOpCommand>(doc, TShapeIDList{key});
    // Read while the group is still in the list, so that the members can go in where it stood. The
    // group pointer is not used once Extract has run.
    const int position = doc.Shapes.IndexOfID(group->ID);
    // The members' keys are noted here because the next line moves the list away.
    command->NoteExchange(doc.Shapes.Extract({group->ID}), members.GetKeyList());
    doc.Shapes.InsertBefore(position, std::move(members));
    RenumberWithSelection(doc);
    doc.History.Add(std::move(command));
    return true;
}

// False when there was no group.
bool UngroupEach(TDrawDocument& doc, const TShapeIDList& keys)
{
    bool any = false;
    // The compound assignment does not short-circuit, so the remaining keys are still handled
    // after the first success.
    for (const int key : keys)
        any |= UngroupAsOneStep(doc, key);
    return any;
}

} // namespace

void ChangeZOrder(TDrawDocument& doc, const TShapeIDList& keys, ovkZOrderCmd command)
{
    const TIDList ids = doc.Shapes.KeysToIDs(keys);
    // TargetPosition reads the first and last ID, so an empty list must not reach it.
    const std::optional<int> target = ids.empty() ? std::nullopt : TargetPosition(doc.Shapes, ids, command);
    if (!target)
        return;
    CancelDrag(doc);
    auto step = std::make_unique<TShapeOpCommand>(doc, keys);
    // Extract runs before the insertion, as the target position assumes.
    doc.Shapes.InsertBefore(*target, doc.Shapes.Extract(ids));
    RenumberWithSelection(doc);
    doc.History.Add(std::move(step));
    NotifyModified(doc);
}

int GroupShapes(TDrawDocument& doc, const TShapeIDList& keys)
{
    const int key = GroupAsOneStep(doc, keys, false);
    if (key != kNone)
        NotifyModified(doc);
    return key;
}

int TDrawDocument::GroupSelection()
{
    const int key = GroupAsOneStep(*this, Selection.GetKeyList(), true);
    if (key != kNone) {
        NotifyModified(*this);
        NotifySelectionChanged(*this);
        RepaintAll();
    }
    return key;
}

void UngroupShapes(TDrawDocument& doc, const TShapeIDList& keys)
{
    if (UngroupEach(doc, keys))
        NotifyModified(doc);
}

bool TDrawDocument::UngroupSelection()
{
    if (Selection.IsEmpty())
        return false;
    const bool ungrouped = UngroupEach(*this, Selection.GetKeyList());
    SelectAll(*this, false, false);
    if (ungrouped)
        NotifyModified(*this);
    RepaintAll();
    // True says that something was selected, even if it held no group; the host hears of a
    // modification when a group was really taken apart.
    return true;
}

} // namespace ovk
