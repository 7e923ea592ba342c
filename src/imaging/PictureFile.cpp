/*
 * Loads picture files through OLE and turns picture objects into values of this program.
 * LoadPictureFile filters by name, by leading bytes and by the sizes that some headers claim
 * before OleLoadPicture sees the data. PictureValueFromObject then reads the handle and type of
 * the resulting object, or of one passed in, to build a bitmap or metafile value.
 */
#include "imaging/PictureFile.h"

#include "platform/File.h"
#include "platform/GlobalMemory.h"

#include <tuple>

namespace ovk {
namespace {

constexpr std::string_view kRefusedExtension = ".gif";
constexpr DWORD kPlaceableMetafileKey = 0x9AC6CDD7;

bool IsAcceptedName(const std::string& path)
{
    // The length test comes first because the subtraction would wrap for a shorter path. It also
    // refuses names of four characters or fewer. The comparison ignores case, so "a.GIF" is
    // refused too.
    return path.size() > kRefusedExtension.size() &&
           _stricmp(&path[path.size() - kRefusedExtension.size()], kRefusedExtension.data()) != 0;
}

// The loader takes a file that begins with none of these for a stream of its own, whose first eight bytes are a tag
// and the length of the picture behind them, and then reads whatever that picture claims to be.
bool HasPictureSignature(ByteView file)
{
    constexpr DWORD kIconDirectory = 0x10000;
    constexpr DWORD kCursorDirectory = 0x20000;
    constexpr std::string_view kJpegStart = "\xFF\xD8";
    constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n";
    const std::string_view text = AsText(file);
    const std::optional<DWORD> first = ValueAt<DWORD>(file, 0);
    // A file shorter than four bytes leaves `first` empty, which equals none of the numbers. The
    // record type of an enhanced metafile is just 1, too common a start to count without the
    // signature further in.
    return text.starts_with("BM") || text.starts_with(kJpegStart) || text.starts_with(kPngStart) ||
           text.starts_with("GIF8") || first == kPlaceableMetafileKey || first == kIconDirectory ||
           first == kCursorDirectory ||
           (first == EMR_HEADER && ValueAt<DWORD>(file, offsetof(ENHMETAHEADER, dSignature)) == ENHMETA_SIGNATURE);
}

// The loader allocates and reads what a header claims.
bool ClaimsMoreThanItHolds(ByteView file)
{
    if (AsText(file).starts_with("BM"))
        return TDib::FromBmpFile(file).IsEmpty();
    return ValueAt<DWORD>(file, 0) == kPlaceableMetafileKey && ReadPlaceableMetafile(file).empty();
}

ComPtr<IPicture> LoadPictureFile(const std::string& path)
{
    if (!IsAcceptedName(path))
        return nullptr;
    const Bytes file = ReadFileOrNothing(path);
    if (!HasPictureSignature(file) || ClaimsMoreThanItHolds(file))
        return nullptr;

    ComPtr<IStream> stream;
    GlobalMemory block = CopyToGlobalMemory(file);
    if (FAILED(CreateStreamOnHGlobal(block, TRUE, stream.Put())))
        return nullptr;
    // TRUE above makes the stream free the block on its last release, so ownership is given up
    // here, once the stream exists. Detaching earlier would leak the block on failure; not
    // detaching would leave it two owners.
    std::ignore = block.Detach(); // the stream's now

    ComPtr<IPicture> picture;
    if (FAILED(OleLoadPicture(stream.Get(), static_cast<LONG>(file.size()), FALSE, IID_IPicture, picture.PutVoid())))
        return nullptr;
    return picture;
}

} // namespace

ComPtr<IPictureDisp> LoadPictureDisp(const std::string& path)
{
    return Query<IPictureDisp>(LoadPictureFile(path));
}

ComPtr<IPictureDisp> LoadPictureDisp(const ExactText& path)
{
    return path.Text ? LoadPictureDisp(*path.Text) : nullptr;
}

TPictureValue PictureValueFromObject(IUnknown* object)
{
    const ComPtr<IPicture> picture = Query<IPicture>(object);
    OLE_HANDLE number = 0;
    SHORT type = PICTYPE_NONE;
    if (!picture || FAILED(picture->get_Handle(&number)) || FAILED(picture->get_Type(&type)))
        return {};

    // OLE_HANDLE has 32 bits, and a handle is widened with its sign on 64-bit Windows: 0x80000001
    // becomes 0xFFFFFFFF80000001.
    const HANDLE handle = LongToHandle(static_cast<LONG>(number));
    switch (type) {
    case PICTYPE_BITMAP: {
        TDib dib;
        dib.SetBitmap(static_cast<HBITMAP>(handle));
        return TPictureValue(dib);
    }
    case PICTYPE_METAFILE:
        return TPictureValue(TMetafileData(static_cast<HMETAFILE>(handle)));
    case PICTYPE_ENHMETAFILE:
        return TPictureValue(TMetafileData(static_cast<HENHMETAFILE>(handle)));
    default:
        return {};
    }
}

bool LoadPictureValue(const std::string& path, TDib& dib)
{
    // The loaded picture is a temporary that lives until this statement ends, so its handle stays
    // valid during the conversion.
    const TPictureValue value = PictureValueFromObject(LoadPictureFile(path).Get());
    if (!value.GetDib())
        return false;
    dib = *value.GetDib();
    return true;
}

} // namespace ovk
