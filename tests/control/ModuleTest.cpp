/*
 * Tests the control's module as a COM server: registry entries, exports, unloading and type
 * information. Registration runs through regsvr32 in its own process, and the result is then read
 * from the registry. Tests that create the control need it registered, so the one that unregisters
 * it also registers it again.
 */
#include "Guids.h"
#include "platform/com/Bstr.h"
#include "support/Container.h"
#include "support/Programs.h"
#include "support/TypeInfo.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

namespace ovk::test {
namespace {

// The /s option keeps regsvr32 from opening a message box that would hold up the test. The path is
// quoted because the module's file name contains a space.
int Regsvr32(const std::string& options)
{
    return RunProgram("regsvr32 /s " + options + " \"" + ModulePath() + "\"").ExitCode;
}

// Without a name this reads the key's default value. Any failure gives "missing", so an entry that
// exists but is empty, like the one under Control, can be told from an absent one.
std::string ClassesValue(const std::string& key, const char* name = nullptr)
{
    char text[MAX_PATH + 16] = "";
    DWORD size = sizeof text;
    return SHGetValueA(HKEY_CLASSES_ROOT, key.c_str(), name, nullptr, text, &size) == ERROR_SUCCESS ? text : "missing";
}

bool IsLibraryRegistered()
{
    ComPtr<ITypeLib> library;
    return SUCCEEDED(LoadRegTypeLib(MakeGuid(UUID_LIBRARY), 2, 0, LOCALE_USER_DEFAULT, library.Put()));
}

TEST(Module, UnregistersCleanlyAndRegistersTwice)
{
    const std::string control = "CLSID\\{" UUID_CONTROL "}";
    const std::string page = "CLSID\\{" UUID_PROPERTY_PAGE "}";

    EXPECT_EQ(Regsvr32("/u"), 0);
    for (const std::string& key : Strings{control, page, kControlProgId, "ORVEKDRAW20.ORVEKDrawPropPage.1"})
        EXPECT_EQ(ClassesValue(key), "missing") << key;
    EXPECT_FALSE(IsLibraryRegistered());
    EXPECT_EQ(CallModuleExport("DllUnregisterServer"), SELFREG_E_TYPELIB);

    // The checks above are EXPECT, so a failure among them still gets here and leaves the control
    // registered for other tests.
    EXPECT_EQ(Regsvr32(""), 0);
    EXPECT_EQ(Regsvr32(""), 0);
    EXPECT_TRUE(IsLibraryRegistered());
    EXPECT_EQ(ClassesValue(control), "ORVEK Draw v3.0 Control");
    EXPECT_EQ(ClassesValue(control + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(ClassesValue(control + "\\Control"), "");
    EXPECT_EQ(ClassesValue(control + "\\MiscStatus\\1"), "131473");
    EXPECT_EQ(ClassesValue(control + "\\TypeLib"), "{" UUID_LIBRARY "}");
    EXPECT_EQ(ClassesValue(control + "\\Version"), "2.0");
    EXPECT_TRUE(ClassesValue(control + "\\ToolboxBitmap32").ends_with("ORVEK DRAW.OCX, 1"));
    EXPECT_EQ(ClassesValue(page), "ORVEK Draw Property Page");
    EXPECT_EQ(ClassesValue(page + "\\ProgID"), "ORVEKDRAW20.ORVEKDrawPropPage.1");
}

TEST(Module, ServesAScript)
{
    EXPECT_TRUE(RunScript("tests/control/Create.vbs"));
}

TEST(Module, CanUnloadOnlyWithoutObjectsAndLocks)
{
    EXPECT_EQ(CallModuleExport("DllCanUnloadNow"), S_OK);
    {
        Container form;
        form.DoVerb(OLEIVERB_UIACTIVATE);
        EXPECT_EQ(CallModuleExport("DllCanUnloadNow"), S_FALSE);
    }
    EXPECT_EQ(CallModuleExport("DllCanUnloadNow"), S_OK);

    for (const bool lock : {true, false}) {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(CoGetClassObject(MakeGuid(UUID_CONTROL), CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                   factory.PutVoid()),
                  S_OK);
        // The factory is released before the question, so in the first round the lock alone keeps
        // the module loaded. The second round takes that lock back.
        factory->LockServer(lock);
        factory = nullptr;
        EXPECT_EQ(CallModuleExport("DllCanUnloadNow"), lock ? S_FALSE : S_OK);
    }
}

TEST(Module, WorksAgainAfterBeingUnloaded)
{
    for (int round = 0; round < 2; ++round) {
        // The temporary container is destroyed at the end of this statement, before COM is asked
        // to free the module without delay.
        EXPECT_NE(Container().Canvas(), nullptr);
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_EQ(GetModuleHandleA("ORVEK DRAW.OCX"), nullptr);
    }
}

TEST(Module, DeclaresTheBlobHandleAsWideAsAPointer)
{
    const Container form(Container::Start::Inactive);
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(form.Control.Object()->GetTypeInfo(0, 0, info.Put()), S_OK);
    const std::vector<DeclaredMember> members = DeclaredMembers(*info);
    const auto readBlob = std::ranges::find(members, "ReadFromBlob", &DeclaredMember::Name);
    ASSERT_NE(readBlob, members.end());
    EXPECT_EQ(readBlob->Parameters[0], sizeof(HGLOBAL) == 8 ? VT_I8 : VT_I4);
}

TEST(Module, NamesTheParametersOfAMethod)
{
    const Container form(Container::Start::Inactive);
    // The first name is the method, found regardless of case. The others are parameters, whose ids
    // are their positions: lType is 1 and szFileName 0, in whatever order they are asked for.
    std::wstring words[] = {L"write", L"lType", L"szFileName"};
    LPOLESTR names[] = {words[0].data(), words[1].data(), words[2].data()};
    std::vector<DISPID> ids(3);
    EXPECT_EQ(form.Control.Object()->GetIDsOfNames(IID_NULL, names, 3, 0, ids.data()), S_OK);
    EXPECT_EQ(ids, (std::vector<DISPID>{2006, 1, 0}));
}

} // namespace
} // namespace ovk::test
