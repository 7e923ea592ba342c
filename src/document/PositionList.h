#pragma once

#include <climits>
#include <vector>

namespace ovk {

class Archive;

constexpr int kNoPosition = INT_MIN;

// The guidelines of one orientation: distinct positions in page twips, ascending, counted from 1.
class TPositionList {
public:
    const std::vector<int>& Values() const { return values_; }
    int GetCount() const { return static_cast<int>(values_.size()); }
    // kNoPosition for an index out of range.
    int GetAt(int index) const;
    // -1 when absent.
    int IndexOf(int value) const;
    // The value itself when the list is empty; the smaller of two that are equally near.
    int Nearest(int value) const;

    void Insert(int value);
    void SetAt(int index, int value);
    void RemoveAt(int index);
    void Clear() { values_.clear(); }

    // Loading replaces what is there.
    void Serialize(Archive& ar);

private:
    bool HasIndex(int index) const { return index >= 1 && index <= GetCount(); }

    std::vector<int> values_;
};

} // namespace ovk
