#pragma once

#include <cstdint>
#include <string>

namespace ovk {

// The PNG converter's line on the standard error stream: a status text and a progress bar.
class ConverterStatus {
public:
    // The verb is followed by the file's name without its folder.
    void Show(const char* verb, const std::string& path);
    // Takes the place of the line.
    void Error(const std::string& message);
    void EndLine();

    void StartBar(int width, int height, bool interlaced);
    // With the row and pass as libpng reports them after each row.
    void RowWritten(std::uint32_t nextRow, int pass);

    static std::string BaseName(const std::string& path);

private:
    void ShowText();

    std::string text_;
    bool barDrawn_ = false;
    bool interlaced_ = false;
    int column_ = 0;
    int barLength_ = 0;
    std::int64_t done_ = 0;
    std::int64_t total_ = 1;
};

} // namespace ovk
