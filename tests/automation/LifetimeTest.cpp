#include "automation/ObjectModelFixture.h"
#include "support/TypeInfo.h"

namespace ovk::test {
namespace {

using Lifetime = ObjectModelFixture;

// Every getter and method of the object, with arguments that any parameter takes.
void ForEachCall(const Client& object, const std::function<void(const DeclaredMember&, std::function<Client()>)>& visit)
{
    ComPtr<ITypeInfo> info;
    ThrowIfFailed(object.Object()->GetTypeInfo(0, 0, info.Put()));
    for (const DeclaredMember& member : DeclaredMembers(*info)) {
        std::vector<Variant> arguments;
        for (const VARTYPE type : member.Parameters)
            arguments.push_back(type == VT_DISPATCH ? Variant(ComPtr<IDispatch>()) : Variant(1));
        SCOPED_TRACE(member.Name);
        visit(member, [&] { return object.Invoke(member.Id, static_cast<WORD>(member.Kind), arguments); });
    }
}

TEST_F(Lifetime, EveryMemberReportsThatTheControlIsGone)
{
    const std::map<std::string, Client> objects = OneOfEach();
    const HWND canvas = Form.Canvas();
    Form.Close();
    EXPECT_FALSE(IsWindow(canvas));

    for (const auto& [name, object] : objects) {
        SCOPED_TRACE(name);
        ForEachCall(object, [](const DeclaredMember&, const auto& call) { EXPECT_RAISES(call(), 30014); });
    }
}

TEST_F(Lifetime, WithoutReportingTheGettersOfOrphansAnswerNothing)
{
    const std::map<std::string, Client> objects = OneOfEach();
    SilenceErrors();
    Form.Close();

    const Strings ownValues = {"Parent", "ObjType", "ID", "Index", "x", "y", "_NewEnum"};
    for (const auto& [name, object] : objects) {
        SCOPED_TRACE(name);
        ForEachCall(object, [&](const DeclaredMember& member, const auto& call) {
            const Client value = call();
            if (member.Kind != INVOKE_PROPERTYGET || std::ranges::count(ownValues, member.Name) != 0)
                return;
            EXPECT_TRUE(value == 0 || value == false || value == "" || value.IsNothing()) << value;
        });
    }
}

TEST_F(Lifetime, TheHostMayReleaseTheControlInsideAnEvent)
{
    Form.Events->On("BeforeShapeAdded", [this](const EventArguments&) { Form.Close(); });
    const Client line = Shapes.Call("AddLine", 10, 20, 30, 40);
    EXPECT_RAISES(line.Get("Left"), 30014);
}

TEST_F(Lifetime, ADeletedShapeKeepsOnlyItsID)
{
    const Client shape = AddBox();
    const Client fill = shape.Get("Fill");
    shape.Call("Delete");

    EXPECT_EQ(shape.Get("ID"), 1);
    const CallError error = FailureOf([&] { shape.Get("Left"); });
    EXPECT_EQ(error.Code, 30014);
    EXPECT_EQ(error.Description, "Object has been deleted");
    EXPECT_RAISES(fill.Set("Color", 1), 30014);
    for (const char* method : {"Delete", "Select", "AddToSelection", "Duplicate", "AddHyperlink", "ConvertToPolygon"})
        EXPECT_RAISES(shape.Call(method), 30014) << method;

    SilenceErrors();
    EXPECT_EQ(shape.Get("Left"), 0);
    EXPECT_EQ(shape.Get("Name"), "");
    EXPECT_EQ(shape.Get("IsFilled"), false);
    EXPECT_EQ(shape.Get("Connection").Get("SourcePort"), 0);
    EXPECT_TRUE(shape.Get("Hyperlink").IsNothing());
    EXPECT_TRUE(shape.Call("Duplicate").IsNothing());
}

TEST_F(Lifetime, AnObjectKeepsTheOneThatMadeIt)
{
    const Client shape = AddBox();
    EXPECT_NE(shape.Get("Fill"), shape.Get("Fill"));
    EXPECT_EQ(Follow(shape, "Text.Font.Parent.Parent"), shape);
    EXPECT_EQ(Follow(shape, "Parent.Parent"), Page);
    EXPECT_EQ(Page.Get("Parent"), Form.Control);
    EXPECT_NE(Form.Control.Get("ActivePage"), Page);
    EXPECT_EQ(Follow(Form.Control, "ActiveWindow.Page.Parent"), Form.Control.Get("ActiveWindow"));
}

TEST_F(Lifetime, ALongLineOfAncestorsIsReleasedWithoutExhaustingTheStack)
{
    AddBoxes(2);
    Client link = Shapes.Call("AddConnection", 1, 2);
    for (int i = 0; i < 10000; ++i)
        link = Follow(link, "Connection.Source.Connections").Call("Item", 1);
    EXPECT_EQ(link.Get("Root"), Form.Control);
}

TEST_F(Lifetime, CreatedVerticesBelongToNoShape)
{
    ForEachCall(CreateObject("ORVEKDRAWLib.Vertices"), [](const DeclaredMember& member, const auto& call) {
        if (member.Name == "ObjType")
            EXPECT_EQ(call(), 32);
        else if (member.Name == "Root" || member.Name == "Parent")
            EXPECT_TRUE(call().IsNothing());
        else
            EXPECT_RAISES(call(), 30018);
    });
}

} // namespace
} // namespace ovk::test
