/*
 * Prepares an open control for each test, and offers shapes at known places and short ways to read
 * properties. SetUp fetches the page and its shapes, which the helpers use, and TearDown gives
 * them back before it asks the module whether any object is left. A test class that holds further
 * objects has to release them before it calls this TearDown.
 */
#include "automation/ObjectModelFixture.h"

namespace ovk::test {

void ObjectModelFixture::SetUp()
{
    // Most tests expect failures by number, so errors must raise. The twips matter to AddBox and
    // AddTriangle, whose numbers are read in the current unit; a test that wants another unit for
    // itself adds its shapes first.
    Form.Control.Set("AllowErrorReporting", true);
    Form.Control.Set("MeasurementUnits", ovkUnitsTwips);
    Page = Form.Control.Get("ActivePage");
    Shapes = Page.Get("Shapes");
}

void ObjectModelFixture::TearDown()
{
    // These references would otherwise keep objects alive, and DllCanUnloadNow would not answer
    // S_OK.
    Page = Shapes = Client();
    Form.Close();
    EXPECT_EQ(CallModuleExport("DllCanUnloadNow"), S_OK) << "An object was not freed";
}

Client ObjectModelFixture::AddBox()
{
    // The count is of calls, not of existing shapes, so a place is not used again after a
    // deletion. The second box spans 3000 to 4000, which leaves a gap from 2000.
    const int left = 1000 + 2000 * boxes_++;
    return Shapes.Call("Add", ovkRectangle, left, 1000, left + 1000, 1500);
}

void ObjectModelFixture::AddBoxes(int count)
{
    for (int i = 0; i < count; ++i)
        AddBox();
}

Client ObjectModelFixture::AddTriangle(bool closed) const
{
    // The points are fractions of the rectangle in 65536ths: 0 is the left or top edge and 65536
    // the right or bottom one.
    return Shapes.Call("AddPolygon", 1000, 1000, 3000, 2000, ArrayOf({0, 65536, 65536}), ArrayOf({0, 0, 65536}),
                       closed);
}

std::map<std::string, Client> ObjectModelFixture::OneOfEach() const
{
    const Client shape = AddTriangle();
    const Client window = Form.Control.Get("ActiveWindow");
    const Client guidelines = Page.Get("HorGuidelines");
    std::map<std::string, Client> objects = {
        {"Page", Page},
        {"Shapes", Shapes},
        {"Shape", shape},
        {"ShapeRange", Shapes.Call("Range")},
        {"Selection", Page.Get("Selection")},
        {"Window", window},
        {"Environment", window.Get("Environment")},
        {"Guidelines", guidelines},
        {"Guideline", guidelines.Call("Add", 500)},
        {"Hyperlink", shape.Call("AddHyperlink")},
        {"Font", Follow(shape, "Text.Font")},
        {"Vertex", shape.Get("Vertices", 1)},
    };
    // Here the property has the same name as the class, so one name serves as key and as getter.
    for (const char* name : {"Fill", "Line", "Arrows", "Lens", "Shadow", "Text", "Lock", "Vertices", "Connection"})
        objects[name] = shape.Get(name);
    return objects;
}

Numbers Read(const Client& object, const Strings& properties)
{
    Numbers values;
    for (const std::string& property : properties)
        values.push_back(object.Get(property).Long());
    return values;
}

Numbers ReadEach(const Client& collection, const std::string& property)
{
    Numbers values;
    for (const Client& item : collection.Items())
        values.push_back(item.Get(property).Long());
    return values;
}

Numbers EdgesOf(const Client& shape)
{
    return Read(shape, {"Left", "Top", "Right", "Bottom"});
}

Client Follow(Client object, std::string_view path)
{
    while (!path.empty()) {
        const std::string name(path.substr(0, path.find('.')));
        object = object.Get(name);
        // The dot goes along with the name, except after the last name, where there is none.
        // "Text.Font" loses five characters, then four. An empty path gives back the object
        // itself.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
    }
    return object;
}

} // namespace ovk::test
