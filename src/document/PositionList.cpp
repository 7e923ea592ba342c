#include "document/PositionList.h"

#include "model/Basics.h"
#include "platform/Archive.h"

#include <algorithm>

namespace ovk {

int TPositionList::GetAt(int index) const
{
    return HasIndex(index) ? values_[index - 1] : kNoPosition;
}

int TPositionList::IndexOf(int value) const
{
    const auto place = std::ranges::lower_bound(values_, value);
    return place != values_.end() && *place == value ? static_cast<int>(place - values_.begin()) + 1 : kNone;
}

int TPositionList::Nearest(int value) const
{
    if (values_.empty())
        return value;
    const auto above = std::ranges::lower_bound(values_, value);
    if (above == values_.begin())
        return *above;
    const int below = *std::prev(above);
    return above == values_.end() || std::int64_t{value} - below <= std::int64_t{*above} - value ? below : *above;
}

void TPositionList::Insert(int value)
{
    const auto place = std::ranges::lower_bound(values_, value);
    if (place == values_.end() || *place != value)
        values_.insert(place, value);
}

void TPositionList::SetAt(int index, int value)
{
    if (!HasIndex(index))
        return;
    RemoveAt(index);
    Insert(value);
}

void TPositionList::RemoveAt(int index)
{
    if (HasIndex(index))
        values_.erase(values_.begin() + (index - 1));
}

void TPositionList::Serialize(Archive& ar)
{
    std::vector<int> values = ar.IsLoading() ? std::vector<int>() : values_;
    ar.Fields(values);
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    values_ = std::move(values);
}

} // namespace ovk
