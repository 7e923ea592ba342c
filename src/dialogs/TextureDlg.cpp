/*
 * Lets the user pick one texture from a grid and turns the pick into property changes for shapes.
 * The bitmaps are loaded in the constructor; OnInitDialog then rearranges the controls and
 * attaches the picker and the sample to them. Refresh and GetChanges both read the picker's
 * current selection, so the sample and the result agree.
 */
#include "dialogs/TextureDlg.h"

#include "DialogIds.h"
#include "imaging/PictureFile.h"
#include "render/fill/StockPictures.h"

namespace ovk {
namespace {

constexpr int kTextureColumns = 3;
constexpr int kTextureRows = 3;

// A file may have changed since its name was accepted; one that no longer loads is left out.
std::vector<TDib> LoadTextures(const std::vector<std::string>& files)
{
    // The stock textures stand in for an empty list alone; when names are given but none loads,
    // the grid stays empty.
    if (files.empty())
        return StockSwatches(StockTexture, kTextureCount);
    std::vector<TDib> textures;
    for (const std::string& file : files) {
        if (TDib texture; LoadPictureValue(file, texture))
            textures.push_back(std::move(texture));
    }
    return textures;
}

} // namespace

CTextureDlg::CTextureDlg(const std::vector<std::string>& files)
    : TPropertyDialog(kTextureLabels), picker_(LoadTextures(files), kTextureColumns, kTextureRows)
{
}

TShapeChanges CTextureDlg::GetChanges() const
{
    // Without a pick there are no changes, so no fill property is set.
    if (picker_.GetSelectedIndex() == kNone)
        return {};
    return {{Prop::FillType, ovkTexture},
            {Prop::Filled, true},
            {Prop::FillPicture, TPictureValue(picker_.GetSelectedItem())},
            {Prop::HasLens, false},
            {Prop::Texture, kNone}};
}

void CTextureDlg::OnInitDialog()
{
    for (const int id :
         {IDC_FOREGROUND_LABEL, IDC_FOREGROUND, IDC_BACKGROUND_LABEL, IDC_BACKGROUND, IDC_SOLID, IDC_NO_FILL})
        ShowWindow(Item(id), SW_HIDE);
    // The grid grows down over the place of the hidden controls. This comes before Attach, which
    // measures the control to size its cells.
    Rect area = BoundsInParent(Item(IDC_SWATCHES));
    area.bottom = BoundsInParent(Item(IDC_NO_FILL)).bottom;
    MoveWindow(Item(IDC_SWATCHES), area.left, area.top, area.Width(), area.Height(), FALSE);

    picker_.Attach(Item(IDC_SWATCHES));
    sample_.Subclass(Item(IDC_SWATCH_SAMPLE));
}

void CTextureDlg::Refresh()
{
    sample_.Picture = picker_.GetSelectedItem();
    sample_.Invalidate();
    ShowNumber(IDC_WIDTH_LABEL, sample_.Picture.GetWidth());
    ShowNumber(IDC_HEIGHT_LABEL, sample_.Picture.GetHeight());
}

} // namespace ovk
