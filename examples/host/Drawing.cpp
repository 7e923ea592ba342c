/*
 * Carries out the commands on the drawing as a whole: new, open, save, export, and edits of the
 * selected shape. The control holds the content and the Modified flag, while this class holds the
 * path and an empty drawing to start over from. Whatever replaces the drawing first passes
 * OfferToSave and ends in Present, which sets the new path and clears the flag. Errors of the
 * control arrive as exceptions, so a false result means that the user cancelled or the control
 * declined.
 */
#include "Drawing.h"

#include "SampleDrawing.h"

#include <commdlg.h>

namespace example {
namespace {

struct FileKind {
    const char* Filter;
    const char* Extension;
};

// A filter is a list of label and pattern pairs that ends with an empty string; the literal's own
// terminator supplies that last null.
constexpr FileKind kDrawings{"Drawings (*.ovd)\0*.ovd\0", "ovd"};
constexpr FileKind kPictures{"Pictures\0*.bmp;*.jpg;*.gif;*.emf;*.wmf\0", nullptr};
constexpr FileKind kImageMaps{"Web pages (*.html)\0*.html\0", "html"};
constexpr FileKind kExports{"PNG image (*.png)\0*.png\0Bitmap (*.bmp)\0*.bmp\0Enhanced metafile (*.emf)\0*.emf\0",
                            "png"};

// Empty when the user cancels. `show` is GetOpenFileNameA or GetSaveFileNameA.
std::string AskForFile(HWND owner, decltype(&GetOpenFileNameA) show, const FileKind& kind)
{
    // Must start out empty, because the dialog takes its initial file name from this buffer.
    char path[MAX_PATH] = "";
    OPENFILENAMEA dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = owner,
                         .lpstrFilter = kind.Filter,
                         .lpstrFile = path,
                         .nMaxFile = sizeof path,
                         .Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT,
                         .lpstrDefExt = kind.Extension};
    return show(&dialog) ? path : "";
}

FileType ExportTypeOf(const std::string& path)
{
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole path is compared.
    // Case is ignored: "plan.BMP" is a bitmap, and what is neither emf nor bmp becomes a PNG.
    const std::string extension = path.substr(path.rfind('.') + 1);
    if (lstrcmpiA(extension.c_str(), "emf") == 0)
        return kMetafile;
    return lstrcmpiA(extension.c_str(), "bmp") == 0 ? kBmpFile : kPngFile;
}

HGLOBAL WriteToBlob(const Object& control)
{
    HGLOBAL blob = nullptr;
    // The control stores a handle through the pointer, and the caller then owns that memory.
    control.Call("WriteToBlob", {&blob, 0});
    return blob;
}

} // namespace

// The blob is taken from the member Control, which must therefore be declared before blank_. It is
// taken before anything is drawn, since Clear brings back exactly this state.
Drawing::Drawing(HWND owner, Object control)
    : Control(std::move(control)), owner_(owner), blank_(WriteToBlob(Control), GlobalFree)
{
    // Optimized scrolling would hide the handles until the next repaint.
    Control.Set("RulerMeasurementUnits", ovkUnitsCentimeter).Set("OptimizedScrolling", false).Set("Modified", false);
}

std::string Drawing::Name() const
{
    // "C:\plans\attic.ovd" gives "attic.ovd"; without a separator, npos + 1 is 0 and the whole
    // path remains.
    return path_.empty() ? "Untitled" : path_.substr(path_.find_last_of("\\/") + 1);
}

void Drawing::Adjust(const char* property, const Value& value) const
{
    // Read beforehand and put back afterwards, so a drawing with unsaved changes still counts as
    // modified.
    const bool modified = IsModified();
    Control.Set(property, value).Set("Modified", modified);
}

void Drawing::FitTo(ovkFitType what) const
{
    const bool modified = IsModified();
    Control["ActiveWindow"].Call("FitTo", {what});
    Control.Set("Modified", modified);
}

std::optional<Object> Drawing::SelectedShape() const
{
    if (SelectionCount() != 1)
        return std::nullopt;
    // Items are counted from 1.
    return Selection().Call("Item", {1});
}

// The control's own editor of plain text records the change, so that Undo takes it back. Rich text has no such
// editor, and its change cannot be undone.
void Drawing::EditText() const
{
    const std::optional<Object> shape = SelectedShape();
    if (!shape)
        return;
    if (shape->Get("Type").Number() == ovkPlainText)
        Control.Call("EditTextDlg");
    else
        (*shape)["Text"].Call("Edit");
}

void Drawing::InsertPicture() const
{
    constexpr RECT kPlace{20, 20, 100, 80}; // millimetres
    const std::string path = AskForFile(owner_, GetOpenFileNameA, kPictures);
    if (path.empty())
        return;
    const Object shapes = Control["ActivePage"]["Shapes"];
    Object(shapes.Call("AddPicture", {path, kPlace.left, kPlace.top, kPlace.right, kPlace.bottom})).Call("Select");
}

void Drawing::New()
{
    if (Clear())
        Present("");
}

void Drawing::ShowSample()
{
    if (!Clear())
        return;
    DrawSample(Control);
    // Clears the Modified flag that drawing may have set, and the path, so that saving the sample
    // asks for a file name.
    Present("");
}

void Drawing::Open()
{
    if (const std::string path = AskForFile(owner_, GetOpenFileNameA, kDrawings); !path.empty())
        Open(path);
}

void Drawing::Open(const std::string& path)
{
    if (!OfferToSave())
        return;
    // If reading throws, Present is skipped and the old path stays.
    Control.Call("Read", {path});
    Present(path);
}

bool Drawing::OfferToSave()
{
    if (!IsModified())
        return true;
    const std::string question = "Save the changes to " + Name() + "?";
    const int answer = MessageBoxA(owner_, question.c_str(), "ORVEK Draw", MB_YESNOCANCEL | MB_ICONQUESTION);
    // After Yes, the answer depends on Save: cancelling the file dialog there also keeps the
    // current drawing.
    return answer == IDNO || (answer == IDYES && Save());
}

bool Drawing::Save()
{
    return path_.empty() ? SaveAs() : SaveTo(path_);
}

bool Drawing::SaveAs()
{
    const std::string path = AskForFile(owner_, GetSaveFileNameA, kDrawings);
    return !path.empty() && SaveTo(path);
}

void Drawing::Export() const
{
    if (const std::string path = AskForFile(owner_, GetSaveFileNameA, kExports); !path.empty())
        Control.Call("Write", {path, ExportTypeOf(path)});
}

// Writes the map and, beside it, the picture that it belongs to. An area of all zeros stands for the page.
void Drawing::ExportImageMap() const
{
    constexpr int kPixelsPerMillimeter = 4;
    const std::string path = AskForFile(owner_, GetSaveFileNameA, kImageMaps);
    if (path.empty())
        return;
    long width = Control.Get("PageWidth").Number() * kPixelsPerMillimeter;
    long height = Control.Get("PageHeight").Number() * kPixelsPerMillimeter;
    // Width and height are taken as those of the upright page. A page of 210 by 297 gives 840 by
    // 1188 pixels, and 1188 by 840 in landscape. Both calls below need the same size, or the areas
    // of the map would not match the picture.
    if (Control.Get("Landscape").Flag())
        std::swap(width, height);
    Control.Call("WritePartOfBitmap", {path + ".bmp", width, height, 0, 0, 0, 0});
    Control.Call("WriteImageMap", {path, "drawing", width, height, 0, 0, 0, 0});
}

// Unlike deleting the shapes, reading a drawing also resets the page and forgets what could be undone.
bool Drawing::Clear()
{
    // The blob is read only after the user has agreed. It stays owned by blank_, so it serves
    // again for the next new drawing.
    return OfferToSave() && Control.Call("ReadFromBlob", {blank_.get(), 0}).Flag();
}

void Drawing::Present(const std::string& path)
{
    path_ = path;
    FitTo(ovkFitToPage);
    // Modified is cleared last, to cover whatever the steps before it have marked.
    Control.Set("EditMode", ovkResize).Set("Modified", false);
}

bool Drawing::SaveTo(const std::string& path)
{
    // A failed write throws here, so the flag and the path change only once the file is written.
    Control.Call("Write", {path, kDrawingFile});
    Control.Set("Modified", false);
    path_ = path;
    return true;
}

} // namespace example
