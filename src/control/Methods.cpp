// The methods of _DORVEKDraw.

#include "ResourceIds.h"
#include "control/DispatchIds.h"
#include "control/DrawControl.h"
#include "document/io/Exports.h"
#include "platform/Dialog.h"
#include "platform/File.h"

namespace ovk {
namespace {

using Control = CORVEKDrawCtrl;
using Id = ControlMember;

// Hosts pass an OLE_HANDLE signed or unsigned, and this type takes both.
using THostHandle = unsigned long;

constexpr long kMinImageSide = 4; // pixels

// Passes the outcome of a check on, raising the error when it failed.
bool Require(const Control& control, bool condition, AutomationError error = AutomationError::InvalidParameter,
             std::string_view text = {})
{
    // ReportError throws or returns. When it returns, the caller gets false and has to stop by
    // itself, which is why the methods chain these checks with && or leave early.
    if (!condition)
        control.ReportError(error, text);
    return condition;
}

// A name that does not convert exactly fails as one that cannot be opened.
bool IsSoundName(TDrawDocument& document, const ExactText& name)
{
    // Callers test this before they dereference the text: the && that follows keeps `*path.Text`
    // from being reached when there is none.
    if (name.Text)
        return true;
    // The failure is stored as the document's error because CheckFileResult takes the message and
    // code from there, just as for an operation that the document itself failed.
    const FileError invalid(ERROR_INVALID_NAME);
    document.Error = {static_cast<int>(invalid.SystemCode()), invalid.what()};
    return false;
}

// A name that does not convert exactly is no empty one.
bool IsValidExport(const TDrawDocument& document, const ExactText& path, Size image, const Rect& area)
{
    const Rect twips = document.GetExportRect(area);
    // An optional without text compares unequal to "", so such a name passes here and fails later
    // in IsSoundName, as a file error and not as an invalid parameter. An image of 3 by 100 pixels
    // is refused, one of 4 by 100 is not. The area is tested after its conversion to twips, since
    // that is the rectangle to be exported.
    return path.Text != "" && image.cx >= kMinImageSide && image.cy >= kMinImageSide && twips.Width() != 0 &&
           twips.Height() != 0;
}

// Elsewhere a host sees its changes once its thread reads messages again; here it asks to see them now.
void RepaintAtOnce(TDrawDocument& document)
{
    document.RepaintAll();
    document.PaintPending();
}

bool FirstSelectedIs(const TDrawDocument& document, ovkShapeType type)
{
    // Positions in the selection count from 1.
    const TShape* first = document.Selection.At(1);
    return first && first->Type == type;
}

// Runs `draw` on the host's device context and leaves that as it was.
template <class Draw>
void DrawInto(const Control& control, THostHandle handle, Draw draw)
{
    // A null handle is an invalid parameter, found before any device context is touched.
    if (!Require(control, handle != 0))
        return;
    // Going through a signed long extends the sign in a 64-bit process, as Windows expects of
    // handles passed in 32 bits: 0x80000001 becomes 0xFFFFFFFF80000001. Converting the unsigned
    // value directly would clear the upper half.
    const auto dc = static_cast<HDC>(LongToHandle(static_cast<long>(handle)));
    // Must come before the drawing, and lives until the function is left. The callbacks may raise
    // an error through Require, and the host's context has to be restored then too.
    const SavedDC saved(dc);
    draw(dc);
}

Point UserToCanvasPixels(const TDrawDocument& document, long x, long y)
{
    // The host counts from the page's corner and the canvas from its own, so the page's origin is
    // added. That happens while both are in twips, before the conversion to pixels.
    const Point twips =
        Point{document.UserToTwips(static_cast<float>(x)), document.UserToTwips(static_cast<float>(y))} +
        document.Page.Origin;
    return {document.TwipsToPixels(twips.x), document.TwipsToPixels(twips.y)};
}

// A copy that fails says so, as a file that cannot be written does; nothing selected is no failure.
bool Copy(Control& control)
{
    // Two outcomes are kept apart: `copied` tells whether anything was copied, `failure` whether
    // something went wrong. With an empty selection the method returns false and raises nothing.
    std::optional<TDrawError> failure;
    const bool copied = control.Document().CopyToClipboard(&failure);
    if (failure)
        control.ReportError(AutomationError::WritingFile, failure->Message);
    return copied;
}

bool Cut(Control& control)
{
    // The selection is deleted only once it is on the clipboard. A copy that returns false or
    // throws leaves the drawing as it was.
    if (!Copy(control))
        return false;
    control.Document().DeleteSelection();
    return true;
}

bool ReadFromBlob(Control& control, INT_PTR blob, long /*reservedBytes*/)
{
    // The host passes the memory handle as an integer. The last parameter belongs to the method's
    // signature and has no effect.
    return Require(control, control.Document().ReadFromBlob(reinterpret_cast<HGLOBAL>(blob)),
                   AutomationError::OpeningFile, "Error while reading from blob");
}

bool WriteToBlob(Control& control, INT_PTR& blob, long /*reservedBytes*/)
{
    // Stored before the check, so that after a failure the host's variable holds 0 and no earlier
    // value.
    blob = reinterpret_cast<INT_PTR>(control.Document().WriteToBlob());
    return Require(control, blob != 0, AutomationError::WritingFile, "Error while writing to blob");
}

void DrawToHDC(Control& control, THostHandle handle)
{
    DrawInto(control, handle, [&](HDC dc) {
        // The document draws with one unit to a pixel whatever mapping mode the host had set.
        // DrawInto has saved the context already, so the host gets its own mode back.
        SetMapMode(dc, MM_TEXT);
        Require(control, control.Document().DrawToHDC(dc), AutomationError::WritingFile, kNoWindowText);
    });
}

void DrawShapeToHDC(Control& control, THostHandle handle, long x, long y)
{
    DrawInto(control, handle, [&](HDC dc) {
        Require(control, control.Document().DrawShapeToHDC(dc, {x, y}), AutomationError::SelectionIsEmpty);
    });
}

void DrawRectangleToHDC(Control& control, THostHandle handle, long x1, long y1, long x2, long y2, long x, long y)
{
    DrawInto(control, handle, [&](HDC dc) {
        TDrawDocument& document = control.Document();
        // The two corners are in user units on the page and are converted one by one; the target
        // point goes to the document as the host gave it.
        document.DrawRectangleToHDC(
            dc, Rect(UserToCanvasPixels(document, x1, y1), UserToCanvasPixels(document, x2, y2)), {x, y});
    });
}

} // namespace

DispatchMember CORVEKDrawCtrl::OnDrawing(DispatchMember member)
{
    // A method is wrapped at its call and a property at its setter. Reading a property is left
    // alone, so it does not end the user's typing.
    DispatchHandler& handler = member.IsMethod ? member.Call : member.Put;
    // The original handler moves into the closure that takes its place. Typing is finished before
    // it runs, so the handler already sees the typed text in the drawing. The cast is unchecked:
    // members wrapped here may only be used in the table of this control.
    handler = [run = std::move(handler)](DispatchObject& object, DispatchArguments& arguments) {
        static_cast<Control&>(object).document_.FinishTyping();
        return run(object, arguments);
    };
    return member;
}

DispatchMembers CORVEKDrawCtrl::OnDrawing(DispatchMembers members)
{
    for (DispatchMember& member : members)
        member = OnDrawing(std::move(member));
    return members;
}

DispatchMembers CORVEKDrawCtrl::EditingMethods()
{
    // The wrapping covers the whole list, the questions CanUndo and CanRedo included: text that
    // joins the drawing changes the history, and with it their answers.
    return OnDrawing({
        Method(Id::Undo, "Undo", [](Control& control) { control.document_.Undo(); }),
        Method(Id::Redo, "Redo", [](Control& control) { control.document_.Redo(); }),
        Method(Id::CanUndo, "CanUndo", [](Control& control) { return control.document_.History.CanUndo(); }),
        Method(Id::CanRedo, "CanRedo", [](Control& control) { return control.document_.History.CanRedo(); }),
        Method(Id::Cut, "Cut", Cut),
        Method(Id::Copy, "Copy", Copy),
        Method(Id::Paste, "Paste", [](Control& control) { return control.document_.PasteFromClipboard(); }),
        Method(Id::GroupSelection, "GroupSelection",
               [](Control& control) { return control.document_.GroupSelection() > 0; }),
        Method(Id::UngroupSelection, "UngroupSelection",
               [](Control& control, bool /*all*/) { return control.document_.UngroupSelection(); }),
        Method(
            Id::LinkShapes, "LinkShapes",
            [](Control& control, long first, long second) { return control.document_.LinkShapes(first, second) > 0; }),
    });
}

DispatchMembers CORVEKDrawCtrl::FileMethods()
{
    using enum FileAccess;
    using Text = const std::string&;
    using Name = const ExactText&;
    return {
        Method(Id::Read, "Read",
               [](Control& control, Name path) {
                   // The && matters: LoadDocument is reached only with a name that converted.
                   // Otherwise CheckFileResult reports the error that IsSoundName stored.
                   return control.CheckFileResult(
                       IsSoundName(control.document_, path) && control.document_.LoadDocument(*path.Text), Reading);
               }),
        OnDrawing(Method(Id::Write, "Write",
                         [](Control& control, Name path, FileType type) {
                             // The type is a number from the host and may lie outside the
                             // enumeration. That is raised as an invalid parameter before the name
                             // is looked at, without the event for file errors.
                             return Require(control, type >= FileType::Ovd && type <= FileType::Png) &&
                                    control.CheckFileResult(IsSoundName(control.document_, path) &&
                                                                control.document_.SaveAs(*path.Text, type),
                                                            Writing);
                         })),
        Method(Id::ReadFromBlob, "ReadFromBlob", ReadFromBlob),
        OnDrawing(Method(Id::WriteToBlob, "WriteToBlob", WriteToBlob)),
        OnDrawing(Method(Id::WritePartOfBitmap, "WritePartOfBitmap",
                         [](Control& control, Name path, long width, long height, long x1, long y1, long x2, long y2) {
                             const Rect area(x1, y1, x2, y2);
                             // The checks run from the arguments to the name to the writing. Bad
                             // sizes or an empty area end the call as an invalid parameter; what
                             // fails after that goes through CheckFileResult and its event.
                             return Require(control, IsValidExport(control.document_, path, {width, height}, area)) &&
                                    control.CheckFileResult(
                                        IsSoundName(control.document_, path) &&
                                            control.document_.WritePartOfBitmap(*path.Text, {width, height}, area),
                                        Writing);
                         })),
        OnDrawing(Method(
            Id::WriteImageMap, "WriteImageMap",
            [](Control& control, Name path, Text name, long width, long height, long x1, long y1, long x2, long y2) {
                const Rect area(x1, y1, x2, y2);
                // The map's name must not be empty, and this is tested together with the sizes, so
                // that nothing is written for a call with bad arguments.
                return Require(control,
                               !name.empty() && IsValidExport(control.document_, path, {width, height}, area)) &&
                       control.CheckFileResult(
                           IsSoundName(control.document_, path) &&
                               control.document_.WriteImageMap(*path.Text, name, {width, height}, area),
                           Writing);
            })),
        Method(Id::ReadDialogBoxLabels, "ReadDialogBoxLabels",
               [](Control& control, Name path, bool showErrors) {
                   return control.CheckFileResult(IsSoundName(control.document_, path) &&
                                                      control.document_.ReadDialogBoxLabels(*path.Text, showErrors),
                                                  Reading);
               }),
        Method(Id::WriteLabelsTemplate, "WriteLabelsTemplate",
               [](Control& control, Name path) {
                   return control.CheckFileResult(IsSoundName(control.document_, path) &&
                                                      control.document_.WriteLabelsTemplate(*path.Text),
                                                  Writing);
               }),
        Method(Id::ReadTexturesFromFile, "ReadTexturesFromFile",
               [](Control& control, Name path, long& totalFiles, long& correctFiles, bool& failed) {
                   TDrawDocument& document = control.document_;
                   // A name that does not convert takes the same path as a file that cannot be
                   // read: no outcome, so the host gets the counts of an empty report and `failed`
                   // set.
                   const std::optional<TTextureReport> outcome =
                       IsSoundName(document, path) ? document.ReadTexturesFromFile(*path.Text) : std::nullopt;
                   const TTextureReport report = outcome.value_or(TTextureReport());
                   // The host's variables are filled before CheckFileResult, which may throw.
                   totalFiles = report.Count;
                   correctFiles = report.OkCount;
                   failed = !outcome;
                   // The result is not needed, because `failed` already carries it. When no error
                   // is raised the method still returns the report's text.
                   control.CheckFileResult(!failed, Reading);
                   return report.Text;
               }),
    };
}

DispatchMembers CORVEKDrawCtrl::DrawingMethods()
{
    return {
        Method(Id::DrawToHDC, "DrawToHDC", DrawToHDC),
        Method(Id::DrawShapeToHDC, "DrawShapeToHDC", DrawShapeToHDC),
        Method(Id::DrawRectangleToHDC, "DrawRectangleToHDC", DrawRectangleToHDC),
        Method(Id::RefreshScreen, "RefreshScreen", [](Control& control) { RepaintAtOnce(control.document_); }),
        Method(Id::Render, "Render",
               [](Control& control) {
                   RepaintAtOnce(control.document_);
                   // The drawing is painted first, then both rulers are set to count from the edge
                   // of the view. They keep that until UpdateRulers works out their start again,
                   // for instance at the next scroll.
                   control.horizontalRuler_.SetPageStart(0);
                   control.verticalRuler_.SetPageStart(0);
               }),
    };
}

DispatchMembers CORVEKDrawCtrl::DialogMethods()
{
    // Builds the members that differ only in the dialog they open. The document's method is
    // captured as a member pointer. OnDrawing finishes the typing before the modal scope begins,
    // and the scope lasts until the dialog returns.
    const auto launcher = [](Id id, const char* name, void (TDrawDocument::*launch)()) {
        return OnDrawing(Method(id, name, [launch](Control& control) {
            const ModalScope modal(control);
            (control.document_.*launch)();
        }));
    };
    return {
        launcher(Id::TextureDlg, "TextureDlg", &TDrawDocument::TextureDialog),
        launcher(Id::PatternDlg, "PatternDlg", &TDrawDocument::PatternDialog),
        launcher(Id::LineDlg, "LineDlg", &TDrawDocument::LineDialog),
        launcher(Id::ArrowsDlg, "ArrowsDlg", &TDrawDocument::ArrowsDialog),
        launcher(Id::GradientDlg, "GradientDlg", &TDrawDocument::GradientDialog),
        launcher(Id::LensDlg, "LensDlg", &TDrawDocument::LensDialog),
        launcher(Id::ShadowDlg, "ShadowDlg", &TDrawDocument::ShadowDialog),
        launcher(Id::FontDlg, "FontDlg", &TDrawDocument::FontDialog),
        OnDrawing(Method(Id::EditTextDlg, "EditTextDlg",
                         [](Control& control) {
                             const TShape* first = control.document_.Selection.At(1);
                             // With no selection, or a first shape that keeps no plain text, the
                             // call does nothing and raises nothing. The test precedes the modal
                             // scope, so the control does not enter it for a dialog that will not
                             // open.
                             if (!first || !first->KeepsPlainText())
                                 return;
                             const ModalScope modal(control);
                             control.document_.EditTextDialog();
                         })),
        OnDrawing(Method(Id::EditTextBox, "EditTextBox", &Control::EditTextBox)),
        OnDrawing(Method(Id::PrintDocument, "PrintDocument", &Control::PrintDocument)),
        Method(Id::PageSetupDialog, "PageSetupDlg",
               [](Control& control) {
                   const ModalScope modal(control);
                   return control.printing_.PageSetupDialog(control.document_, control.Handle());
               }),
        Method(DISPID_ABOUTBOX, "AboutBox",
               [](Control& control) {
                   const ModalScope modal(control);
                   Dialog(IDD_ABOUT).DoModal(control.Handle());
               }),
    };
}

bool CORVEKDrawCtrl::PrintDocument(bool showDialog)
{
    // The scope is optional because printing without the dialog shows no modal window of its own.
    // When it is entered, it lasts to the end of the method and so covers the message below as
    // well.
    std::optional<ModalScope> modal;
    if (showDialog)
        modal.emplace(*this);
    const PrintResult result = printing_.PrintDocument(document_, Handle(), showDialog);
    // A host that reports no errors wants nothing modal either.
    if (result == PrintResult::NoBitmap && allowErrorReporting_)
        ShowMessage("CreateCompatibleBitmap failed");
    // Failed and NoBitmap raise the printing error, and NothingToPrint has an error of its own.
    // Any other result except Printed returns false without an error. With reporting off, each
    // failure ends as a plain false.
    return Require(*this, result != PrintResult::Failed && result != PrintResult::NoBitmap,
                   AutomationError::Printing) &&
           Require(*this, result != PrintResult::NothingToPrint, AutomationError::NothingToPrint) &&
           result == PrintResult::Printed;
}

// An ID of 0 stands for the selected text box.
bool CORVEKDrawCtrl::EditTextBox(long shapeID)
{
    // Negative numbers are refused here. Positive ones go to the document as they are.
    if (!Require(*this, shapeID >= 0, AutomationError::InvalidShapeID))
        return false;
    if (shapeID == 0) {
        // An empty selection raises an error, but a first shape that is no text box only gives
        // false. Past this test the first selected shape is known to exist, so its key can be read
        // without another check.
        if (!Require(*this, !document_.Selection.IsEmpty(), AutomationError::SelectionIsEmpty) ||
            !FirstSelectedIs(document_, ovkTextBox))
            return false;
        shapeID = document_.Selection.At(1)->Key;
    }
    // Entered only after the checks, so a refused call never makes the control modal.
    const ModalScope modal(*this);
    return document_.EditTextBox(shapeID);
}

} // namespace ovk
