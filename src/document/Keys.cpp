/*
 * Hands out shape keys by counting up from LastShapeID to KeyCeiling, and moves the count to the
 * widest unused range once that limit is reached. Replacing keys takes two passes: the first gives
 * new keys and records old against new, the second sends connector ends through that record. Lists
 * whose shapes were given new keys are then told that their identifiers changed.
 */
#include "document/Keys.h"

#include <unordered_set>

namespace ovk {
namespace {

using KeyMap = std::unordered_map<int, int>;

std::vector<int> SortedKeys(const TShapeList& shapes)
{
    std::vector<int> keys;
    for (const TShape& shape : shapes)
        ForEachInTree(shape, [&](const TShape& each) { keys.push_back(each.Key); });
    std::ranges::sort(keys);
    return keys;
}

// A file may bring the largest key that there is. Counting then goes on where there is the most room.
void MoveToWidestGap(TDrawDocument& doc)
{
    int widest = 0;
    int previous = 0;
    const auto consider = [&](int lastFree) {
        // Keys from previous + 1 to lastFree are unused. With 5 and 9 taken, the gaps below them
        // hold 4 and 3 keys, and the last one runs from 10 to kMaxShapeKey. On a tie the lower gap
        // stays.
        if (lastFree - previous > widest) {
            widest = lastFree - previous;
            doc.LastShapeID = previous;
            doc.KeyCeiling = lastFree;
        }
    };
    for (const int key : SortedKeys(doc.Shapes)) {
        // Passes over repeated, zero and negative keys, which bound no gap.
        if (key > previous) {
            consider(key - 1);
            previous = key;
        }
    }
    consider(kMaxShapeKey);
}

void Rekey(TDrawDocument& doc, TShape& shape, KeyMap& newKeys)
{
    const int key = AllocateKey(doc);
    newKeys.emplace(shape.Key, key);
    shape.Key = key;
}

void RepointEnds(TShape& tree, const KeyMap& newKeys)
{
    ForEachInTree(tree, [&](TShape& shape) {
        for (std::optional<TLinkEnd>* slot : {&shape.SourceEnd, &shape.DestinationEnd}) {
            if (!slot->has_value())
                continue;
            TLinkEnd& end = **slot;
            // Set even for an end that is attached to nothing, since the shape's own key may be
            // new.
            end.OwnerKey = shape.Key;
            if (const auto found = newKeys.find(end.Target.Key); end.IsAttached() && found != newKeys.end())
                end.Target.Key = found->second;
        }
        if (shape.Members)
            shape.Members->IdentifiersChanged();
    });
}

} // namespace

int AllocateKey(TDrawDocument& doc)
{
    if (doc.LastShapeID >= doc.KeyCeiling)
        MoveToWidestGap(doc);
    return ++doc.LastShapeID;
}

int LargestKey(const TShapeList& shapes)
{
    int largest = 0;
    for (const TShape& shape : shapes)
        ForEachInTree(shape, [&](const TShape& each) { largest = std::max(largest, each.Key); });
    return largest;
}

void SetLastShapeID(TDrawDocument& doc, int last)
{
    const bool mayGoBack = !doc.History.CanUndo() && !doc.History.CanRedo() && !doc.Editing.NewShape;
    // With a last of 3, a largest key of 8 and an old count of 12, the result is 8 if the count
    // may go back, otherwise 12.
    doc.LastShapeID = std::max({last, LargestKey(doc.Shapes), mayGoBack ? 0 : doc.LastShapeID});
    doc.KeyCeiling = kMaxShapeKey;
}

void GiveFreshKeys(TDrawDocument& doc, TShapeList& copies)
{
    // All at once, because one shape's new key may be another's old one.
    KeyMap newKeys;
    for (TShape& copy : copies)
        ForEachInTree(copy, [&](TShape& shape) { Rekey(doc, shape, newKeys); });
    // Each end is looked up once in the finished map: if 5 became 6 and 6 became 7, an end on 5
    // moves to 6 and no further.
    for (TShape& copy : copies)
        RepointEnds(copy, newKeys);
    copies.IdentifiersChanged();
}

void MendRepeatedKeys(TDrawDocument& doc)
{
    std::unordered_set<int> seen;
    for (TShape& top : doc.Shapes) {
        // A repeated group is a duplicate, so its connectors mean its own members.
        KeyMap newKeys;
        ForEachInTree(top, [&](TShape& shape) {
            // The insertion fails for a key met earlier, whether in this tree or in one before it.
            if (shape.Key < 0 || !seen.insert(shape.Key).second)
                Rekey(doc, shape, newKeys);
        });
        if (!newKeys.empty())
            RepointEnds(top, newKeys);
    }
    doc.Shapes.IdentifiersChanged();
}

std::unordered_map<int, int> MapMembersToTopLevel(const TShapeList& shapes)
{
    KeyMap topLevel;
    for (const TShape& top : shapes) {
        ForEachInTree(top, [&](const TShape& shape) {
            // Top-level shapes get no entry. If 1 holds 2 and 2 holds 3, both 2 and 3 map to 1.
            if (&shape != &top)
                topLevel.emplace(shape.Key, top.Key);
        });
    }
    return topLevel;
}

} // namespace ovk
