/*
 * Looks up a dialog's label by number in the text of a label file and takes the translation that
 * follows the mark. FindLabel walks the lines and hands the first one with the number to
 * ParseLine, which gives back a text or an error for LabelErrorMessage to word.
 * ReadDialogBoxLabels stores the file's text in the document.
 */
#include "dialogs/LabelFile.h"

#include "document/io/FileErrors.h"
#include "platform/File.h"

#include <cstdlib>

namespace ovk {
namespace {

constexpr std::size_t kLongestFile = 20000;
constexpr std::size_t kNumberDigits = 3; // after one letter, which means nothing
constexpr std::string_view kLineEnds = "\r\n\f";
constexpr std::string_view kBlanks = " \t\v";

// For nothing but blanks the prefix is the whole text; the last search then gives npos, and npos +
// 1 wraps to 0, an empty result.
std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool HasNumber(std::string_view line, int number)
{
    // An empty line must be ruled out first, as substr(1) would throw. "A043" gives "043", which
    // atoi reads as decimal 43.
    return !line.empty() && std::atoi(std::string(line.substr(1, kNumberDigits)).c_str()) == number;
}

TTranslation ParseLine(std::string_view line)
{
    const std::size_t mark = line.find(kTranslationMark, 1 + kNumberDigits);
    if (mark == std::string_view::npos)
        return {LabelError::NoMark};
    const std::string_view text = Trimmed(line.substr(mark + kTranslationMark.size()));
    if (text.empty())
        return {LabelError::NoTranslation};
    if (!text.starts_with('"'))
        return {.Text = std::string(text)};
    // A lone quotation mark both starts and ends the text, hence the size check. Two of them give
    // an empty translation without an error.
    if (text.size() < 2 || !text.ends_with('"'))
        return {LabelError::NoClosingQuote};
    return {.Text = std::string(text.substr(1, text.size() - 2))};
}

std::string DescribeError(LabelError error, const std::string& label)
{
    switch (error) {
    case LabelError::NoMark:
        return "The '>>' is not found in the line  " + label;
    case LabelError::NoTranslation:
        return "Your label translation not found in the line  " + label;
    case LabelError::NoClosingQuote:
        return "Your label translation misses \" in the line  " + label;
    default:
        return "The line  " + label + " is not found ";
    }
}

} // namespace

TTranslation FindLabel(std::string_view file, int number)
{
    for (std::size_t start = 0; start < file.size();) {
        // A "\r\n" pair yields an empty line in between, which HasNumber turns down.
        const std::size_t end = std::min(file.find_first_of(kLineEnds, start), file.size());
        if (const std::string_view line = Trimmed(file.substr(start, end - start)); HasNumber(line, number))
            return ParseLine(line);
        start = end + 1;
    }
    return {LabelError::NoLine};
}

std::string DescribeLabel(int number, const std::string& builtIn)
{
    std::string digits = std::to_string(number);
    // The number may have three digits at most, or this unsigned subtraction wraps. 43 gets one
    // zero.
    digits.insert(0, kNumberDigits - digits.size(), '0');
    return digits + " \"" + builtIn + '"';
}

std::string LabelErrorMessage(LabelError error, int number, const std::string& builtIn)
{
    return "ERROR: " + DescribeError(error, DescribeLabel(number, builtIn)) + " .The old label is retained.";
}

std::string InsertNumber(std::string_view translation, int number)
{
    std::string text;
    for (const char character : translation) {
        if (character == '0')
            text += std::to_string(number);
        else
            text += character;
    }
    return text;
}

bool TDrawDocument::ReadDialogBoxLabels(const std::string& path, bool showErrors)
{
    return TryFileOperation(*this, [&] {
        const Bytes bytes = ReadFileBytes(path, kLongestFile);
        const std::string_view text = AsText(bytes);
        // The text ends at the first null character, or is taken whole if there is none.
        Labels = {std::string(text.substr(0, text.find('\0'))), showErrors};
    });
}

} // namespace ovk
