#pragma once

#include <string_view>

namespace ovk {

// The numbers of the errors that hosts handle.
enum class AutomationError {
    InvalidShapeID = 30000,
    OpeningFile,
    WritingFile,
    InvalidParameter,
    IndexOutOfRange,
    ViewportDoesNotExist,
    NothingToPrint,
    ZeroSizeShape,
    Printing,
    CreatingShape,
    DocumentIsEmpty,
    SelectionIsEmpty,
    CanvasTooSmall,
    OutOfCanvas,
    ObjectDeleted,
    InvalidShapeName,
    WindowDoesNotExist,
    NotAHyperlink,
    ObjectRequired,
};

// One switch for the whole module: it follows the AllowErrorReporting of whichever control set it last.
void SetErrorReporting(bool enabled);

// Throws the error, described by its fixed text followed by `text`. Returns when reporting is off.
void ThrowError(AutomationError error, std::string_view text = {});

} // namespace ovk
