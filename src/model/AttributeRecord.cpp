/*
 * Reads or writes the attribute part of a shape record, with one sequence of calls serving both
 * directions. SerializeAttributes copies the shape's spare values into a local object, hands it
 * with the shape to AttributeFields, and on loading stores the copy back in the shape. The order
 * of the calls in AttributeFields, and of the numbers in its lists, is the file layout, so moving
 * an item makes existing records read wrongly.
 */
#include "model/AttributeRecord.h"

#include "model/ShapeAttributes.h"
#include "model/SpareAttributes.h"
#include "platform/Archive.h"

namespace ovk {
namespace {

// The fields in the order of the record. It is not always that of the slots' numbers.
class AttributeFields {
public:
    AttributeFields(Archive& ar, TShapeAttributes& shape, TSpareAttributes& spare)
        : ar_(ar), shape_(shape), spare_(spare)
    {
    }

    void Serialize(int version)
    {
        Placement();
        Text();
        Fill();
        Line();
        Shadow();
        SpareBlock();
        Lens();
        // Records up to and including 0x10002 lack this text: nothing is read for them and the
        // member keeps the value it had. From 0x20000 on it stands between the lens and the nested
        // records.
        if (version > kVersion1_2)
            ar_.Fields(shape_.RTFText);
        NestedRecords();
    }

private:
    void Placement()
    {
        // Bottom before right; existing files depend on it.
        ar_.Fields(shape_.Left, shape_.Top, shape_.Bottom, shape_.Right, shape_.ID, shape_.ZOrder, spare_.Spare1);
        Slots({7, 8, 9, 10, 11});
        ByteSlots({12});
        ar_.Fields(spare_.Spare2, spare_.Spare3, spare_.SpareText1, spare_.SpareText2, spare_.SpareText3);
        ar_.Fields(shape_.Rotation, shape_.FlipV, shape_.FlipH, shape_.Type, shape_.Name);
        // Slot 21 stands before 20. Sorting the list would leave the record's length intact and
        // silently exchange the two values in existing files.
        Slots({19, 21, 20, 22});
        ar_.Fields(spare_.Spare4, spare_.Spare5, shape_.Hidden, shape_.LockRotation);
        ByteSlots({24});
        ar_.Fields(shape_.LockSelection);
        ByteSlots({26, 27, 28, 29, 30});
        Slots({31, 33, 32, 34, 35, 36, 37});
    }

    void Text()
    {
        ar_.Fields(shape_.PlainText);
        Slots({168});
        ar_.Fields(shape_.FontSize);
        Slots({153});
        ar_.Fields(shape_.FontName);
        ByteSlots({155, 156, 157, 158, 159, 160, 169, 170, 161});
        ar_.Fields(shape_.Bold, shape_.Italic, shape_.Underline);
        ByteSlots({165, 166});
        ar_.Fields(shape_.Strikethrough, shape_.TextOffset);
        Slots({38, 41, 39, 40});
        ar_.Fields(spare_.Slot43);
        Slots({44, 45, 46, 47, 48});
        ByteSlots({49, 50});
        Slots({51, 52, 53, 54});
        ar_.Fields(shape_.DimensionOrientation);
        Slots({56, 57, 58, 59, 60, 61, 62, 63, 64});
    }

    void Fill()
    {
        ar_.Fields(shape_.FillType, shape_.FillColor);
        Slots({67});
        ar_.Fields(shape_.FillBackColor);
        Slots({69});
        ar_.Fields(spare_.Slot71);
        Slots({72, 73, 74});
        ar_.Fields(shape_.GradientAngle);
        Slots({76, 77, 79, 78, 80, 82, 83, 84, 85});
        ar_.Fields(shape_.Filled, shape_.RotateGradient);
    }

    void Line()
    {
        ar_.Fields(shape_.LineColor);
        Slots({88});
        ar_.Fields(shape_.LineType);
        Slots({91, 92, 93});
        ar_.Fields(shape_.LineWidth, shape_.LineStyle, shape_.LineDash, shape_.StartArrow, shape_.EndArrow);
        ar_.Fields(shape_.StartArrowWidth, shape_.StartArrowLength, shape_.EndArrowWidth, shape_.EndArrowLength);
        ar_.Fields(shape_.HasLine);
    }

    void Shadow()
    {
        ar_.Fields(shape_.ShadowType, shape_.ShadowColor);
        Slots({105, 106});
        ar_.Fields(shape_.ShadowOffsetX, shape_.ShadowOffsetY);
        Slots({109, 110, 111, 113, 114, 112, 115, 116, 117, 118, 119});
        ar_.Fields(shape_.HasShadow, shape_.ShadowLensType, shape_.ShadowLensPercent, shape_.ShadowLensExtra);
        ar_.Fields(shape_.ShadowLensColor, shape_.ShadowLensBackColor, shape_.ShadowHasLens);
    }

    void SpareBlock()
    {
        TSpareBlock& block = spare_.SpareBlock;
        Arrays(block.Numbers1, block.Bytes1, block.Numbers2);
        ar_.Fields(block.Byte2);
        Arrays(block.Numbers3, block.Bytes3);
        Slots({121, 122, 123, 124, 125, 126});
        ByteSlots({127, 128, 129, 130, 131});
    }

    void Lens()
    {
        ar_.Fields(shape_.LensType, shape_.LensPercent, shape_.LensExtra, shape_.LensColor, shape_.LensBackColor);
        ByteSlots({146, 147});
        Slots({148, 149});
        ar_.Fields(shape_.HasLens);
    }

    void NestedRecords()
    {
        ar_.Fields(spare_.SparePoints1);
        spare_.Slot42.Serialize(ar_);
        ar_.Fields(shape_.Vertices, spare_.SparePoints2, spare_.SpareLongs);
        spare_.Slot90.Serialize(ar_);
        shape_.FillPicture.Serialize(ar_);
    }

    // The comma fold goes from left to right, so the argument order is the file order. The byte
    // count is sizeof the object, which fits only fixed arrays that hold their elements inline;
    // for a vector it would not be the size of the elements.
    void Arrays(auto&... arrays) { (ar_.Raw(arrays.data(), sizeof arrays), ...); }

    void Slots(std::initializer_list<int> codes)
    {
        for (const int code : codes)
            ar_.Fields(spare_.Slots[code]);
    }

    // Such a slot holds any number, but only its low byte is stored.
    void ByteSlots(std::initializer_list<int> codes)
    {
        for (const int code : codes) {
            // On saving, the narrowed value goes out; on loading, the archive replaces it and the
            // slot receives 0 to 255. So 300 is stored and comes back as 44, and -1 comes back as
            // 255.
            auto low = static_cast<BYTE>(spare_.Slots[code]);
            ar_.Fields(low);
            spare_.Slots[code] = low;
        }
    }

    Archive& ar_;
    TShapeAttributes& shape_;
    TSpareAttributes& spare_;
};

} // namespace

void SerializeAttributes(Archive& ar, TShapeAttributes& shape, int version)
{
    // A copy, because ByteSlots narrows the slots while saving too; done in place, merely saving a
    // shape would cut its slots down to their low bytes.
    TSpareAttributes spare = SpareOrDefaults(shape.Spare);
    AttributeFields(ar, shape, spare).Serialize(version);
    // If an exception ends the loading early, this is not reached: the shape keeps its old spare
    // values, though members of its own may already be overwritten.
    if (ar.IsLoading())
        shape.Spare = ShareSpare(std::move(spare));
}

} // namespace ovk
