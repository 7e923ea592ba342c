#pragma once

// The texts that a host may translate, by the numbers that label files know them by.

#include "platform/Dialog.h"

#include <span>

namespace ovk {

struct TControlLabel {
    int Number;
    int Control;
    UINT Format = 0; // the string resource of a label that shows a number
};

// Combo boxes are filled from these, in this order.
struct TItemLabel {
    int Number;
    int Combo;
    const char* Text;
};

struct TDialogLabels {
    const char* Heading;
    UINT TemplateID;
    int CaptionNumber;
    std::span<const TControlLabel> Controls;
    std::span<const TItemLabel> Items{};
    UINT Caption = 0; // a string resource in place of the template's caption
};

extern const TDialogLabels kArrowsLabels;
extern const TDialogLabels kPatternLabels;
extern const TDialogLabels kLensLabels;
extern const TDialogLabels kShadingLabels;
extern const TDialogLabels kShadowLabels;
extern const TDialogLabels kLineLabels;
extern const TDialogLabels kRichTextLabels;
extern const TDialogLabels kPlainTextLabels;
extern const TDialogLabels kTextureLabels;

// Makes the window classes available that these dialogs' templates name.
void RegisterControlClasses();

// Both ask a dialog that has not been translated yet.
std::string BuiltInCaption(const Dialog& dialog, const TDialogLabels& labels);
std::string BuiltInText(const Dialog& dialog, const TControlLabel& label, int number = 0);

} // namespace ovk
