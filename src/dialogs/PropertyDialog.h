#pragma once

#include "dialogs/ShapeChanges.h"
#include "dialogs/TranslatedDialog.h"

namespace ovk {

// A dialog that edits some attributes of the selected shapes. Its members follow its controls, so that the changes
// are known at every moment: for the preview while it is up, and for the shapes after it has closed.
class TPropertyDialog : public TTranslatedDialog {
public:
    // Starts from the first selected shape. OK changes all that are selected by then, as one undo step.
    void EditSelection(TDrawDocument& doc);

protected:
    using TTranslatedDialog::TTranslatedDialog;

    // Before there is a window; not called without a selection.
    virtual void ReadFrom(const TShape& shape) = 0;
    virtual TShapeChanges GetChanges() const = 0;
    // Takes over what the user did to a control. A slider sends no notification code.
    virtual void OnControlUsed(int id, int notification) = 0;
    // Brings the preview, and whatever else depends on the values, up to date.
    virtual void Refresh() = 0;

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(int id, int notification) override;

    void Enable(int id, bool enabled) const { EnableWindow(Item(id), enabled); }
    void SetUpSlider(int id, int min, int max, int position) const;
    int SliderPosition(int id) const;

private:
    void Follow(int id, int notification);

    bool ready_ = false; // controls also notify while they are being filled
};

} // namespace ovk
