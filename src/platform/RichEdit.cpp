#include "platform/RichEdit.h"

#include "platform/Resources.h"

#include <string_view>

namespace ovk {
namespace {

DWORD CALLBACK ReadChunk(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* copied) noexcept
{
    auto& rest = *reinterpret_cast<std::string_view*>(cookie);
    const std::size_t count = rest.copy(reinterpret_cast<char*>(buffer), size);
    rest.remove_prefix(count);
    *copied = static_cast<LONG>(count);
    return 0;
}

DWORD CALLBACK WriteChunk(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* copied) noexcept
{
    try {
        reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), size);
    } catch (const std::exception&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    *copied = size;
    return 0;
}

std::string Convert(HWND control, const std::string& text, UINT from, UINT to)
{
    if (!control || text.empty())
        return {};
    const std::string previous = GetWindowTextLengthA(control) > 0 ? StreamTextOut(control, SF_RTF) : "";
    StreamTextIn(control, text, from);
    std::string result = StreamTextOut(control, to);
    StreamTextIn(control, previous, SF_RTF);
    return result;
}

} // namespace

void LoadRichEditLibrary()
{
    // By its full path, so that no file beside the host's documents can stand in for it. It stays loaded.
    [[maybe_unused]] static const HMODULE library = [] {
        char folder[MAX_PATH] = "";
        GetSystemDirectoryA(folder, MAX_PATH);
        return LoadLibraryA((std::string(folder) + "\\riched32.dll").c_str());
    }();
}

OwnedWindow CreateHiddenRichEdit(HWND parent, const Rect& bounds, int id)
{
    LoadRichEditLibrary();
    OwnedWindow control(CreateWindowExA(0, "RICHEDIT", "", (parent ? WS_CHILD : WS_POPUP) | ES_MULTILINE, bounds.left,
                                        bounds.top, bounds.Width(), bounds.Height(), parent,
                                        reinterpret_cast<HMENU>(INT_PTR{id}), ModuleInstance(), nullptr));
    SendMessageA(control, EM_EXLIMITTEXT, 0, MAXLONG);

    // The control starts out in the bold system font, which text that names no weight would inherit.
    CHARFORMATA regular{};
    regular.cbSize = sizeof regular;
    regular.dwMask = CFM_BOLD;
    SendMessageA(control, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&regular));
    return control;
}

OwnedWindow CreateConvertingRichEdit(HWND parent, int id)
{
    OwnedWindow control = CreateHiddenRichEdit(parent, {}, id);
    // No target device and a line width of 1: no line breaks but those of the text.
    SendMessageA(control, EM_SETTARGETDEVICE, 0, 1);
    return control;
}

void StreamTextIn(HWND control, const std::string& text, UINT format)
{
    SetWindowTextA(control, "");
    if (text.empty())
        return;
    std::string_view rest = text;
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rest), 0, ReadChunk};
    SendMessageA(control, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
}

std::string StreamTextOut(HWND control, UINT format)
{
    std::string text;
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&text), 0, WriteChunk};
    SendMessageA(control, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&stream));

    // Some versions add a paragraph mark to plain text, or a terminator to RTF.
    const std::size_t length = format == SF_TEXT ? GetWindowTextLengthA(control) : text.find_last_not_of('\0') + 1;
    text.resize(std::min(text.size(), length));
    return text;
}

std::string PlainTextToRTF(HWND control, const std::string& text)
{
    return Convert(control, text, SF_TEXT, SF_RTF);
}

std::string RTFToPlainText(HWND control, const std::string& rtf)
{
    return Convert(control, rtf, SF_RTF, SF_TEXT);
}

} // namespace ovk
