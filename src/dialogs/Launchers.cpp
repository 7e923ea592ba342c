// The document's ways of opening its dialogs.

#include "dialogs/ArrowsDlg.h"
#include "dialogs/EditPlainTextDlg.h"
#include "dialogs/LensDlg.h"
#include "dialogs/LineDlg.h"
#include "dialogs/PatternDlg.h"
#include "dialogs/RTFEditorDlg.h"
#include "dialogs/ShadingDlg.h"
#include "dialogs/ShadowDlg.h"
#include "dialogs/TextureDlg.h"

namespace ovk {
namespace {

// The text that the user confirmed, in the form that the shape keeps. Nothing when the host took the shape away
// while the editor was up.
std::optional<TShapeChange> AskForText(const TDrawDocument& doc, const TShape& shape)
{
    const int key = shape.Key;
    const ovkShapeType type = shape.Type;
    std::optional<TShapeChange> change;
    if (shape.KeepsPlainText()) {
        if (CEditPlainTextDlg dialog(shape.PlainText); dialog.Run(doc))
            change = {Prop::PlainText, dialog.GetText()};
    } else if (CRTFEditorDlg dialog(shape.RTFText); dialog.Run(doc)) {
        change = {Prop::RTFText, dialog.GetRTFText()};
    }
    const TShape* survivor = doc.Shapes.FindByKey(key);
    return survivor && survivor->Type == type ? change : std::nullopt;
}

} // namespace

void TDrawDocument::TextureDialog()
{
    CTextureDlg(TextureNames).EditSelection(*this);
}

void TDrawDocument::PatternDialog()
{
    CPatternDlg().EditSelection(*this);
}

void TDrawDocument::LineDialog()
{
    CLineDlg().EditSelection(*this);
}

void TDrawDocument::ArrowsDialog()
{
    CArrowsDlg().EditSelection(*this);
}

void TDrawDocument::GradientDialog()
{
    CShadingDlg().EditSelection(*this);
}

void TDrawDocument::LensDialog()
{
    CLensDlg().EditSelection(*this);
}

void TDrawDocument::ShadowDialog()
{
    CShadowDlg().EditSelection(*this);
}

bool TDrawDocument::EditTextDialog()
{
    const TShape* shape = FirstSelectedShape(*this);
    if (!shape || !shape->KeepsPlainText())
        return false;
    const int key = shape->Key;
    const std::optional<TShapeChange> change = AskForText(*this, *shape);
    if (!change)
        return false;
    if (Selection.FindByKey(key)) {
        QueueChanges(*this, {key}, {*change});
        CommitChanges(*this);
    } else {
        // The host has deselected it meanwhile. Only the selection has undo steps, but what was typed is not lost.
        SetShapeProp({key}, change->Code, change->Value);
    }
    return true;
}

bool TDrawDocument::EditTextBox(int key)
{
    const TShape* shape = Shapes.FindByKey(key);
    return shape && shape->Type == ovkTextBox && EditShapeText({key});
}

bool TDrawDocument::EditShapeText(const TShapeIDList& keys)
{
    const TShape* shape = keys.empty() ? nullptr : Shapes.FindByKey(keys.front());
    if (!shape || shape->Type == ovkLine)
        return false;
    const auto keepAlive = Owner.KeepAlive();
    const std::optional<TShapeChange> change = AskForText(*this, *shape);
    if (change)
        SetShapeProp(keys, change->Code, change->Value);
    return change.has_value();
}

} // namespace ovk
