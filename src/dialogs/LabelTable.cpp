/*
 * Ties the dialogs' translatable texts to the numbers used in label files, and fetches their
 * built-in wording. One TDialogLabels for each dialog gathers its template, its caption's number
 * and spans over the constant arrays above it, which live as long as the program. BuiltInCaption
 * and BuiltInText take the wording from string resources or from the window of a dialog that
 * already exists.
 */
#include "dialogs/LabelTable.h"

#include "DialogIds.h"
#include "platform/Resources.h"
#include "platform/RichEdit.h"

#include <commctrl.h>

namespace ovk {
namespace {

// Hosts' label files rely on the numbers, so 76 stays unused and later additions are out of sequence.

constexpr TControlLabel kArrowsControls[] = {
    {1, IDC_BEGIN_STYLE_LABEL},
    {2, IDC_END_STYLE_LABEL},
    {3, IDC_BEGIN_LENGTH_LABEL},
    {4, IDC_BEGIN_WIDTH_LABEL},
    {5, IDC_END_LENGTH_LABEL},
    {6, IDC_END_WIDTH_LABEL},
    {7, IDC_SAMPLE_LABEL},
    {8, IDOK},
    {9, IDCANCEL},
    {10, IDC_BEGIN_NOTHING},
    {11, IDC_BEGIN_SIMPLE},
    {12, IDC_BEGIN_STEALTH},
    {13, IDC_BEGIN_DIAMOND},
    {14, IDC_BEGIN_OVAL},
    {15, IDC_BEGIN_OPEN},
    {16, IDC_END_NOTHING},
    {17, IDC_END_SIMPLE},
    {18, IDC_END_STEALTH},
    {19, IDC_END_DIAMOND},
    {20, IDC_END_OVAL},
    {21, IDC_END_OPEN},
};

// The place of a row among those of its combo box is the index of that entry, so a row put in
// between shifts the meaning of the later ones.
constexpr TItemLabel kArrowsItems[] = {
    {22, IDC_BEGIN_LENGTH, "Short"}, {23, IDC_BEGIN_LENGTH, "Medium"}, {24, IDC_BEGIN_LENGTH, "Long"},
    {25, IDC_END_LENGTH, "Short"},   {26, IDC_END_LENGTH, "Medium"},   {27, IDC_END_LENGTH, "Long"},
    {28, IDC_BEGIN_WIDTH, "Narrow"}, {29, IDC_BEGIN_WIDTH, "Medium"},  {30, IDC_BEGIN_WIDTH, "Wide"},
    {31, IDC_END_WIDTH, "Narrow"},   {32, IDC_END_WIDTH, "Medium"},    {33, IDC_END_WIDTH, "Wide"},
};

constexpr TControlLabel kPatternControls[] = {
    {35, IDC_SAMPLE_LABEL}, {36, IDC_FOREGROUND_LABEL}, {37, IDC_BACKGROUND_LABEL}, {38, IDOK}, {39, IDCANCEL},
    {40, IDC_SOLID},        {41, IDC_NO_FILL},
};

// Label 46 shows a number, so its built-in text comes from a format string and not from the
// control.
constexpr TControlLabel kLensControls[] = {
    {43, IDC_EFFECT_LABEL},
    {44, IDC_COLOR_LABEL},
    {45, IDC_BACK_COLOR_LABEL},
    {46, IDC_PERCENTAGE_LABEL, IDS_PERCENTAGE_FORMAT},
    {47, IDC_SAMPLE_LABEL},
    {55, IDOK},
    {56, IDCANCEL},
};

// The rows must match kEffects of the lens dialog one for one, because that dialog uses the
// selected index to find the effect. "Darken" has index 2 here, and kEffects[2] is the entry that
// darkens. A new effect needs a row at the same place in both.
constexpr TItemLabel kLensItems[] = {
    {48, IDC_EFFECT, "No Lens"},       {49, IDC_EFFECT, "Brighten"},          {50, IDC_EFFECT, "Darken"},
    {51, IDC_EFFECT, "Add Color"},     {52, IDC_EFFECT, "Limit Color"},       {53, IDC_EFFECT, "Custom Color Map "},
    {100, IDC_EFFECT, "Heatmap"},      {101, IDC_EFFECT, "Tinted Grayscale"}, {102, IDC_EFFECT, "Invert"},
    {103, IDC_EFFECT, "Transparency"},
};

constexpr TControlLabel kShadingControls[] = {
    {57, IDC_START_COLOR_LABEL},
    {58, IDC_END_COLOR_LABEL},
    {59, IDC_ANGLE_LABEL, IDS_ANGLE_FORMAT},
    {60, IDOK},
    {61, IDCANCEL},
    {62, IDC_SAMPLE_LABEL},
};

constexpr TControlLabel kShadowControls[] = {
    {64, IDC_NO_SHADOW},   {65, IDOK}, {66, IDCANCEL}, {67, IDC_SAMPLE_LABEL}, {68, IDC_SHADOW_TYPE_LABEL},
    {69, IDC_COLOR_LABEL},
};

constexpr TItemLabel kShadowItems[] = {
    {70, IDC_SHADOW_TYPE, "Offset"},
    {71, IDC_SHADOW_TYPE, "Double Offset"},
    {72, IDC_SHADOW_TYPE, "Embossed"},
};

// Besides the labels and the usual buttons, this lists the buttons of kDashButtons in the line
// dialog. A new dash button needs a row in both tables to be translatable.
constexpr TControlLabel kLineControls[] = {
    {74, IDC_COLOR_LABEL}, {75, IDC_WEIGHT_LABEL},  {77, IDC_POINTS_LABEL}, {78, IDC_DASH_LABEL},
    {79, IDC_DASH_SOLID},  {80, IDC_DASH_DOT},      {81, IDC_DASH_SHORT},   {82, IDC_DASH_SHORT_DOT},
    {83, IDC_DASH_LONG},   {84, IDC_DASH_LONG_DOT}, {85, IDC_SAMPLE_LABEL}, {86, IDOK},
    {87, IDCANCEL},        {104, IDC_DASH_DOT_DOT}, {105, IDC_NO_OUTLINE},
};

constexpr TControlLabel kPlainTextControls[] = {{89, IDC_PLAIN_TEXT_LABEL}, {90, IDOK}, {91, IDCANCEL}};

// Number 93 belongs to IDC_RICH_TEXT_OK, where the other tables have IDOK.
constexpr TControlLabel kRichTextControls[] = {{93, IDC_RICH_TEXT_OK}, {94, IDCANCEL}};

constexpr TControlLabel kTextureControls[] = {
    {96, IDC_SAMPLE_LABEL},
    {97, IDOK},
    {98, IDCANCEL},
    {106, IDC_WIDTH_LABEL, IDS_WIDTH_FORMAT},
    {107, IDC_HEIGHT_LABEL, IDS_HEIGHT_FORMAT},
};

} // namespace

// The third value is the number of the caption, which is why it is missing from the arrays: the
// arrows dialog uses 1 to 33 for its controls and items and 34 for its caption.
const TDialogLabels kArrowsLabels{"ARROWS DIALOG", IDD_ARROWS, 34, kArrowsControls, kArrowsItems};
// Patterns and textures share the template IDD_TEXTURE, so both bring a caption of their own from
// the string resources.
const TDialogLabels kPatternLabels{"PATTERN DIALOG", IDD_TEXTURE, 42, kPatternControls, {}, IDS_SELECT_PATTERN};
const TDialogLabels kLensLabels{"LENS DIALOG", IDD_LENS, 54, kLensControls, kLensItems};
const TDialogLabels kShadingLabels{"SHADING DIALOG", IDD_SHADING, 63, kShadingControls};
const TDialogLabels kShadowLabels{"SHADOW DIALOG", IDD_SHADOW, 73, kShadowControls, kShadowItems};
const TDialogLabels kLineLabels{"LINE DIALOG", IDD_LINE, 88, kLineControls};
const TDialogLabels kRichTextLabels{"RTF EDITOR DIALOG", IDD_RICH_TEXT, 95, kRichTextControls};
const TDialogLabels kPlainTextLabels{"EDIT PLAIN TEXT DIALOG", IDD_PLAIN_TEXT, 92, kPlainTextControls};
const TDialogLabels kTextureLabels{"TEXTURE DIALOG", IDD_TEXTURE, 99, kTextureControls, {}, IDS_SELECT_TEXTURE};

// Call this before creating a dialog: Windows normally refuses to create one whose template names
// an unregistered class.
void RegisterControlClasses()
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&classes);
    LoadRichEditLibrary();
}

std::string BuiltInCaption(const Dialog& dialog, const TDialogLabels& labels)
{
    return labels.Caption ? LoadResourceString(labels.Caption) : WindowTextOf(dialog.Handle());
}

// With the default number the text shows a 0 in the number's place. That is the 0 which
// InsertNumber later replaces in a translation. The format comes from the program's resources, so
// it may go to wsprintfA, unlike a text from a label file.
std::string BuiltInText(const Dialog& dialog, const TControlLabel& label, int number)
{
    if (!label.Format)
        return dialog.ItemText(label.Control);
    char text[1025]; // the most that wsprintf writes
    wsprintfA(text, LoadResourceString(label.Format).c_str(), number);
    return text;
}

} // namespace ovk
