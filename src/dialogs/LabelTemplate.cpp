// The file that lists every translatable text, for a translator to fill in.

#include "dialogs/LabelFile.h"
#include "dialogs/LabelTable.h"
#include "document/io/FileErrors.h"
#include "platform/File.h"

namespace ovk {
namespace {

// FindLabel passes over these lines, because their second to fourth characters hold no digits and
// so read as 0, which no label uses. The breaks in here are a plain "\n", unlike the "\r\n" of the
// label lines; FindLabel takes both.
constexpr std::string_view kBanner = R"(
############################################

INSTRUCTIONS HOW TO EDIT THE FILE: )"
                                     R"(

* A line must contain ">>" to be valid. Write your translation after it, on the same line.
* The text after ">>" may be put between quotation marks: >> "Label" and >> Label are the same.
* If you want a label to be empty, write two quotation marks with nothing between them: >> ""
* Spaces around a label are kept only between quotation marks; otherwise the label is trimmed.
* If a line has a syntax error, the dialog keeps the old label in place of your translation. Other lines are used.
* Do not touch the number at the beginning of a line: it tells the dialogs which of their labels the line is meant for.

############################################
)";

constexpr std::string_view kSeparator = "\r\n-------------------------------------------------\r\n";

// The order of the sections in the file. A dialog must be listed here to get one.
constexpr const TDialogLabels* kDialogs[] = {&kArrowsLabels,   &kPatternLabels,   &kLensLabels,
                                             &kShadingLabels,  &kShadowLabels,    &kLineLabels,
                                             &kRichTextLabels, &kPlainTextLabels, &kTextureLabels};

// Made only to be read: it is never shown, and leaves the focus where it is.
class TUnseenDialog final : public Dialog {
public:
    explicit TUnseenDialog(UINT templateID) : Dialog(templateID)
    {
        // Throwing from the constructor means that ListLabels never reads from a window that does
        // not exist.
        if (!CreateModeless(nullptr))
            throw DocumentError("A dialog could not be created.");
    }

private:
    // FALSE leaves messages to the dialog manager, and in answer to WM_INITDIALOG it also stops it
    // from setting the focus.
    INT_PTR HandleMessage(UINT, WPARAM, LPARAM) override { return FALSE; }
};

// For 'A', 43 and Effect: this gives A043 "Effect:" >> with a blank after it. Until a translation
// is added there, ParseLine answers NoTranslation.
std::string TemplateLine(char kind, int number, const std::string& builtIn, const char* end = " \r\n")
{
    return kind + DescribeLabel(number, builtIn) + ' ' + std::string(kTranslationMark) + end;
}

std::string ListLabels(const TDialogLabels& labels)
{
    const TUnseenDialog dialog(labels.TemplateID);
    std::string text = std::string("\r\n ") + labels.Heading + std::string(kSeparator);
    // C marks the caption, A a control and B an item of a combo box. FindLabel ignores the letter,
    // so a number must be unique across all three kinds and all dialogs.
    text += TemplateLine('C', labels.CaptionNumber, BuiltInCaption(dialog, labels));
    for (const TControlLabel& label : labels.Controls)
        text += TemplateLine('A', label.Number, BuiltInText(dialog, label));
    for (const TItemLabel& item : labels.Items)
        text += TemplateLine('B', item.Number, item.Text, "  \r\n");
    return text;
}

} // namespace

bool TDrawDocument::WriteLabelsTemplate(const std::string& path)
{
    RegisterControlClasses();
    return TryFileOperation(*this, [&] {
        // The whole text is built before the file is written, so a dialog that cannot be created
        // leaves an existing file as it was.
        std::string text(kBanner);
        for (const TDialogLabels* labels : kDialogs)
            text += ListLabels(*labels);
        WriteFileBytes(path, AsBytes(text));
    });
}

} // namespace ovk
