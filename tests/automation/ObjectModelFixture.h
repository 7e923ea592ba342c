#pragma once

#include "model/Enums.h"
#include "support/Container.h"

#include <gtest/gtest.h>

#include <map>

// The number of the automation error, or the HRESULT, with which a statement fails.
#define EXPECT_RAISES(statement, number) EXPECT_EQ(::ovk::test::ErrorOf([&] { statement; }), number)

namespace ovk::test {

using Numbers = std::vector<long>;

// An empty drawing measured in twips. Every test also shows that its objects are all freed in the end.
class ObjectModelFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void SilenceErrors() const { Form.Control.Set("AllowErrorReporting", false); }

    // The first has the ID 1 and the edges 1000, 1000, 2000, 1500; each later one lies 2000 further right.
    Client AddBox();
    void AddBoxes(int count);
    // Three points across the rectangle 1000, 1000, 3000, 2000.
    Client AddTriangle(bool closed = false) const;

    // An object of every class, by the name of its coclass. They stand for one freeform and one guideline.
    std::map<std::string, Client> OneOfEach() const;

    Container Form;
    Client Page;
    Client Shapes;

private:
    int boxes_ = 0;
};

Numbers Read(const Client& object, const Strings& properties);
// One property of everything that For Each visits.
Numbers ReadEach(const Client& collection, const std::string& property = "ID");
Numbers EdgesOf(const Client& shape);

// The object at the end of a path of properties such as "Text.Font".
Client Follow(Client object, std::string_view path);

} // namespace ovk::test
