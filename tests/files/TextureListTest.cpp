/*
 * Reads lists of texture files and checks the report and the names the document keeps, which a
 * successful read replaces and a failed one leaves alone.
 */
#include "platform/File.h"
#include "support/DocumentFixture.h"
#include "support/TestCanvas.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using testing::ElementsAre;

class TextureList : public DocumentFixture {
protected:
    TextureList()
    {
        TestCanvas(8, 8).SaveBmp("a.bmp");
        TestCanvas(8, 8).SaveBmp("b.bmp");
        WriteFileBytes("text.bmp", AsBytes("no picture"));
    }

    std::optional<TTextureReport> Read(const std::string& list)
    {
        WriteFileBytes("list.txt", AsBytes(list));
        return Doc.ReadTexturesFromFile("list.txt");
    }
};

TEST_F(TextureList, ReportsEveryNameAndKeepsThePictures)
{
    const auto report = Read("a.bmp\r\n\ftext.bmp\nb.bmp");
    ASSERT_TRUE(report);
    // A file that opens but holds no picture is reported and counted, yet neither fails the read
    // nor enters the list.
    EXPECT_EQ(report->Text, "a.bmp; OK \ntext.bmp;Not valid bitmap or jpg file\nb.bmp; OK \n");
    EXPECT_EQ(report->Count, 3);
    EXPECT_EQ(report->OkCount, 2);
    EXPECT_THAT(Doc.TextureNames, ElementsAre("a.bmp", "b.bmp"));

    EXPECT_EQ(Read("\r\n")->Count, 0);
    EXPECT_TRUE(Doc.TextureNames.empty());
}

TEST_F(TextureList, EndsAtANulOrBeforeTheLineThatTheLimitCuts)
{
    // The length 12 carries the text past the NUL, where a plain literal would end.
    EXPECT_EQ(Read(std::string("a.bmp\0\nb.bmp", 12))->Count, 1);
    // 5 + 19990 + 5 is 20000 characters. One more would cut the last name to b.bm, so that line is
    // dropped whole.
    EXPECT_EQ(Read("a.bmp" + std::string(19990, '\n') + "b.bmp")->Count, 2);
    EXPECT_EQ(Read("a.bmp" + std::string(19991, '\n') + "b.bmp")->Count, 1);
}

TEST_F(TextureList, AFileThatCannotBeOpenedLeavesThePreviousList)
{
    ASSERT_TRUE(Read("a.bmp"));
    // b.bmp can be read, but one file that can't be opened discards the whole list.
    EXPECT_FALSE(Read("b.bmp\nabsent.bmp"));
    EXPECT_EQ(Doc.Error.Message, "The file could not be located.");
    EXPECT_FALSE(Read(std::string(10000, 'x')));
    EXPECT_FALSE(Doc.ReadTexturesFromFile("absent.txt"));
    EXPECT_THAT(Doc.TextureNames, ElementsAre("a.bmp"));
}

} // namespace
} // namespace ovk::test
