/*
 * Offers hosts the fill of shapes, partly as plain attributes and partly as members that write
 * several properties in one batch. Pictures come from a stock number, a file or a picture object,
 * and each is loaded and checked before anything is written, so a refused one leaves the fill as
 * it was. The file variants load the path into an object and hand it to the object variants.
 */
#include "control/automation/ComFill.h"

#include "control/automation/Rows.h"
#include "imaging/PictureFile.h"
#include "render/fill/StockPictures.h"

namespace ovk {
namespace {

// Backs the default member and makes the fill solid whatever its type was. The Color row reads the
// same property but writes only that: on a texture fill, assigning DefColor turns the type to
// ovkSolidColor, while Color leaves it alone.
void SetSolidColor(TComFill& fill, OLE_COLOR color)
{
    fill.SetShapePropBatch({{Prop::FillType, ovkSolidColor}, {Prop::FillColor, color}});
}

// The number of a built-in pattern or texture. Setting it also changes the type of the fill.
DispatchMember StockPicture(FillMember id, const char* name, Prop code, ovkFillType type, TPictureValue (*load)(int))
{
    // The lambda copies code, type and load because it runs long after this function has returned.
    // Type, number and picture go in one batch so that they agree with each other.
    return Property(id, name, GetterOf<AsNumber>(code), [code, type, load](TComFill& fill, int number) {
        const TPictureValue picture = load(number);
        if (fill.Require(picture.GetDib() != nullptr))
            fill.SetShapePropBatch({{Prop::FillType, type}, {code, number}, {Prop::FillPicture, picture}});
    });
}

bool SetTextureFromObject(TComFill& fill, const ComPtr<IUnknown>& object)
{
    const TPictureValue picture = PictureValueFromObject(object.Get());
    if (!fill.Require(picture.GetDib() != nullptr))
        return false;
    // The picture is not a stock one, so the number is reset; otherwise the Texture member would
    // go on reporting the stock texture chosen before.
    fill.SetShapePropBatch({{Prop::FillType, ovkTexture}, {Prop::Texture, kNone}, {Prop::FillPicture, picture}});
    return true;
}

bool SetPictureFromObject(TComFill& fill, const ComPtr<IUnknown>& object)
{
    const TPictureValue picture = PictureValueFromObject(object.Get());
    // Any kind of picture will do here, while a texture or pattern needs one with a DIB.
    if (!fill.Require(picture.GetKind() != TPictureValue::Kind::None))
        return false;
    fill.SetShapePropBatch({{Prop::FillType, ovkPicture}, {Prop::FillPicture, picture}});
    return true;
}

bool SetTextureFromFile(TComFill& fill, const ExactText& path)
{
    // Loading into an object first means that files and objects pass the same check.
    return SetTextureFromObject(fill, LoadPictureDisp(path));
}

bool SetPictureFromFile(TComFill& fill, const ExactText& path)
{
    return SetPictureFromObject(fill, LoadPictureDisp(path));
}

DispatchMembers FillMembers()
{
    return {
        Property(FillMember::DefColor, {"DefColor", "_DefColor"}, GetterOf<AsColor>(Prop::FillColor), SetSolidColor),
        Attribute<AsNumber>(FillMember::Type, "Type", Prop::FillType),
        Attribute<AsColor>(FillMember::Color, "Color", Prop::FillColor),
        Attribute<AsColor>(FillMember::BackColor, "BackColor", Prop::FillBackColor),
        Attribute<AsNumber>(FillMember::GradientAngle, "GradientAngle", Prop::GradientAngle),
        Attribute<AsFlag>(FillMember::RotateGradient, "RotateGradient", Prop::RotateGradient),
        StockPicture(FillMember::Pattern, "Pattern", Prop::Pattern, ovkPattern, StockPattern),
        StockPicture(FillMember::Texture, "Texture", Prop::Texture, ovkTexture, StockTexture),
        Method(FillMember::SetTextureFromFile, "SetTextureFromFile", SetTextureFromFile),
        Method(FillMember::SetTextureFromObject, "SetTextureFromObject", SetTextureFromObject),
        Method(FillMember::SetPictureFromFile, "SetPictureFromFile", SetPictureFromFile),
        Method(FillMember::SetPictureFromObject, "SetPictureFromObject", SetPictureFromObject),
    };
}

} // namespace

const TComClass& TComFill::Class() const
{
    static const TComClass description(ovkFillObject, MakeGuid(UUID_FILL), MakeGuid(UUID_FILL_DISPATCH),
                                       {FillMembers()});
    return description;
}

} // namespace ovk
