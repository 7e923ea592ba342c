#pragma once

// The points of a freeform. Hosts see their coordinates as they are stored: 16.16 fractions of the shape's rectangle.

#include "control/automation/ComCollection.h"
#include "control/automation/ComShapeView.h"

namespace ovk {

class TComVertices final : public TComCollection<TComShapeView> {
public:
    using TComCollection::TComCollection;

    // -1 for a shape that is not a freeform.
    int GetCount() override { return GetNumber(Prop::VertexCount); }

private:
    const TComClass& Class() const override;
    // The collection that a host creates itself never had a shape or a control to lose.
    bool IsDeleted() const override { return !Keys().empty() && TComCollection::IsDeleted(); }
    ComPtr<IDispatch> MakeItem(int index) override;
};

// Whichever vertex has this number at the time of the call.
class TComVertex final : public TComShapeView {
public:
    TComVertex(ComPtr<TComObject> parent, TShapeIDList keys, int number)
        : TComShapeView(std::move(parent), std::move(keys)), index_(number - 1)
    {
    }

private:
    const TComClass& Class() const override;

    static DispatchMembers Members();
    static DispatchMember Coordinate(VertexMember id, const char* name, LONG Point::*axis);
    bool CheckIndex() const;
    Point GetPosition() const;
    void Move(int dx, int dy);
    void Delete();

    int index_; // from 0
};

} // namespace ovk
