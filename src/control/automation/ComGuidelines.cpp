/*
 * Lets hosts count, add, fetch, move and delete the guidelines of one direction through the
 * bridge. A guideline object keeps a direction and a position in twips but no index; it looks the
 * index up by position whenever an operation needs one. The collection likewise asks the document
 * for its count and items each time.
 */
#include "control/automation/ComGuidelines.h"

namespace ovk {

DispatchMembers TComGuidelines::Members()
{
    return {
        Method(GuidelinesMember::Add, "Add", &TComGuidelines::Add),
        Method(GuidelinesMember::DeleteAll, "DeleteAll", &TComGuidelines::DeleteAll),
    };
}

const TComClass& TComGuidelines::Class() const
{
    static const TComClass description(ovkGuidelinesObject, MakeGuid(UUID_GUIDELINES),
                                       MakeGuid(UUID_GUIDELINES_DISPATCH),
                                       {Members(), CollectionMembers(&TComGuidelines::GetItem)});
    return description;
}

int TComGuidelines::GetCount()
{
    // Without a document the bridge answers 0, so CheckItemIndex refuses every index.
    return Bridge().GetEnvProp(direction_ == Orientation::Horizontal ? EnvProp::HorizontalGuidelineCount
                                                                     : EnvProp::VerticalGuidelineCount);
}

ComPtr<IDispatch> TComGuidelines::MakeItem(int index)
{
    const int position = Bridge().WindowOp(Op::GuidelineAt, TGuidelineArgs{direction_, index}, kNoPosition);
    return MakeChild<TComGuideline>(direction_, position);
}

ComPtr<IDispatch> TComGuidelines::Add(int position)
{
    // The host's position is in user units and the document's in twips. The index is kNone because
    // it is not known until the guideline has been added.
    const TGuidelineArgs guideline{direction_, kNone, Bridge().UserToTwips(position)};
    Bridge().WindowOp(Op::AddGuideline, guideline);
    // Looked up by position rather than assumed to be last. When no guideline is found there, the
    // host gets null instead of an object for a line that does not exist.
    const int index = Bridge().WindowOp(Op::IndexOfGuideline, guideline, kNone);
    return index == kNone ? nullptr : MakeItem(index);
}

void TComGuidelines::DeleteAll()
{
    Bridge().WindowOp(Op::ClearGuidelines, TGuidelineArgs{direction_});
}

DispatchMembers TComGuideline::Members()
{
    return {
        Property(GuidelineMember::Pos, "Pos", &TComGuideline::GetPos, &TComGuideline::SetPos),
        Method(GuidelineMember::Move, "Move", &TComGuideline::Move),
        Method(GuidelineMember::Delete, "Delete", &TComGuideline::Delete),
    };
}

const TComClass& TComGuideline::Class() const
{
    static const TComClass description(ovkGuidelineObject, MakeGuid(UUID_GUIDELINE), MakeGuid(UUID_GUIDELINE_DISPATCH),
                                       {Members()});
    return description;
}

// Asked anew each time, since adding or deleting other guidelines can shift the index.
int TComGuideline::GetIndex() const
{
    return Bridge().WindowOp(Op::IndexOfGuideline, TGuidelineArgs{direction_, kNone, position_}, kNone);
}

void TComGuideline::MoveTo(int twips)
{
    // The index must be found while position_ still holds the old place. Moving from 1440 to 2880
    // twips searches for 1440 first; with the next two lines swapped it would search for 2880 and
    // miss the line.
    const int index = GetIndex();
    position_ = twips;
    Bridge().WindowOp(Op::MoveGuideline, TGuidelineArgs{direction_, index, twips});
}

// position_ is kept, so a later call on this object searches the same place again and would find
// another guideline put there since.
void TComGuideline::Delete()
{
    Bridge().WindowOp(Op::DeleteGuideline, TGuidelineArgs{direction_, GetIndex()});
}

} // namespace ovk
