// The entry points of the COM server, and the classes that it serves.

#include "Guids.h"
#include "ResourceIds.h"
#include "control/DrawControl.h"
#include "control/DrawPropertyPage.h"
#include "control/automation/ObjectModel.h"
#include "platform/Resources.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Registration.h"

#include <algorithm>

namespace ovk {
namespace {

struct TServedClass {
    CLSID ClassId;
    const char* ProgId;
    UINT TypeName; // a string resource
    ClassFactory::Creator Create;
};

constexpr TServedClass kClasses[] = {
    {MakeGuid(UUID_CONTROL), "ORVEKDRAW20.ORVEKDrawCtrl", IDS_CONTROL_TYPE, CreateInstanceOf<CORVEKDrawCtrl>},
    {MakeGuid(UUID_PROPERTY_PAGE), "ORVEKDRAW20.ORVEKDrawPropPage.1", IDS_PROPERTY_PAGE_TYPE,
     CreateInstanceOf<CORVEKDrawPropPage>},
    {MakeGuid(UUID_VERTICES), "ORVEKDRAWLib.Vertices", IDS_VERTICES_TYPE, CreateFreeStandingVertices},
};

void RegisterClasses()
{
    for (const TServedClass& served : kClasses)
        RegisterComClass(served.ClassId, served.ProgId, LoadResourceString(served.TypeName));
    const ControlClass& control = CORVEKDrawCtrl::Description();
    RegisterControlClass(control.ClassId, control.MiscStatus, IDB_TOOLBOX);
}

void UnregisterClasses()
{
    for (const TServedClass& served : kClasses)
        UnregisterComClass(served.ClassId, served.ProgId);
}

HRESULT UpdateRegistry(void (*typeLibrary)(), void (*classes)())
{
    if (FAILED(ComBoundary(typeLibrary)))
        return SELFREG_E_TYPELIB;
    return FAILED(ComBoundary(classes)) ? SELFREG_E_CLASS : S_OK;
}

} // namespace
} // namespace ovk

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object)
{
    using namespace ovk;
    return ComBoundary([&] {
        Cleared(object);
        const auto served = std::ranges::find(kClasses, classId, &TServedClass::ClassId);
        if (served == std::end(kClasses))
            return CLASS_E_CLASSNOTAVAILABLE;
        return MakeCom<ClassFactory>(served->Create)->QueryInterface(iid, object);
    });
}

STDAPI DllCanUnloadNow()
{
    return ovk::ModuleLockCount() == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer()
{
    return ovk::UpdateRegistry(ovk::RegisterTypeLibrary, ovk::RegisterClasses);
}

STDAPI DllUnregisterServer()
{
    return ovk::UpdateRegistry(ovk::UnregisterTypeLibrary, ovk::UnregisterClasses);
}
