#pragma once

#include <deque>
#include <memory>

namespace ovk {

// One undoable change. Commands keep copies of shapes and find the document's by key, never by address.
// They send no notification: the host hears of a step once the history is at rest, so its handler may use it.
class TCommand {
public:
    virtual ~TCommand() = default;

    // Runs once, when the command is added; false has it discarded.
    virtual bool Do() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

class TCommandHistory {
public:
    static constexpr int kUnlimited = -1;

    void Add(std::unique_ptr<TCommand> command);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < commands_.size(); }
    void Clear();

    int GetLimit() const { return limit_; }
    // Below 1 means unlimited. A real limit empties the history.
    void SetLimit(int limit);

    // While clear, commands are run and thrown away.
    bool Recording = true;

private:
    std::deque<std::unique_ptr<TCommand>> commands_;
    std::size_t done_ = 0;
    int limit_ = kUnlimited;
};

} // namespace ovk
