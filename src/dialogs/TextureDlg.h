#pragma once

#include "dialogs/PropertyDialog.h"
#include "dialogs/TextureSample.h"

namespace ovk {

// Picks a texture. It shares its template with CPatternDlg and hides what only that one needs.
class CTextureDlg final : public TPropertyDialog {
public:
    // Offers the pictures in these files, or the built-in textures when there are none.
    explicit CTextureDlg(const std::vector<std::string>& files);

private:
    void ReadFrom(const TShape&) override {}
    TShapeChanges GetChanges() const override;
    void OnInitDialog() override;
    void OnControlUsed(int, int) override {}
    void Refresh() override;

    TSwatchPicker picker_;
    TTextureSample sample_;
};

} // namespace ovk
