#include "platform/Archive.h"

#include <algorithm>
#include <cstring>

namespace ovk {

const char* ArchiveError::what() const noexcept
{
    return cause_ == Cause::BadFormat ? "Invalid file format." : "Unspecified error.";
}

Archive& Archive::operator&(bool& flag)
{
    std::uint8_t value = flag;
    Raw(&value, sizeof value);
    flag = value != 0;
    return *this;
}

Archive& Archive::operator&(std::string& text)
{
    const std::size_t length = StringLength(text.size());
    if (loading_)
        text = AsText(Read(length));
    else
        Write(AsBytes(text));
    return *this;
}

void Archive::WideFlag(bool& flag)
{
    std::int32_t value = flag;
    Raw(&value, sizeof value);
    flag = value != 0;
}

void Archive::Raw(void* data, std::size_t size)
{
    if (size == 0)
        return;
    if (loading_)
        std::memcpy(data, Read(size).data(), size);
    else
        Write({static_cast<const std::uint8_t*>(data), size});
}

std::size_t Archive::Count(std::size_t count, std::size_t elementSize)
{
    auto value = static_cast<std::int32_t>(count);
    Raw(&value, sizeof value);
    count = std::max(value, 0);
    Require(!loading_ || count <= Remaining() / elementSize);
    return count;
}

void Archive::Flush()
{
    if (sink_ && !stored_.empty()) {
        sink_->Put(stored_);
        stored_.clear();
    }
}

void Archive::Write(ByteView bytes)
{
    if (sink_ && stored_.size() + bytes.size() > kBufferSize) {
        Flush();
        // A picture goes to the sink as it lies, and is not copied on the way.
        if (bytes.size() >= kBufferSize) {
            sink_->Put(bytes);
            return;
        }
    }
    stored_.insert(stored_.end(), bytes.begin(), bytes.end());
}

// Keeps the unread bytes and takes at least enough for `size` after them, or a buffer's worth.
void Archive::Refill(std::size_t size)
{
    const std::size_t kept = source_.size();
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(std::max(size, kBufferSize) - kept, stream_->Left()));
    // A large read needs a buffer of its size; it is given back once smaller reads follow.
    if (buffer_.size() > kBufferSize && kept + wanted <= kBufferSize) {
        Bytes smaller(kBufferSize);
        std::ranges::copy(source_, smaller.begin());
        buffer_.swap(smaller);
    } else {
        if (kept != 0)
            std::memmove(buffer_.data(), source_.data(), kept);
        if (buffer_.size() < kept + wanted)
            buffer_.resize(kept + wanted);
    }
    stream_->Take({buffer_.data() + kept, wanted});
    source_ = {buffer_.data(), kept + wanted};
}

ByteView Archive::Read(std::size_t size)
{
    if (size > Remaining())
        throw ArchiveError(ArchiveError::Cause::EndOfFile);
    if (size > source_.size())
        Refill(size);
    const ByteView bytes = source_.first(size);
    source_ = source_.subspan(size);
    return bytes;
}

void Archive::Require(bool wellFormed)
{
    if (!wellFormed)
        throw ArchiveError(ArchiveError::Cause::BadFormat);
}

// All bits set in one width says that the length follows in the next. The 16-bit value 0xFFFE is never written.
std::size_t Archive::StringLength(std::size_t length)
{
    auto narrow = static_cast<std::uint8_t>(std::min<std::size_t>(length, UINT8_MAX));
    Raw(&narrow, sizeof narrow);
    if (narrow < UINT8_MAX)
        return narrow;

    auto medium = static_cast<std::uint16_t>(length < UINT16_MAX - 1 ? length : UINT16_MAX);
    Raw(&medium, sizeof medium);
    if (medium < UINT16_MAX)
        return medium;

    auto wide = static_cast<std::uint32_t>(length);
    Raw(&wide, sizeof wide);
    return wide;
}

} // namespace ovk
