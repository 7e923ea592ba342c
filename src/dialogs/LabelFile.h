#pragma once

// A label file has one line for each text, such as: A043 "Effect:" >> "Effekt:"

#include <string>
#include <string_view>

namespace ovk {

inline constexpr std::string_view kTranslationMark = ">>";

enum class LabelError { None, NoLine, NoMark, NoTranslation, NoClosingQuote };

struct TTranslation {
    LabelError Error = LabelError::None;
    std::string Text{};
};

// The first line with the number counts.
TTranslation FindLabel(std::string_view file, int number);

// How the file and the error messages name a label: 043 "Effect:"
std::string DescribeLabel(int number, const std::string& builtIn);
std::string LabelErrorMessage(LabelError error, int number, const std::string& builtIn);

// A translation keeps a 0 wherever the number belongs. It comes from a file, so it is never used as a format.
std::string InsertNumber(std::string_view translation, int number);

} // namespace ovk
