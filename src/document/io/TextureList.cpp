// The host's own textures for the picker: a text file that names one picture on each line.

#include "document/io/FileErrors.h"
#include "imaging/PictureFile.h"
#include "platform/File.h"

namespace ovk {
namespace {

constexpr std::size_t kLongestList = 20000;
constexpr std::string_view kLineEnds = "\r\n\f";

std::vector<std::string> ReadNames(const std::string& path)
{
    // One byte more tells whether the limit cuts a line.
    const Bytes bytes = ReadFileBytes(path, kLongestList + 1);
    std::string_view text = AsText(bytes);
    text = text.substr(0, text.find('\0'));
    if (text.size() > kLongestList)
        text = text.substr(0, text.find_last_of(kLineEnds) + 1);

    std::vector<std::string> names;
    for (std::size_t start = text.find_first_not_of(kLineEnds); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(kLineEnds, start);
        names.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kLineEnds, end);
    }
    return names;
}

// Throws FileError for a file that cannot even be opened.
bool ValidateTextureFile(const std::string& path)
{
    ReadFileBytes(path, 0);
    TDib picture;
    return LoadPictureValue(path, picture);
}

} // namespace

std::optional<TTextureReport> TDrawDocument::ReadTexturesFromFile(const std::string& path)
{
    TTextureReport report;
    const bool read = TryFileOperation(*this, [&] {
        std::vector<std::string> accepted;
        for (const std::string& name : ReadNames(path)) {
            const bool valid = ValidateTextureFile(name);
            report.Text += name + (valid ? "; OK \n" : ";Not valid bitmap or jpg file\n");
            ++report.Count;
            if (valid)
                accepted.push_back(name);
        }
        report.OkCount = static_cast<int>(accepted.size());
        TextureNames = std::move(accepted);
    });
    if (!read)
        return std::nullopt;
    RepaintAll();
    return report;
}

} // namespace ovk
