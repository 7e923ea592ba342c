#pragma once

#include "dialogs/ColorCombo.h"
#include "dialogs/TranslatedDialog.h"
#include "platform/RichEdit.h"

#include <commctrl.h>

namespace ovk {

// A tool bar that keeps strips above and below its buttons clear, so that the buttons line up with what stands
// beside the bar, though the bar is higher.
class TToolBarBorders final : public Window {
public:
    // Also lays the buttons out anew.
    bool Attach(HWND toolBar);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A small word processor for a shape's rich text.
class CRTFEditorDlg final : public TTranslatedDialog {
public:
    explicit CRTFEditorDlg(std::string rtf) : TTranslatedDialog(kRichTextLabels), rtf_(std::move(rtf)) {}

    const std::string& GetRTFText() const { return rtf_; }

private:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    // The Enter key outside the editor.
    void OnOK() override;
    void OnFaceCommand(int notification);
    void OnSizeCommand(int notification);
    void OnEditorNotification(const NMHDR& notification);

    void FillLists() const;
    bool CreateToolBar();
    void ShowContextMenu() const;
    void FocusEditor();
    // Shows the format of the selection, unless the user is busy with one of the controls.
    void UpdateControls();

    // These work on the editor's selection.
    CHARFORMATA GetCharFormat() const;
    void SetCharFormat(CHARFORMATA format);
    void ToggleEffect(DWORD effect);
    void SetFace(const std::string& face);
    void SetSize(const std::string& points);
    void SetAlignment(WORD alignment);

    std::string rtf_;
    TColorCombo color_;
    UniqueHandle<HIMAGELIST, ImageList_Destroy> images_;
    TToolBarBorders toolBarBorders_;
};

} // namespace ovk
