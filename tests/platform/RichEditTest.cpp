/*
 * Checks which texts IsReadableRTF accepts by the depth of their groups: 24 levels pass and 25 do
 * not. Other rows put braces where a simple count goes astray.
 */
#include "platform/RichEdit.h"

#include <gtest/gtest.h>

#include <string>

namespace ovk::test {
namespace {

std::string Nested(int depth, const std::string& inside = "deep")
{
    return std::string(depth, '{') + inside + std::string(depth, '}');
}

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// A text nested deeper than the control can follow ends the process, so the count has to miss no group.
TEST(RichEdit, TakesNoTextNestedTooDeeply)
{
    // In the \bin4 row four of the five closing braces are data and the fifth ends the picture, so
    // Nested(24) still lies inside the outer group, 25 deep. Taking the data for real braces would
    // make the text look shallower.
    const struct {
        const char* What;
        std::string Text;
        bool Readable;
    } cases[] = {
        {"as deep as is taken", Nested(24), true},
        {"one deeper", Nested(25), false},
        {"escaped braces", "{\\rtf1 " + Repeated("\\{", 30) + "}", true},
        {"escaped backslashes before braces", "{\\rtf1 " + Repeated("\\\\{", 24) + "}", false},
        {"closing braces first", "}}}}" + Nested(25), false},
        {"braces in binary data", "{\\rtf1{\\pict\\bin4 }}}}}" + Nested(24) + "}", false},
        {"binary data ending the text", "{\\rtf1{\\pict\\bin99 " + std::string(30, '{'), true},
    };
    for (const auto& [what, text, readable] : cases)
        EXPECT_EQ(IsReadableRTF(text), readable) << what;
}

} // namespace
} // namespace ovk::test
