/*
 * Converts a BMP file to PNG with libpng, reporting progress and failures through a
 * ConverterStatus. Convert loads and parses the whole source before it opens the target, so a
 * refused file leaves an existing PNG untouched. Reading problems arrive as exceptions and are
 * reported as skipped. Errors in libpng go to OnError, which jumps back into WritePng and makes it
 * return false.
 */
#include "imaging/BmpToPngConverter.h"

#include "imaging/BmpImage.h"
#include "imaging/ConverterStatus.h"
#include "platform/UniqueHandle.h"

#include <cstdio>
#include <png.h>

namespace ovk {
namespace {

using Stream = UniqueHandle<std::FILE*, std::fclose>;

constexpr int kBestMemoryLevel = 9;

Bytes ReadToEnd(std::FILE* stream)
{
    constexpr std::size_t kChunk = 65536;
    Bytes bytes;
    // The end shows only once a read falls short. A file of exactly 65536 bytes takes a second
    // pass that reads nothing and shrinks the buffer back.
    while (!std::feof(stream)) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kChunk);
        bytes.resize(had + std::fread(&bytes[had], 1, kChunk, stream));
        if (std::ferror(stream))
            throw BmpRefusal("Read operation failed");
    }
    return bytes;
}

class PngWriter {
public:
    // Members are initialised in the order of their declaration: path_ and status_ must come
    // before png_, whose callbacks use them, and png_ before info_.
    PngWriter(std::string path, ConverterStatus& status)
        : path_(std::move(path)), status_(status),
          png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning)),
          info_(png_create_info_struct(png_))
    {
    }
    // libpng holds a pointer to this object, and the destructor frees both structures, so a copy
    // would free them twice.
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }

    bool WritePng(std::FILE* stream, const TBmpImage& image, int compressionLevel, bool interlace)
    {
        status_.Show("Writing ", path_);
        status_.StartBar(image.Width, image.Height, interlace);
        // Built before setjmp, so that an error's jump does not skip its destructor.
        std::vector<png_color> palette;
        for (const RGBTRIPLE& color : image.Colors)
            palette.push_back({color.rgbtRed, color.rgbtGreen, color.rgbtBlue});
        // Covers both structures, since without png_ there is no info_ either.
        if (!info_)
            return false;

        // An error jumps back to here, so nothing below may need a destructor.
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_init_io(png_, stream);
        png_set_compression_level(png_, compressionLevel);
        png_set_write_status_fn(png_, OnRow);
        WriteImage(image, palette, interlace);
        // Data may still sit in the stream's buffer, so a full disk may show only here.
        return std::fflush(stream) == 0;
    }

private:
    // libpng may jump out of any call in here, so locals must not need destructors; the palette is
    // passed as a span for that reason.
    void WriteImage(const TBmpImage& image, std::span<const png_color> palette, bool interlace)
    {
        const bool isTrueColor = image.BitCount > 8;
        // ReadBmp lets only 24 bits through above 8, which makes 8 per channel. Palette images
        // keep their depth, so their rows are passed on unchanged.
        png_set_IHDR(png_, info_, image.Width, image.Height, isTrueColor ? 8 : image.BitCount,
                     isTrueColor ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE,
                     interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (isTrueColor)
            png_set_compression_mem_level(png_, kBestMemoryLevel);
        else
            png_set_PLTE(png_, info_, palette.data(), static_cast<int>(palette.size()));
        png_write_info(png_, info_);

        // BMP stores blue first, PNG red first.
        if (isTrueColor)
            png_set_bgr(png_);
        // Interlacing takes seven passes, otherwise one, and libpng expects all rows again in
        // each.
        for (int pass = png_set_interlace_handling(png_); pass > 0; --pass) {
            for (const std::uint8_t* row : image.Rows)
                png_write_row(png_, row);
        }
        png_write_end(png_, info_);
    }

    static PngWriter& Of(png_structp png) { return *static_cast<PngWriter*>(png_get_error_ptr(png)); }

    void Report(const char* kind, const char* message)
    {
        status_.Error(std::string(kind) + "(libpng): " + message + " - " + path_);
    }

    static void OnError(png_structp png, const char* message)
    {
        Of(png).Report("ERROR", message);
        // libpng requires that an error handler does not return. The strings made in Report are
        // already destroyed by the time of the jump.
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp png, const char* message) { Of(png).Report("WARNING", message); }
    static void OnRow(png_structp png, png_uint_32 row, int pass) { Of(png).status_.RowWritten(row, pass); }

    std::string path_;
    ConverterStatus& status_;
    png_structp png_;
    png_infop info_;
};

} // namespace

bool TBmpToPngConverter::Convert(const std::string& bmpPath, const std::string& pngPath, int compressionLevel,
                                 bool interlace)
{
    const Stream source(std::fopen(bmpPath.c_str(), "rb"));
    if (!source)
        return false;

    ConverterStatus status;
    const auto skip = [&](const std::string& reason) {
        status.Error("SKIPPED: " + reason + " - " + ConverterStatus::BaseName(bmpPath));
        return false;
    };
    // Declared outside the try block because the image's rows point into these bytes until the PNG
    // is written.
    Bytes file;
    TBmpImage image;
    status.Show("Reading ", bmpPath);
    try {
        file = ReadToEnd(source);
        image = ReadBmp(file);
    } catch (const BmpRefusal& refusal) {
        return skip(refusal.what());
    } catch (const std::bad_alloc&) {
        return skip("Out of memory");
    }
    status.Show("Read OK ", bmpPath);

    const Stream target(std::fopen(pngPath.c_str(), "wb"));
    if (!target || !PngWriter(pngPath, status).WritePng(target, image, compressionLevel, interlace))
        return false;
    status.Show("OK      ", pngPath);
    status.EndLine();
    return true;
}

} // namespace ovk
