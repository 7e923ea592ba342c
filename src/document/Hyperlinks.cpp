#include "document/Hyperlinks.h"

#include <shellapi.h>

#include <algorithm>
#include <array>

namespace ovk {
namespace {

// More than any address that a browser keeps. The shell takes a far longer name as the end of the process.
constexpr std::size_t kMaxTarget = 2048;

// Lower case, with the colon.
constexpr std::array<std::string_view, 4> kWebSchemes = {"http:", "https:", "ftp:", "mailto:"};

// What the system runs, or runs script from, when it is opened; lower case, with the dot.
constexpr std::array<std::string_view, 30> kRunnableExtensions = {
    ".exe", ".com", ".bat", ".cmd", ".pif", ".scr",  ".cpl", ".msi",         ".msp",       ".msc",
    ".lnk", ".url", ".hta", ".reg", ".inf", ".scf",  ".vbs", ".vbe",         ".js",        ".jse",
    ".wsf", ".wsh", ".wsc", ".sct", ".ps1", ".psm1", ".jar", ".application", ".appref-ms", ".gadget",
};

std::string Lowered(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
    return lower;
}

bool HasControlCharacter(std::string_view text)
{
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The system drops dots and blanks at the end of a name, so "x.exe. " is "x.exe".
std::string_view ExtensionOf(std::string_view name)
{
    const std::size_t end = name.find_last_not_of(". ");
    if (end == std::string_view::npos)
        return {};
    name = name.substr(0, end + 1);
    const std::size_t folder = name.find_last_of("\\/");
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || (folder != std::string_view::npos && dot < folder) ? std::string_view()
                                                                                               : name.substr(dot);
}

bool IsProgram(std::string_view name)
{
    const std::string_view extension = ExtensionOf(name);
    return !extension.empty() &&
           std::ranges::find(kRunnableExtensions, Lowered(extension)) != kRunnableExtensions.end();
}

// A path, local or of the network, to a file of a kind that runs nothing. A colon past the drive letter would make
// it another kind of address or name a stream of the file, and no file's name holds a quote.
bool IsDocument(std::string_view name)
{
    if (name.find('"') != std::string_view::npos || name.find(':') == 0 || name.find(':', 2) != std::string_view::npos)
        return false;
    return !ExtensionOf(name).empty() && !IsProgram(name);
}

bool IsSafeLinkTarget(std::string_view target)
{
    if (target.empty() || target.size() > kMaxTarget || HasControlCharacter(target))
        return false;
    const std::string lower = Lowered(target);
    return std::ranges::any_of(kWebSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme); }) ||
           IsDocument(target);
}

} // namespace

bool FollowHyperlink(const TDrawDocument& doc, const std::string& address)
{
    constexpr INT_PTR kLastShellError = 32;
    const std::string target = doc.HyperlinkBase + address;
    if (!IsSafeLinkTarget(target))
        return false;
    const HINSTANCE result = ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
    return reinterpret_cast<INT_PTR>(result) > kLastShellError;
}

} // namespace ovk
