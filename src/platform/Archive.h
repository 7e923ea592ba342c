#pragma once

#include "platform/Bytes.h"
#include "platform/Geometry.h"

#include <exception>
#include <string>
#include <type_traits>

namespace ovk {

class ArchiveError : public std::exception {
public:
    // Hosts receive these numbers as error codes.
    enum class Cause { EndOfFile = 3, BadFormat = 5 };

    explicit ArchiveError(Cause cause) : cause_(cause) {}

    Cause GetCause() const { return cause_; }
    // The text that hosts are shown.
    const char* what() const noexcept override;

private:
    Cause cause_;
};

// Where a storing archive sends its bytes, a buffer at a time.
class ByteSink {
public:
    virtual void Put(ByteView bytes) = 0;

protected:
    ~ByteSink() = default;
};

// Where a loading archive takes its bytes from, a buffer at a time.
class ByteSource {
public:
    // How many bytes are still to come.
    virtual std::uint64_t Left() const = 0;
    // Fills `into` with the next bytes, of which there are enough.
    virtual void Take(std::span<std::uint8_t> into) = 0;

protected:
    ~ByteSource() = default;
};

// Values that are stored as they lie in memory, which on Windows is little-endian.
template <class T>
concept RawValue = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T> ||
                   std::is_same_v<T, Point> || std::is_same_v<T, Rect>;

// The byte stream of files, blobs and the clipboard. One list of fields, `ar & A & B`, serves both directions.
// What is loaded comes from outside, so nothing is allocated for a count that the remaining bytes cannot hold.
// Over a sink or a source, the archive holds a buffer of the stream at a time, so that a file never has to fit in
// memory beside the drawing.
class Archive {
public:
    static constexpr std::size_t kBufferSize = 4096;

    // Stores into a buffer of its own.
    Archive() = default;
    // Loads from the bytes, which must outlive the archive.
    explicit Archive(ByteView source) : loading_(true), source_(source) {}
    // Stores through the sink; Flush sends the last bytes.
    explicit Archive(ByteSink& sink) : sink_(&sink) {}
    // Loads from the source, which must outlive the archive.
    explicit Archive(ByteSource& source) : loading_(true), stream_(&source) {}

    bool IsLoading() const { return loading_; }
    bool IsStoring() const { return !loading_; }
    // All that was stored, unless a sink took it.
    const Bytes& Stored() const { return stored_; }
    std::uint64_t Remaining() const { return source_.size() + (stream_ ? stream_->Left() : 0); }
    void Flush();

    template <RawValue T>
    Archive& operator&(T& value)
    {
        Raw(&value, sizeof value);
        return *this;
    }
    // One byte.
    Archive& operator&(bool& flag);
    // A length of 1, 3 or 7 bytes, then the characters.
    Archive& operator&(std::string& text);

    // A 32-bit count, then the elements. Loading appends.
    template <RawValue T>
    Archive& operator&(std::vector<T>& list)
    {
        const std::size_t count = Count(list.size(), sizeof(T));
        if (loading_)
            list.resize(list.size() + count);
        Raw(list.data() + (list.size() - count), count * sizeof(T));
        return *this;
    }

    // `ar & A & B` in a form that the formatter does not take for a declaration.
    void Fields(auto&... fields) { (*this & ... & fields); }

    // A flag that takes 32 bits.
    void WideFlag(bool& flag);
    void Raw(void* data, std::size_t size);

    // Stores `count`, or loads a count of elements that take at least `elementSize` bytes each; a negative one
    // gives 0. Returns the count in both directions.
    std::size_t Count(std::size_t count, std::size_t elementSize);

    // For fields that are not symmetric. What Read returns points into the source, and over a stream it lasts
    // only until the next read.
    void Write(ByteView bytes);
    ByteView Read(std::size_t size);

    // Refuses loaded data that breaks a rule of its format.
    static void Require(bool wellFormed);

private:
    std::size_t StringLength(std::size_t length);
    void Refill(std::size_t size);

    bool loading_ = false;
    ByteView source_;
    Bytes stored_;
    ByteSink* sink_ = nullptr;
    ByteSource* stream_ = nullptr;
    // What has been taken from the stream; source_ is its unread end.
    Bytes buffer_;
};

} // namespace ovk
