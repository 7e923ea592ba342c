/*
 * Checks what an automation object still answers once the thing it stands for is gone: the control
 * closed, the shape deleted, or the drawing replaced by another read. ForEachCall walks the type
 * information of an object and hands each getter, setter and method to a visitor as a ready call,
 * so a new member is probed without a change here. The tests take their objects from OneOfEach
 * while everything is alive, end the control, shape or drawing, and then probe. With error
 * reporting on, a dead object raises 30014; after SilenceErrors its getters answer an empty value.
 * The last tests cover the parents that objects hold on to and Vertices created on their own.
 */
#include "automation/ObjectModelFixture.h"
#include "document/Document.h"
#include "platform/GlobalMemory.h"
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
        // An object parameter gets Nothing and any other gets 1. Some setters and methods refuse
        // these values before they look at their shape, which is why
        // ExpectTheShapeGoneFromEveryMember lists exceptions.
        for (const VARTYPE type : member.Parameters)
            arguments.push_back(type == VT_DISPATCH ? Variant(ComPtr<IDispatch>()) : Variant(1));
        SCOPED_TRACE(member.Name);
        // The call refers to arguments and member, which live for one round of the loop, so a
        // visitor must make it before it returns and must not store it.
        visit(member, [&] { return object.Invoke(member.Id, static_cast<WORD>(member.Kind), arguments); });
    }
}

// Those of OneOfEach that stand for the freeform, or for an aspect of it.
std::map<std::string, Client> ShapeObjects(std::map<std::string, Client> objects)
{
    // The map came by value, so the caller keeps its full set. What is erased here belongs to the
    // page or the window and goes on working without the shape.
    for (const char* name : {"Page", "Shapes", "Selection", "Window", "Environment", "Guidelines", "Guideline"})
        objects.erase(name);
    return objects;
}

// Every member that reaches the shape reports it gone, unless it refuses the argument of the probe first.
void ExpectTheShapeGoneFromEveryMember(const std::map<std::string, Client>& objects)
{
    // A number of 0 means that the call succeeds. A plain key holds for the member in any object,
    // while a key such as "ShapeRange.Count" holds for one object, so that Count of Vertices still
    // has to raise 30014.
    const std::map<std::string, long> otherwise = {
        {"Root", 0},
        {"Parent", 0},
        {"ObjType", 0},
        {"ID", 0},
        {"Index", 0},
        {"MaskColor", 0},
        {"MaskMode", 0},
        // An aspect is made without a look at the shape, and looks on its own members.
        {"Fill", 0},
        {"Line", 0},
        {"Arrows", 0},
        {"Lens", 0},
        {"Shadow", 0},
        {"Text", 0},
        {"Lock", 0},
        {"Vertices", 0},
        {"Connection", 0},
        {"Font", 0},
        // A range forgets its deleted shapes, so it counts none and has no first one.
        {"ShapeRange.Count", 0},
        {"ShapeRange.Item", 30003},
        // These refuse the 1 or the Nothing of the probe.
        {"DashStyle=", 30003},
        {"DashPattern=", 30003},
        {"SetTextureFromFile", 30003},
        {"SetTextureFromObject", 30003},
        {"SetPictureFromFile", 30003},
        {"SetPictureFromObject", 30003},
    };
    for (const auto& [name, object] : objects) {
        SCOPED_TRACE(name);
        ForEachCall(object, [&](const DeclaredMember& member, const auto& call) {
            // A getter and a setter share their name, so the setter is looked up with "=" added.
            // "DashStyle=" may thus refuse its argument with 30003 while the getter DashStyle must
            // still report 30014.
            const std::string called = member.Name + (member.Kind == INVOKE_PROPERTYPUT ? "=" : "");
            const auto exception =
                otherwise.contains(called) ? otherwise.find(called) : otherwise.find(name + "." + called);
            EXPECT_RAISES(call(), exception != otherwise.end() ? exception->second : 30014);
        });
    }
}

Bytes Saved(const Client& control)
{
    Variant handle;
    EXPECT_EQ(control.Call("WriteToBlob", ByRef(handle), 0), true);
    const GlobalMemory blob(reinterpret_cast<HGLOBAL>(handle.As<INT_PTR>()));
    const ByteView view = LockedMemory(blob).View();
    return Bytes(view.begin(), view.end());
}

TEST_F(Lifetime, EveryMemberReportsThatTheControlIsGone)
{
    const std::map<std::string, Client> objects = OneOfEach();
    // The handle has to be taken while the form is open, as it serves afterwards to show that
    // closing destroyed the window.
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
    // This sets a property of the control, so it has to come before the form closes.
    SilenceErrors();
    Form.Close();

    // These are exempt from the check for an empty value, since they may answer something else
    // even without the control.
    const Strings ownValues = {"Parent", "ObjType", "ID", "Index", "x", "y", "_NewEnum"};
    for (const auto& [name, object] : objects) {
        SCOPED_TRACE(name);
        ForEachCall(object, [&](const DeclaredMember& member, const auto& call) {
            // The call is made before the filter below, so setters and methods run too and must
            // not fail, though only the value of a getter is checked.
            const Client value = call();
            if (member.Kind != INVOKE_PROPERTYGET || std::ranges::count(ownValues, member.Name) != 0)
                return;
            EXPECT_TRUE(value == 0 || value == false || value == "" || value.IsNothing()) << value;
        });
    }
}

TEST_F(Lifetime, TheHostMayReleaseTheControlInsideAnEvent)
{
    // The handler closes the form while AddLine is still running. The call must nevertheless
    // return an object, and that object then reports 30014 like any other orphan.
    Form.Events->On("BeforeShapeAdded", [this](const EventArguments&) { Form.Close(); });
    const Client line = Shapes.Call("AddLine", 10, 20, 30, 40);
    EXPECT_RAISES(line.Get("Left"), 30014);
}

TEST_F(Lifetime, ADeletedShapeKeepsOnlyItsID)
{
    const Client shape = AddBox();
    // Taken before the deletion, to show that an aspect already held reports the loss just as the
    // shape does.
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
    // Connection is still handed out for a deleted shape; it is the SourcePort read on it that
    // finds no shape and answers 0.
    EXPECT_EQ(shape.Get("Connection").Get("SourcePort"), 0);
    EXPECT_TRUE(shape.Get("Hyperlink").IsNothing());
    EXPECT_TRUE(shape.Call("Duplicate").IsNothing());
}

TEST_F(Lifetime, EveryMemberThatReachesADeletedShapeReportsIt)
{
    const std::map<std::string, Client> objects = ShapeObjects(OneOfEach());
    objects.at("Shape").Call("Delete");
    ExpectTheShapeGoneFromEveryMember(objects);
    EXPECT_EQ(Shapes.Get("Count"), 0);
}

TEST_F(Lifetime, ObjectsOfADrawingThatWasReadOverReachNoShapeOfTheNewOne)
{
    // Written before any shape exists, so that reading either the file or the blob empties the
    // drawing and starts the IDs at 1 again.
    ASSERT_EQ(Form.Control.Call("Write", "empty.ovd", FileType::Ovd), true);
    Variant handle;
    ASSERT_EQ(Form.Control.Call("WriteToBlob", ByRef(handle), 0), true);
    const GlobalMemory blob(reinterpret_cast<HGLOBAL>(handle.As<INT_PTR>()));
    const std::function<void()> reads[] = {
        [&] { ASSERT_EQ(Form.Control.Call("Read", "empty.ovd"), true); },
        [&] { ASSERT_EQ(Form.Control.Call("ReadFromBlob", handle, 0), true); },
    };
    for (const auto& read : reads) {
        read();
        // These belong to the drawing that the second read replaces. That includes a guideline,
        // whose absence is checked at the end.
        const std::map<std::string, Client> objects = OneOfEach();
        const Client old = objects.at("Shape");
        old.Get("Fill").Set("Color", 255);
        const std::vector<Client> enumerated = Shapes.Items();
        // A failed read must leave both the drawing and the objects that refer to it usable, so
        // the old shape still gives its colour.
        EXPECT_RAISES(Form.Control.Call("Read", "missing.ovd"), 30001);
        EXPECT_EQ(old.Get("Fill").Get("Color"), 255) << "A read that fails keeps the drawing";

        read();
        const Client shape = AddTriangle();
        // The new triangle has the same ID as the old one. Without this the checks below would
        // prove little, because an object that looked up its shape by ID alone would find nothing
        // instead of the wrong shape.
        ASSERT_EQ(shape.Get("ID"), old.Get("ID"));
        // Taken after the new triangle was added, so that any write through an old object that
        // reached it would show as a difference in the bytes.
        const Bytes before = Saved(Form.Control);
        ExpectTheShapeGoneFromEveryMember(ShapeObjects(objects));
        SilenceErrors();
        old.Get("Fill").Set("Color", 255);
        old.Call("Delete");
        EXPECT_EQ(Saved(Form.Control), before);
        // The next round expects the read of a missing file to raise, which needs reporting on
        // again.
        Form.Control.Set("AllowErrorReporting", true);

        EXPECT_EQ(Shapes.Call("Item", 1).Get("Fill").Get("Color"), shape.Get("Fill").Get("Color"));
        EXPECT_NE(Shapes.Call("ItemFromID", 1), enumerated[0]);
        // Unlike the shape's objects, those of the page, window and selection carry over and show
        // the drawing that was read last.
        EXPECT_EQ(ReadEach(objects.at("Shapes")), Numbers{1});
        EXPECT_EQ(Follow(objects.at("Selection"), "ShapeRange.Count"), 0);
        EXPECT_EQ(Follow(objects.at("Window"), "Environment.Zoom"), 100);
        EXPECT_EQ(objects.at("Page").Get("Width"), 11905);
        EXPECT_EQ(objects.at("Guidelines").Get("Count"), 0) << "The drawing read has no guidelines";
        Shapes.Call("Delete");
    }
}

TEST_F(Lifetime, AnObjectKeepsTheOneThatMadeIt)
{
    const Client shape = AddBox();
    // Fill makes a new object at each reading, so two readings differ although they concern the
    // same shape. Font in turn leads back through Text to the very object it was read from.
    EXPECT_NE(shape.Get("Fill"), shape.Get("Fill"));
    EXPECT_EQ(Follow(shape, "Text.Font.Parent.Parent"), shape);
    EXPECT_EQ(Follow(shape, "Parent.Parent"), Page);
    EXPECT_EQ(Page.Get("Parent"), Form.Control);
    EXPECT_NE(Form.Control.Get("ActivePage"), Page);
    // The parent is the object through which one came: this page was reached through the window
    // and names it, whereas Page came from the control.
    EXPECT_EQ(Follow(Form.Control, "ActiveWindow.Page.Parent"), Form.Control.Get("ActiveWindow"));
}

TEST_F(Lifetime, ALongLineOfAncestorsIsReleasedWithoutExhaustingTheStack)
{
    AddBoxes(2);
    Client link = Shapes.Call("AddConnection", 1, 2);
    // Each round goes through Connection, Source, Connections and Item back to the same connector,
    // and each object holds its parent. The chain grows to some 40000 objects, which are let go
    // when link leaves the test; a release that recursed from child to parent would nest as deep.
    for (int i = 0; i < 10000; ++i)
        link = Follow(link, "Connection.Source.Connections").Call("Item", 1);
    EXPECT_EQ(link.Get("Root"), Form.Control);
}

TEST_F(Lifetime, CreatedVerticesBelongToNoShape)
{
    // No shape was ever there, so the error is 30018 and not the 30014 of a deleted one.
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
