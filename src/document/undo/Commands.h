#pragma once

// The undoable changes of the selected shapes. Each keeps copies of them.

#include "document/undo/Exchange.h"

namespace ovk {

// Shapes that were just added; the selection holds them.
class TPropertyCommand final : public TCommand {
public:
    explicit TPropertyCommand(TDrawDocument& doc) : doc_(doc) {}

    bool Do() override;
    void Undo() override;
    void Redo() override;

private:
    TDrawDocument& doc_;
    TShapeList snapshot_;
};

// Deletes the selected shapes. They come back unselected, and the connectors that hung on them come back as they
// were when the shapes went.
class TDeleteCommand final : public TCommand {
public:
    explicit TDeleteCommand(TDrawDocument& doc) : doc_(doc) {}

    bool Do() override;
    void Undo() override;
    void Redo() override;

private:
    TDrawDocument& doc_;
    TShapeList snapshot_;
    TShapeExchange links_;
};

// Applies the selection's pending changes to its copies, and puts the copies in the place of their shapes.
class TSelectionCommand final : public TCommand {
public:
    explicit TSelectionCommand(TDrawDocument& doc) : doc_(doc) {}

    bool Do() override;
    void Undo() override;
    void Redo() override;

private:
    TDrawDocument& doc_;
    TShapeList before_;
    TShapeList after_;
};

} // namespace ovk
