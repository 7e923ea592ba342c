#include "platform/com/Registration.h"

#include "platform/Resources.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComError.h"
#include "platform/com/TypeLibrary.h"

#include <comcat.h>
#include <shlwapi.h>

#include <iterator>

namespace ovk {
namespace {

std::string GuidText(const GUID& guid)
{
    OLECHAR text[39];
    StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
    return ToAnsi(text);
}

std::string ClassKey(const CLSID& classId)
{
    return "CLSID\\" + GuidText(classId);
}

void SetValue(const std::string& key, const std::string& value, const char* name = nullptr)
{
    const auto size = static_cast<DWORD>(value.size() + 1);
    const LSTATUS status = SHSetValueA(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), size);
    ThrowIfFailed(HRESULT_FROM_WIN32(status));
}

void DeleteKey(const std::string& key)
{
    const LSTATUS status = SHDeleteKeyA(HKEY_CLASSES_ROOT, key.c_str());
    if (status != ERROR_FILE_NOT_FOUND)
        ThrowIfFailed(HRESULT_FROM_WIN32(status));
}

TLIBATTR LibraryAttributes()
{
    const ComPtr<ITypeLib> library = ModuleTypeLibrary();
    TLIBATTR* borrowed = nullptr;
    ThrowIfFailed(library->GetLibAttr(&borrowed));
    const TLIBATTR attributes = *borrowed;
    library->ReleaseTLibAttr(borrowed);
    return attributes;
}

} // namespace

void RegisterComClass(const CLSID& classId, const std::string& progId, const std::string& typeName)
{
    const std::string key = ClassKey(classId);
    SetValue(key, typeName);
    SetValue(key + "\\InprocServer32", ModuleFileName());
    SetValue(key + "\\InprocServer32", "Apartment", "ThreadingModel");
    SetValue(key + "\\ProgID", progId);
    SetValue(progId, typeName);
    SetValue(progId + "\\CLSID", GuidText(classId));
}

void RegisterControlClass(const CLSID& classId, DWORD miscStatus, UINT toolboxBitmap)
{
    const std::string key = ClassKey(classId);
    const TLIBATTR library = LibraryAttributes();
    SetValue(key + "\\Control", "");
    SetValue(key + "\\Implemented Categories\\" + GuidText(CATID_Control), "");
    SetValue(key + "\\MiscStatus", "0");
    SetValue(key + "\\MiscStatus\\" + std::to_string(DVASPECT_CONTENT), std::to_string(miscStatus));
    SetValue(key + "\\ToolboxBitmap32", ModuleFileName() + ", " + std::to_string(toolboxBitmap));
    SetValue(key + "\\TypeLib", GuidText(library.guid));
    SetValue(key + "\\Version", std::to_string(library.wMajorVerNum) + "." + std::to_string(library.wMinorVerNum));
}

void UnregisterComClass(const CLSID& classId, const std::string& progId)
{
    DeleteKey(ClassKey(classId));
    DeleteKey(progId);
}

void RegisterTypeLibrary()
{
    std::wstring path = ToWide(ModuleFileName());
    std::wstring helpFolder = path.substr(0, path.rfind(L'\\'));
    ThrowIfFailed(RegisterTypeLib(ModuleTypeLibrary().Get(), path.data(), helpFolder.data()));
}

void UnregisterTypeLibrary()
{
    const TLIBATTR library = LibraryAttributes();
    ThrowIfFailed(
        UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, library.syskind));
}

} // namespace ovk
