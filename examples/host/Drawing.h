#pragma once

#include "Automation.h"
#include "Constants.h"

#include <memory>
#include <optional>

namespace example {

// The drawing in the control, and the file that it belongs to.
class Drawing {
public:
    // The control must still be empty.
    Drawing(HWND owner, Object control);

    const Object Control;

    std::string Name() const;
    bool IsModified() const { return Control.Get("Modified").Flag(); }
    // Changes a property of the control without making that a reason to save.
    void Adjust(const char* property, const Value& value) const;
    void FitTo(ovkFitType what) const;

    Object Selection() const { return Control["ActivePage"]["Selection"]["ShapeRange"]; }
    long SelectionCount() const { return Selection().Get("Count").Number(); }
    // The only selected shape.
    std::optional<Object> SelectedShape() const;
    void EditText() const;
    void InsertPicture() const;

    // These offer to save what they replace.
    void New();
    void ShowSample();
    void Open();
    void Open(const std::string& path);

    // False when the user cancels.
    bool OfferToSave();
    bool Save();
    bool SaveAs();
    void Export() const;
    void ExportImageMap() const;

private:
    bool Clear();
    void Present(const std::string& path);
    bool SaveTo(const std::string& path);

    HWND owner_;
    std::string path_;
    std::unique_ptr<void, decltype(&GlobalFree)> blank_; // the empty drawing, as a blob
};

} // namespace example
