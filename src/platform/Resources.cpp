/*
 * Finds the module's own handle, file name, strings and cursors; the linker's image base symbol
 * supplies the handle that the other lookups start from.
 */
#include "platform/Resources.h"

extern "C" IMAGE_DOS_HEADER __ImageBase; // defined by the linker

namespace ovk {

HINSTANCE ModuleInstance()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string ModuleFileName()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(ModuleInstance(), path, sizeof path);
    // A path that fills the buffer was cut short, so it yields an empty string.
    return {path, length < sizeof path ? length : 0};
}

std::string LoadResourceString(UINT id)
{
    char text[512];
    const int length = LoadStringA(ModuleInstance(), id, text, sizeof text);
    return {text, text + length};
}

HCURSOR LoadResourceCursor(UINT id)
{
    return LoadCursorA(ModuleInstance(), MAKEINTRESOURCEA(id));
}

} // namespace ovk
