#pragma once

#include "control/automation/ComCollection.h"

namespace ovk {

// The guidelines of one orientation, in the order of their positions.
class TComGuidelines final : public TComCollection<TComObject> {
public:
    TComGuidelines(ComPtr<TComObject> parent, Orientation direction)
        : TComCollection(std::move(parent)), direction_(direction)
    {
    }

    int GetCount() override;

private:
    const TComClass& Class() const override;
    ComPtr<IDispatch> MakeItem(int index) override;

    static DispatchMembers Members();
    ComPtr<IDispatch> Add(int position);
    void DeleteAll();

    Orientation direction_;
};

// Whichever guideline lies at this position. The object follows it only where it moves it itself.
class TComGuideline final : public TComObject {
public:
    TComGuideline(ComPtr<TComObject> parent, Orientation direction, int position)
        : TComObject(std::move(parent)), direction_(direction), position_(position)
    {
    }

private:
    const TComClass& Class() const override;
    bool IsDeleted() const override { return GetIndex() == kNone; }

    static DispatchMembers Members();
    int GetIndex() const;
    int GetPos() const { return Bridge().TwipsToUser(position_); }
    void SetPos(int position) { MoveTo(Bridge().UserToTwips(position)); }
    void Move(int offset) { MoveTo(Add(position_, Bridge().UserToTwips(offset))); }
    void MoveTo(int twips);
    void Delete();

    Orientation direction_;
    int position_; // twips
};

} // namespace ovk
