/*
 * Compares the registered type library with what the running objects answer and with the constants
 * in the source tree. Type descriptions are read from the library or from a live object, and each
 * declared member is then tried by its ID on an object of that class. Most probes use wrong
 * arguments, so that a method shows its presence and parameter count without doing its work. The
 * library must be registered and the sources must be readable, or the tests fail.
 */
#include "Guids.h"
#include "automation/ObjectModelFixture.h"
#include "platform/ScopedValue.h"
#include "platform/com/Bstr.h"
#include "support/Programs.h"
#include "support/TypeInfo.h"

#include <fstream>
#include <iterator>
#include <set>

namespace ovk::test {
namespace {

using TypeLibrary = ObjectModelFixture;

// With the default member this gives the name of the type itself, otherwise that of the member or
// enumerator.
std::string NameOf(ITypeInfo& info, MEMBERID member = MEMBERID_NIL)
{
    Bstr name;
    ThrowIfFailed(info.GetDocumentation(member, name.Put(), nullptr, nullptr, nullptr));
    return name.Text();
}

std::vector<ComPtr<ITypeInfo>> TypesOfKind(TYPEKIND wanted)
{
    ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadRegTypeLib(MakeGuid(UUID_LIBRARY), 2, 0, LOCALE_USER_DEFAULT, library.Put()));
    std::vector<ComPtr<ITypeInfo>> types;
    TYPEKIND kind{};
    // The library is walked until an index past its last type fails, so no count is needed.
    for (UINT i = 0; SUCCEEDED(library->GetTypeInfoType(i, &kind)); ++i) {
        if (kind == wanted)
            ThrowIfFailed(library->GetTypeInfo(i, types.emplace_back().Put()));
    }
    return types;
}

ComPtr<ITypeInfo> InterfaceOf(const Client& object)
{
    ComPtr<ITypeInfo> info;
    ThrowIfFailed(object.Object()->GetTypeInfo(0, 0, info.Put()));
    return info;
}

// More arguments than any member takes show what exists without running a method.
std::set<DISPID> AnsweredIds(const Client& object)
{
    std::vector<Variant> arguments(10);
    DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    const ComPtr<IDispatch> dispatch = object.Object();
    std::set<DISPID> ids;
    // The range has to take in every ID in use, from negative standard ones such as -4 for
    // enumeration up to the highest of the control. A member outside it would look as if it were
    // missing.
    for (DISPID id = -700; id < 7000; ++id) {
        // Only "member not found" counts as absent. Properties are called as methods here too, and
        // must answer with some other error to be counted.
        if (dispatch->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr) !=
            DISP_E_MEMBERNOTFOUND)
            ids.insert(id);
    }
    return ids;
}

void ExpectProperty(const Client& object, const DeclaredMember& member, bool isSettable, bool isShort)
{
    // The value read is also the one written back below, so a setter that accepts it gets nothing
    // new. A property without a setter must answer that the member does not exist.
    const Client value = object.Invoke(member.Id, DISPATCH_PROPERTYGET);
    EXPECT_EQ(value.vt, isShort ? VARTYPE{VT_I2} : member.Result);
    // A setter may refuse even the present value, but only with an error of its own.
    const HRESULT put = FailureOf([&] { object.Invoke(member.Id, DISPATCH_PROPERTYPUT, {value}); }).Result;
    EXPECT_EQ(put == DISP_E_EXCEPTION ? S_OK : put, isSettable ? S_OK : DISP_E_MEMBERNOTFOUND);
}

// Arguments that no parameter takes show the count without running the method.
void ExpectMethod(const Client& object, const DeclaredMember& member)
{
    // A method with two parameters is called with two skipped arguments, which fails because they
    // are required, and then with three, which fails on the count. One without parameters would
    // really run, so it gets only the call with one too many. Range accepts a skipped argument and
    // succeeds.
    std::vector<Variant> arguments(member.Parameters.size(), Skipped());
    const long error = arguments.empty() ? 0 : ErrorOf([&] { object.Invoke(member.Id, DISPATCH_METHOD, arguments); });
    EXPECT_EQ(error, arguments.empty() || member.Name == "Range" ? 0 : DISP_E_PARAMNOTOPTIONAL);
    arguments.emplace_back(0);
    EXPECT_RAISES(object.Invoke(member.Id, DISPATCH_METHOD, arguments), DISP_E_BADPARAMCOUNT);
}

TEST_F(TypeLibrary, AgreesWithEveryDispatchTableMemberByMember)
{
    // These IDs answer although the library does not declare them. They are added to the expected
    // set, since the comparison below allows neither a missing nor an extra ID.
    const std::map<std::string, std::set<DISPID>> undeclared = {{"Line", {111, 113}}, {"Lens", {1001, 1002}}};
    const std::set<std::string> enumerationsIn16Bits = {
        "ORVEKDraw.Appearance", "ORVEKDraw.MeasurementUnits", "ORVEKDraw.RulerMeasurementUnits",
        "ORVEKDraw.CurrentPolygonType", "Environment.CurrentPolygonType"};
    std::map<std::string, Client> objects = OneOfEach();
    objects["ORVEKDraw"] = Form.Control;
    // A class added to the library without an object to test it makes the counts differ.
    EXPECT_EQ(objects.size(), TypesOfKind(TKIND_COCLASS).size());

    for (const auto& [name, object] : objects) {
        const std::vector<DeclaredMember> members = DeclaredMembers(*InterfaceOf(object));
        std::set<DISPID> ids = undeclared.contains(name) ? undeclared.at(name) : std::set<DISPID>();
        std::set<DISPID> settable;
        // A property that can be written is declared twice under one ID, once for reading and once
        // for writing. The write entries go into their own set, which later tells whether a put
        // has to work.
        for (const DeclaredMember& member : members)
            (member.Kind == INVOKE_PROPERTYPUT ? settable : ids).insert(member.Id);
        EXPECT_EQ(AnsweredIds(object), ids) << name;

        for (const DeclaredMember& member : members) {
            const std::string fullName = name + '.' + member.Name;
            SCOPED_TRACE(fullName);
            EXPECT_FALSE(member.Help.empty());
            EXPECT_EQ(object.IdOf(member.Name), member.Id);
            if (member.Kind == INVOKE_PROPERTYGET)
                ExpectProperty(object, member, settable.contains(member.Id), enumerationsIn16Bits.contains(fullName));
            else if (member.Kind == INVOKE_FUNC)
                ExpectMethod(object, member);
        }
    }
}

TEST_F(TypeLibrary, MembersAlsoAnswerToTheirOtherNames)
{
    const std::map<std::string, Client> objects = OneOfEach();
    // The last four rows reach the IDs that the library leaves undeclared; the others are second
    // names for declared members.
    const std::tuple<const char*, const char*, DISPID> aliases[] = {
        {"Page", "BackgroundColor", 1003},
        {"Environment", "CurrentObjectType", 1010},
        {"Environment", "RTFAntiAliasing", 1119},
        {"Shape", "IsTextOutline", 1026},
        {"ShapeRange", "OutlineColor", 1028},
        {"Fill", "DefColor", 0},
        {"Shapes", "NewEnum", -4},
        {"Line", "Style", 111},
        {"Line", "Type", 113},
        {"Lens", "MaskColor", 1001},
        {"Lens", "MaskMode", 1002},
    };
    for (const auto& [object, name, id] : aliases)
        EXPECT_EQ(objects.at(object).IdOf(name), id) << name;
}

TEST_F(TypeLibrary, EveryObjectNamesItsClassInterfaceAndType)
{
    const std::map<std::string, long> types = {
        {"Page", 12},        {"Shapes", 13},    {"Shape", 14},      {"Fill", 15},       {"Guidelines", 16},
        {"Guideline", 17},   {"Selection", 18}, {"ShapeRange", 19}, {"Line", 21},       {"Arrows", 22},
        {"Lens", 23},        {"Shadow", 24},    {"Text", 25},       {"Connection", 28}, {"Lock", 29},
        {"Font", 30},        {"Vertices", 32},  {"Vertex", 33},     {"Hyperlink", 35},  {"Window", 36},
        {"Environment", 37},
    };
    for (const auto& [name, object] : OneOfEach()) {
        ComPtr<ITypeInfo> coclass;
        ASSERT_EQ(object.As<ComPtr<IProvideClassInfo>>()->GetClassInfo(coclass.Put()), S_OK) << name;
        EXPECT_EQ(NameOf(*coclass), name);
        EXPECT_EQ(NameOf(*InterfaceOf(object)), "IOV" + name);
        // The lookup throws for a class that is not in the table, so a new object needs a row
        // here.
        EXPECT_EQ(object.Get("ObjType"), types.at(name));
        EXPECT_EQ(object.Get("Root"), Form.Control) << name;
    }
}

std::string SourceText(const std::string& path)
{
    // A file that cannot be opened reads as an empty string. No enumerator is then found, and the
    // test fails instead of passing unnoticed.
    std::ifstream file(SourcePath(path));
    return {std::istreambuf_iterator<char>(file), {}};
}

// As the code or the resource script would spell it.
std::string Definition(const std::string& enumeration, const std::string& name, long value)
{
    // The resource numbers of the patterns skip one: value 28 is 387 and value 29 is 389. The file
    // name is the enumerator's name without its first ten characters.
    if (enumeration == "ovkPatterns")
        return std::to_string(value + (value < 29 ? 359 : 360)) + " BITMAP \"patterns/" + name.substr(10) + ".bmp";
    if (enumeration == "ovkTextures")
        return std::to_string(value + 309) + " BITMAP \"textures/" + name.substr(10) + ".bmp";
    return name + " = " + std::to_string(value);
}

TEST_F(TypeLibrary, EnumeratorsHaveTheValuesThatTheCodeUses)
{
    const std::string sources = SourceText("src/model/Enums.h") + SourceText("src/control/automation/ObjectType.h") +
                                SourceText("resources/Images.rc");
    std::map<std::string, int> counts;
    for (const ComPtr<ITypeInfo>& info : TypesOfKind(TKIND_ENUM)) {
        const std::string enumeration = NameOf(*info);
        VARDESC* constant = nullptr;
        // The condition tests the name first, so this one enumeration is passed over without
        // fetching a description that would need releasing.
        for (UINT i = 0; enumeration != "ovkAppearance" && SUCCEEDED(info->GetVarDesc(i, &constant)); ++i) {
            const ScopeExit release([&] { info->ReleaseVarDesc(constant); });
            const std::string text =
                Definition(enumeration, NameOf(*info, constant->memid), constant->lpvarValue->lVal);
            const std::size_t at = sources.find(text);
            // Only the first match is looked at, and no digit may follow it: "= 1" must not pass
            // because the source says "= 12". At the very end of the text the index gives a null
            // character, which is no digit.
            EXPECT_TRUE(at != std::string::npos && !std::isdigit(sources[at + text.size()])) << text;
            ++counts[enumeration];
        }
    }
    // An enumeration that is missing or cut short would have nothing to fail on above, so the
    // totals are checked as well.
    EXPECT_EQ(counts["ovkPatterns"], 48);
    EXPECT_EQ(counts["ovkTextures"], 24);
    EXPECT_EQ(counts["ovkShapeType"], 21);
}

} // namespace
} // namespace ovk::test
