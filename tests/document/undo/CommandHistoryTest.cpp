/*
 * Tests the undo history without any document, using commands that append a letter to a text.
 * Play() turns a string of steps into commands, undos and redos and returns the resulting text, so
 * an expectation reads as what is left after the steps. The history runs a command when it is
 * added and keeps it only if Do() succeeds.
 */
#include "document/undo/CommandHistory.h"

#include <string>

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// Keeps a letter at the end of a text for as long as it is done.
class Typing final : public TCommand {
public:
    Typing(std::string& text, char letter) : text_(text), letter_(letter) {}

    bool Do() override
    {
        if (letter_ != kRefused)
            Redo();
        return letter_ != kRefused;
    }
    // Removes whatever letter is last, which is right only if commands are undone in reverse
    // order.
    void Undo() override { text_.pop_back(); }
    void Redo() override { text_ += letter_; }

    static constexpr char kRefused = '!';

private:
    std::string& text_;
    char letter_;
};

class CommandHistory : public ::testing::Test {
protected:
    // '<' undoes, '>' redoes, and anything else is typed.
    std::string Play(const std::string& steps)
    {
        for (const char step : steps) {
            if (step == '<')
                History.Undo();
            else if (step == '>')
                History.Redo();
            else
                History.Add(std::make_unique<Typing>(Text, step));
        }
        return Text;
    }

    // Declared before History, so that it outlives the commands, which refer to it.
    std::string Text;
    TCommandHistory History;
};

TEST_F(CommandHistory, StopsAtBothEnds)
{
    EXPECT_EQ(Play("ab<<<"), "");
    EXPECT_FALSE(History.CanUndo());
    EXPECT_TRUE(History.CanRedo());
    EXPECT_EQ(Play(">>>"), "ab");
    EXPECT_FALSE(History.CanRedo());
}

TEST_F(CommandHistory, ANewCommandDropsWhatWasUndone)
{
    EXPECT_EQ(Play("abc<<d>>"), "ad");
    EXPECT_EQ(Play("<<e>"), "e");
}

TEST_F(CommandHistory, ARefusedCommandIsNotKept)
{
    EXPECT_EQ(Play("ab!<"), "a");
}

TEST_F(CommandHistory, ALimitEmptiesItAndThenDropsTheOldest)
{
    Play("ab");
    History.SetLimit(2);
    EXPECT_FALSE(History.CanUndo());
    // Only the steps for d and e fit, so the third undo finds nothing and c stays.
    EXPECT_EQ(Play("cde<<<"), "abc");

    History.SetLimit(0);
    EXPECT_EQ(History.GetLimit(), -1);
    // Setting the limit has also dropped the two undone steps, so the redos do nothing.
    EXPECT_EQ(Play(">>f<<<"), "abc");
}

TEST_F(CommandHistory, WithoutRecordingCommandsRunAndLeaveItAlone)
{
    Play("ab<");
    History.Recording = false;
    // The x is typed without being recorded and without dropping the undone b, which the redo then
    // appends.
    EXPECT_EQ(Play("x>"), "axb");
    EXPECT_FALSE(History.CanRedo());
}

} // namespace
} // namespace ovk::test
