/*
 * Runs a script that builds a drawing and expects success.
 */
#include "support/Programs.h"

namespace ovk::test {
namespace {

TEST(Script, BuildsADrawing)
{
    EXPECT_TRUE(RunScript("tests/automation/BuildDrawing.vbs"));
}

} // namespace
} // namespace ovk::test
