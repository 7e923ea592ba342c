/*
 * Owns the shapes in a vector of pointers and finds them through three indexes, by ID, key and
 * name. Each index covers the first covered_ positions and reads on from there at the next
 * look-up, so appending needs no notice. A change that shifts positions or alters an identifier
 * has to patch the indexes or reset them through IdentifiersChanged. Look-ups are const but write
 * to the indexes, so concurrent ones need a lock.
 */
#include "model/ShapeList.h"

#include "model/Shape.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace ovk {

int TShapeList::Index::Find(const Shapes& shapes, int value)
{
    CatchUp(shapes);
    const auto entry = positions_.find(value);
    return entry == positions_.end() ? kNone : entry->second;
}

bool TShapeList::Index::HasDuplicates(const Shapes& shapes)
{
    CatchUp(shapes);
    // Keys 7, 9, 7 leave two entries for three covered shapes.
    return positions_.size() != covered_;
}

void TShapeList::Index::Replace(int position, const TShape& old, const TShape& shape)
{
    // A position not yet covered needs no patch: CatchUp will read the new shape there.
    if (std::cmp_greater(position, covered_))
        return;
    // The map holds one position per identifier, so with repeats it cannot tell which shape would
    // come first after the change. Starting again is the simple way out.
    if (positions_.size() != covered_ || positions_.contains(shape.*identifier_)) {
        Reset();
        return;
    }
    // The node keeps its position and only changes its key. The old shape must still have the
    // identifier it was indexed under, or extract returns an empty node, whose key must not be
    // touched.
    auto entry = positions_.extract(old.*identifier_);
    entry.key() = shape.*identifier_;
    positions_.insert(std::move(entry));
}

void TShapeList::Index::Reset()
{
    if (covered_ != 0)
        positions_.clear();
    covered_ = 0;
}

void TShapeList::Index::CatchUp(const Shapes& shapes)
{
    // try_emplace leaves an existing entry alone, which is what makes the first position win. A
    // list that shrank goes unnoticed here, so removals must reset the index.
    for (; covered_ < shapes.size(); ++covered_)
        positions_.try_emplace(*shapes[covered_].*identifier_, static_cast<int>(covered_) + 1);
}

int TShapeList::NameIndex::Find(const Shapes& shapes, const std::string& name)
{
    for (; covered_ < shapes.size(); ++covered_)
        Add(static_cast<int>(covered_) + 1, shapes[covered_]->Name);
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? kNone : entry->second.First;
}

void TShapeList::NameIndex::Rename(int position, const std::string& old, const std::string& name)
{
    if (std::cmp_greater(position, covered_) || old == name)
        return;
    if (const auto entry = entries_.find(old); entry != entries_.end()) {
        // Which shape holds the name next is not known here; a repeated name is rare enough to start again.
        if (entry->second.First == position && entry->second.Count > 1) {
            Reset();
            return;
        }
        // With a name at positions 2 and 5, renaming 5 only lowers the count to 1, and First stays
        // 2.
        if (--entry->second.Count == 0)
            entries_.erase(entry);
    }
    Add(position, name);
}

void TShapeList::NameIndex::Reset()
{
    if (covered_ != 0)
        entries_.clear();
    covered_ = 0;
}

// No look-up asks for the empty name, and most shapes would share it.
void TShapeList::NameIndex::Add(int position, const std::string& name)
{
    if (name.empty())
        return;
    const auto [entry, added] = entries_.try_emplace(name, Entry{position, 1});
    if (!added) {
        // Catching up meets positions in rising order, but a rename can bring in one below the
        // known first.
        entry->second.First = std::min(entry->second.First, position);
        ++entry->second.Count;
    }
}

TShapeList::TShapeList() : byID_(&TShape::ID), byKey_(&TShape::Key) {}

TShapeList::TShapeList(std::unique_ptr<TShape> shape) : TShapeList()
{
    Append(std::move(shape));
}

TShapeList::TShapeList(TShapeList&& other) noexcept : TShapeList()
{
    *this = std::move(other);
}

TShapeList& TShapeList::operator=(TShapeList&& other) noexcept
{
    // The indexes are not moved along: both lists reset theirs and rebuild them when next
    // searched.
    Pending = std::exchange(other.Pending, {});
    shapes_ = other.TakeShapes();
    IdentifiersChanged();
    return *this;
}

TShapeList::~TShapeList() = default;

TShape* TShapeList::At(int position) const
{
    // FindByID and FindByKey pass a failed look-up straight in and rely on kNone lying outside
    // this range.
    return position >= 1 && position <= GetCount() ? shapes_[position - 1].get() : nullptr;
}

TShape* TShapeList::FindByID(int id) const
{
    return At(byID_.Find(shapes_, id));
}

TShape* TShapeList::FindByKey(int key) const
{
    return At(byKey_.Find(shapes_, key));
}

int TShapeList::IndexOfID(int id) const
{
    return id < 1 ? kNone : byID_.Find(shapes_, id);
}

int TShapeList::IndexOfKey(int key) const
{
    return key < 1 ? kNone : byKey_.Find(shapes_, key);
}

int TShapeList::IndexByName(const std::string& name) const
{
    return name.empty() ? kNone : byName_.Find(shapes_, name);
}

void TShapeList::IdentifiersChanged()
{
    byID_.Reset();
    byKey_.Reset();
    byName_.Reset();
    // Append and Replace leave the revision alone, since neither takes a key away.
    ++revision_;
}

TIDList TShapeList::GetIDList() const
{
    return Collect(&TShape::ID);
}

TIDList TShapeList::GetKeyList() const
{
    return Collect(&TShape::Key);
}

TIDList TShapeList::KeysToIDs(const TIDList& keys) const
{
    TIDList ids;
    // The index knows only the first shape of each key, and a file may hold several.
    if (byKey_.HasDuplicates(shapes_)) {
        const std::unordered_set<int> wanted(keys.begin(), keys.end());
        for (const TShape& shape : *this) {
            if (wanted.contains(shape.Key))
                ids.push_back(shape.ID);
        }
        return ids;
    }

    std::vector<int> positions;
    positions.reserve(keys.size());
    for (const int key : keys)
        positions.push_back(byKey_.Find(shapes_, key));
    // Sorting a few positions costs less than a pass over the list, and marking many no more than one.
    if (positions.size() * std::bit_width(positions.size()) <= shapes_.size()) {
        // Ten keys in a list of 1000 come here, as 10 * 4 = 40; 300 keys do not, as 300 * 9 =
        // 2700. Sorting restores list order and brings repeats together for unique.
        std::ranges::sort(positions);
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    } else {
        // One more than the count, because positions start at 1.
        std::vector<bool> wanted(shapes_.size() + 1);
        for (const int position : positions) {
            if (position != kNone)
                wanted[position] = true;
        }
        positions.clear();
        for (int position = 1; position <= GetCount(); ++position) {
            if (wanted[position])
                positions.push_back(position);
        }
    }
    for (const int position : positions) {
        // The sorted branch may still hold kNone for unknown keys; At turns it into null.
        if (const TShape* shape = At(position))
            ids.push_back(shape->ID);
    }
    return ids;
}

TShapeList TShapeList::CopyShapes(const TIDList& ids) const
{
    TShapeList copies;
    for (const int id : ids) {
        // Unknown IDs are skipped, and an ID given twice is copied twice.
        if (const TShape* shape = FindByID(id))
            copies.Append(std::make_unique<TShape>(*shape));
    }
    return copies;
}

TShapeList TShapeList::CopyAll() const
{
    TShapeList copies;
    for (const TShape& shape : *this)
        copies.Append(std::make_unique<TShape>(shape));
    return copies;
}

TShape& TShapeList::Append(std::unique_ptr<TShape> shape)
{
    // The shape must not be null: it is dereferenced here, and look-ups and iteration do so
    // without a test.
    return *shapes_.emplace_back(std::move(shape));
}

void TShapeList::Append(TShapeList other)
{
    InsertBefore(GetCount() + 1, std::move(other));
}

void TShapeList::InsertBefore(int position, TShapeList other)
{
    // In a list of 3, position 9 is clamped to 4 and gives offset 3, an append; position 0 gives
    // offset 0, the front.
    const int before = std::clamp(position, 1, GetCount() + 1) - 1;
    if (before < GetCount())
        IdentifiersChanged();
    shapes_.insert(shapes_.begin() + before, std::make_move_iterator(other.shapes_.begin()),
                   std::make_move_iterator(other.shapes_.end()));
}

bool TShapeList::Replace(std::unique_ptr<TShape> shape)
{
    const int position = byKey_.Find(shapes_, shape->Key);
    if (position == kNone)
        return false;
    std::unique_ptr<TShape>& slot = shapes_[position - 1];
    // Both indexes read the old ID and name from the slot, so they are patched before it is
    // overwritten. Key and position stay the same, so byKey_ needs nothing. The old shape is
    // destroyed by the assignment, and pointers to it end there.
    byID_.Replace(position, *slot, *shape);
    byName_.Rename(position, slot->Name, shape->Name);
    slot = std::move(shape);
    return true;
}

TShapeList TShapeList::Extract(const TIDList& ids)
{
    // All allocation comes first, so that a failure leaves no holes in the list.
    std::unordered_set<int> wanted(ids.begin(), ids.end());
    TShapeList extracted;
    extracted.shapes_.reserve(wanted.size());

    for (std::unique_ptr<TShape>& shape : shapes_) {
        // Erasing the ID as it is found takes one shape per ID, so the reserved space suffices and
        // Append does not allocate. The slot is left null until the erase below, and no look-up
        // may run in between.
        if (wanted.erase(shape->ID) != 0)
            extracted.Append(std::move(shape));
    }
    if (std::erase(shapes_, nullptr) != 0)
        IdentifiersChanged();
    return extracted;
}

void TShapeList::DeleteShapes(const TIDList& ids)
{
    // The returned list is dropped at once, and the shapes die with it.
    Extract(ids);
}

void TShapeList::Clear()
{
    TakeShapes();
}

void TShapeList::SortByZOrder()
{
    // Leaving early keeps the indexes and the revision of a list already in order.
    if (std::ranges::is_sorted(shapes_, {}, &TShape::ZOrder))
        return;
    std::ranges::stable_sort(shapes_, {}, &TShape::ZOrder);
    IdentifiersChanged();
}

void TShapeList::RenumberZOrder()
{
    int position = 0;
    for (TShape& shape : *this)
        shape.ZOrder = ++position;
}

bool TShapeList::ApplyPropertyChange(const TPropertyChange& change)
{
    for (const int id : change.IDs) {
        const int position = byID_.Find(shapes_, id);
        TShape* shape = At(position);
        // The IDs before the missing one keep their new value; nothing is rolled back.
        if (!shape)
            return false;
        // SetProperty overwrites the name, and the index needs the old one to find its entry.
        std::string oldName = change.Code == Prop::Name ? shape->Name : std::string();
        shape->SetProperty(change.Code, change.Value);
        if (shape->ID != id)
            IdentifiersChanged();
        else if (change.Code == Prop::Name)
            byName_.Rename(position, oldName, shape->Name);
    }
    return true;
}

void TShapeList::ApplyPending()
{
    // The queue is emptied before the first change is applied, so a change queued meanwhile waits
    // for the next call. One that fails does not stop those after it.
    for (const TPropertyChange& change : std::exchange(Pending, {}))
        ApplyPropertyChange(change);
}

TShapeList::Shapes TShapeList::TakeShapes()
{
    IdentifiersChanged();
    return std::exchange(shapes_, {});
}

TIDList TShapeList::Collect(int TShape::*identifier) const
{
    TIDList values;
    values.reserve(shapes_.size());
    for (const TShape& shape : *this)
        values.push_back(shape.*identifier);
    return values;
}

} // namespace ovk
