#pragma once

#include "model/PropertyValue.h"

#include <memory>
#include <unordered_map>

namespace ovk {

class Archive;
class TShape;
class TShapeHost;

// Owns shapes in drawing order, bottom first. A shape keeps its address while it is in a list, and look-ups by
// ID, key or position take constant time. Positions count from 1; a look-up that fails gives kNone or null.
class TShapeList {
public:
    template <class Shape>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = TShape;
        using difference_type = std::ptrdiff_t;
        using pointer = Shape*;
        using reference = Shape&;

        Shape& operator*() const { return **Slot; }
        Iterator& operator++()
        {
            ++Slot;
            return *this;
        }
        Iterator operator++(int) { return {Slot++}; }
        bool operator==(const Iterator&) const = default;

        const std::unique_ptr<TShape>* Slot = nullptr;
    };

    TShapeList();
    explicit TShapeList(std::unique_ptr<TShape> shape);
    TShapeList(TShapeList&&) noexcept;
    TShapeList& operator=(TShapeList&&) noexcept;
    ~TShapeList();

    bool IsEmpty() const { return shapes_.empty(); }
    int GetCount() const { return static_cast<int>(shapes_.size()); }

    // For `for (TShape& shape : list)`. The list must not change meanwhile.
    Iterator<TShape> begin() { return {shapes_.data()}; }
    Iterator<TShape> end() { return {shapes_.data() + shapes_.size()}; }
    Iterator<const TShape> begin() const { return {shapes_.data()}; }
    Iterator<const TShape> end() const { return {shapes_.data() + shapes_.size()}; }

    TShape* At(int position) const;
    TShape* FindByID(int id) const;
    TShape* FindByKey(int key) const;
    int IndexOfID(int id) const;
    int IndexOfKey(int key) const;
    int IndexByName(const std::string& name) const;
    // To be called after changing the ID, key or name of a shape in the list other than by a property change.
    void IdentifiersChanged();
    // While this stays the same, no key has left the list.
    std::uint64_t GetRevision() const { return revision_; }

    TIDList GetIDList() const;
    TIDList GetKeyList() const;
    // In list order, each shape once.
    TIDList KeysToIDs(const TIDList& keys) const;

    // In the order of the IDs.
    TShapeList CopyShapes(const TIDList& ids) const;
    TShapeList CopyAll() const;

    TShape& Append(std::unique_ptr<TShape> shape);
    void Append(TShapeList other);
    // The position after the last appends.
    void InsertBefore(int position, TShapeList other);
    // Puts the shape in the place of the one with the same key; false, dropping it, when there is none.
    bool Replace(std::unique_ptr<TShape> shape);
    // Moves the shapes out, in list order.
    TShapeList Extract(const TIDList& ids);
    void DeleteShapes(const TIDList& ids);
    void Clear();

    // Stable.
    void SortByZOrder();
    void RenumberZOrder();

    // Stops, and answers false, at the first ID that has no shape.
    bool ApplyPropertyChange(const TPropertyChange& change);
    // Applies the queue in order and empties it.
    void ApplyPending();

    // Loading replaces the shapes, all or nothing; connector ends will look their ports up in `document`.
    void Serialize(Archive& ar, const TShapeHost* document = nullptr);

    std::vector<TPropertyChange> Pending;

private:
    using Shapes = std::vector<std::unique_ptr<TShape>>;

    // From one identifier to the first position that has it. It catches up with appended shapes when it is asked,
    // so a list that nobody searches pays nothing; every other change of the list resets it.
    class Index {
    public:
        explicit Index(int TShape::*identifier) : identifier_(identifier) {}

        int Find(const Shapes& shapes, int value);
        bool HasDuplicates(const Shapes& shapes);
        void Replace(int position, const TShape& old, const TShape& shape);
        void Reset();

    private:
        void CatchUp(const Shapes& shapes);

        int TShape::*identifier_;
        std::unordered_map<int, int> positions_;
        std::size_t covered_ = 0;
    };

    // From a name to the first position that has it and the number of shapes that share it, since copies and
    // files may repeat one. It catches up with appended shapes as the other indexes do, and is told of renames.
    class NameIndex {
    public:
        int Find(const Shapes& shapes, const std::string& name);
        void Rename(int position, const std::string& old, const std::string& name);
        void Reset();

    private:
        struct Entry {
            int First;
            int Count;
        };

        void Add(int position, const std::string& name);

        std::unordered_map<std::string, Entry> entries_;
        std::size_t covered_ = 0;
    };

    Shapes TakeShapes();
    TIDList Collect(int TShape::*identifier) const;

    Shapes shapes_;
    mutable Index byID_;
    mutable Index byKey_;
    mutable NameIndex byName_;
    std::uint64_t revision_ = 0;
};

} // namespace ovk
