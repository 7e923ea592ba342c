/*
 * Keeps the commands in one line that done_ divides: those before it can be undone, those from it
 * on redone.
 */
#include "document/undo/CommandHistory.h"

namespace ovk {

void TCommandHistory::Add(std::unique_ptr<TCommand> command)
{
    // A new command ends the redo branch, even when its Do then fails.
    if (Recording)
        commands_.resize(done_);
    if (!command->Do() || !Recording)
        return;
    commands_.push_back(std::move(command));
    // With a limit of 3, a fourth command pushes out the oldest, and done_ becomes 3.
    if (limit_ != kUnlimited && commands_.size() > static_cast<std::size_t>(limit_))
        commands_.pop_front();
    done_ = commands_.size();
}

bool TCommandHistory::Undo()
{
    if (!CanUndo())
        return false;
    commands_[--done_]->Undo();
    return true;
}

bool TCommandHistory::Redo()
{
    if (!CanRedo())
        return false;
    commands_[done_++]->Redo();
    return true;
}

void TCommandHistory::Clear()
{
    commands_.clear();
    done_ = 0;
}

void TCommandHistory::SetLimit(int limit)
{
    limit_ = limit < 1 ? kUnlimited : limit;
    if (limit_ != kUnlimited)
        Clear();
}

} // namespace ovk
