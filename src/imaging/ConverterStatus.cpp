/*
 * Draws a status text and a progress bar over a single line of the standard error stream, going
 * back to its start with carriage returns. Show sets the text, StartBar works out the bar's length
 * and the total work, and RowWritten adds the weight of a row and prints only the marks that are
 * new. StartBar has to come before the rows of a picture, because RowWritten measures them against
 * its total.
 */
#include "imaging/ConverterStatus.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace ovk {
namespace {

constexpr int kTextColumns = 22;
constexpr int kBarColumns = 56;
constexpr int kLineColumns = kTextColumns + 1 + kBarColumns;
// A picture this large gets the whole bar.
constexpr std::int64_t kFullBarPixels = 1024 * 768;
// A row of the last interlacing pass, or of a plain picture. Earlier passes have fewer pixels in a row.
constexpr int kFullRowWeight = 8;

void Print(const std::string& text)
{
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

std::int64_t InterlacedWork(std::int64_t w, std::int64_t h)
{
    // Sums rows times weight over the seven passes, with weights 1, 1, 2, 2, 4, 4 and 8. Passes
    // that a narrow picture leaves without columns count nothing. For 8 x 8 this gives 2 + 2 + 4 +
    // 8 + 16 + 32 = 64.
    return (h + 7) / 8 * (w > 4 ? 2 : 1) + 2 * ((h + 3) / 8) + (w > 2 ? 2 * ((h + 3) / 4) : 0) + 4 * ((h + 1) / 4) +
           (w > 1 ? 4 * ((h + 1) / 2) : 0) + kFullRowWeight * (h / 2);
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

void ConverterStatus::Show(const char* verb, const std::string& path)
{
    text_ = verb + BaseName(path);
    // Pads a short text and cuts a long one, so that the bar starts in the same column each time.
    text_.resize(kTextColumns, ' ');
    ShowText();
}

void ConverterStatus::Error(const std::string& message)
{
    Print("\r" + std::string(kLineColumns, ' ') + "\r" + message);
    EndLine();
}

void ConverterStatus::EndLine()
{
    Print("\n");
    barDrawn_ = false;
}

void ConverterStatus::StartBar(int width, int height, bool interlaced)
{
    const std::int64_t pixels = std::min(std::int64_t{width} * height, kFullBarPixels);
    // Rounded up, so that even a tiny picture gets one mark; 640 x 480 gives 21.9, hence 22.
    barLength_ = static_cast<int>((pixels * kBarColumns + kFullBarPixels - 1) / kFullBarPixels);
    interlaced_ = interlaced;
    done_ = 0;
    total_ = interlaced ? InterlacedWork(width, height) : std::int64_t{kFullRowWeight} * height;
}

void ConverterStatus::RowWritten(std::uint32_t nextRow, int pass)
{
    if (!barDrawn_) {
        ShowText();
        Print(std::string(barLength_, '.'));
        ShowText();
        barDrawn_ = true;
    }
    // A next row of 0 means that the row just written ended the pass before: row 0 of pass 3
    // counts with pass 2, at weight 2.
    const int rowsPass = std::max(nextRow == 0 ? pass - 1 : pass, 0);
    done_ += interlaced_ ? 1 << (rowsPass / 2) : kFullRowWeight;
    // The cap on the work done keeps the marks within the bar.
    const int column = static_cast<int>(barLength_ * std::min(done_, total_) / total_);
    if (column > column_) {
        Print(std::string(column - column_, 'o'));
        column_ = column;
    }
}

std::string ConverterStatus::BaseName(const std::string& path)
{
    // Only a drive's colon ends a folder; anywhere else a colon belongs to the name.
    const bool hasDrive = path.size() >= 2 && path[1] == ':' && IsAsciiLetter(path[0]);
    const std::string_view rest = std::string_view(path).substr(hasDrive ? 2 : 0);
    return std::string(rest.substr(rest.find_last_of("\\/") + 1));
}

void ConverterStatus::ShowText()
{
    Print("\r" + text_ + " ");
    column_ = 0;
}

} // namespace ovk
