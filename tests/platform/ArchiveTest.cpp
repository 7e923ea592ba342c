#include "platform/Archive.h"

#include <gmock/gmock.h>

#include <numeric>

namespace ovk::test {
namespace {

// Keeps what it is given, and notes the size of each piece.
class Recorder : public ByteSink {
public:
    void Put(ByteView bytes) override
    {
        Bytes.insert(Bytes.end(), bytes.begin(), bytes.end());
        Pieces.push_back(bytes.size());
    }

    ovk::Bytes Bytes;
    std::vector<std::size_t> Pieces;
};

// Hands out its bytes in pieces no larger than asked for.
class Player : public ByteSource {
public:
    explicit Player(ByteView bytes) : bytes_(bytes) {}

    std::uint64_t Left() const override { return bytes_.size(); }
    void Take(std::span<std::uint8_t> into) override
    {
        ASSERT_LE(into.size(), bytes_.size());
        std::ranges::copy(bytes_.first(into.size()), into.begin());
        bytes_ = bytes_.subspan(into.size());
        ++Takes;
    }

    int Takes = 0;

private:
    ByteView bytes_;
};

// A text, a long run of numbers, a picture's worth of bytes at once, and a text after it.
struct Record {
    std::string Title;
    std::vector<int> Numbers;
    ovk::Bytes Picture;
    std::string Caption;

    void Serialize(Archive& ar)
    {
        ar.Fields(Title, Numbers);
        auto size = static_cast<std::uint32_t>(Picture.size());
        ar.Fields(size);
        if (ar.IsStoring()) {
            ar.Write(Picture);
        } else {
            const ByteView bits = ar.Read(size);
            Picture.assign(bits.begin(), bits.end());
        }
        ar.Fields(Caption);
    }
};

Record MakeRecord()
{
    Record record{"title", std::vector<int>(3000), Bytes(3 * Archive::kBufferSize + 5), "caption"};
    std::iota(record.Numbers.begin(), record.Numbers.end(), 1);
    std::iota(record.Picture.begin(), record.Picture.end(), std::uint8_t{7});
    return record;
}

Bytes InMemory(Record record)
{
    Archive ar;
    record.Serialize(ar);
    return ar.Stored();
}

TEST(Archive, AStreamCarriesTheBytesOfMemoryABufferAtATime)
{
    Recorder sink;
    Record record = MakeRecord();
    Archive storing(sink);
    record.Serialize(storing);
    EXPECT_FALSE(sink.Pieces.empty());
    storing.Flush();

    EXPECT_EQ(sink.Bytes, InMemory(MakeRecord()));
    // Only what is larger than the buffer goes in one piece, as it lies.
    const std::size_t numbers = record.Numbers.size() * sizeof(int);
    EXPECT_THAT(sink.Pieces, testing::IsSupersetOf({numbers, record.Picture.size()}));
    for (const std::size_t piece : sink.Pieces)
        EXPECT_TRUE(piece <= Archive::kBufferSize || piece == numbers || piece == record.Picture.size()) << piece;

    Player source(sink.Bytes);
    Archive loading(source);
    Record loaded;
    loaded.Serialize(loading);
    EXPECT_EQ(loaded.Title, record.Title);
    EXPECT_EQ(loaded.Numbers, record.Numbers);
    EXPECT_EQ(loaded.Picture, record.Picture);
    EXPECT_EQ(loaded.Caption, record.Caption);
    EXPECT_EQ(loading.Remaining(), 0U);
    EXPECT_GT(source.Takes, 2);
}

TEST(Archive, AStreamRefusesWhatItsRestCannotHold)
{
    const Bytes stored = InMemory(MakeRecord());
    for (const std::size_t cut : {std::size_t{3}, std::size_t{5000}, stored.size() - 8, stored.size() - 1}) {
        Player source(ByteView(stored).first(cut));
        Archive loading(source);
        Record loaded;
        EXPECT_THROW(loaded.Serialize(loading), ArchiveError) << cut;
    }

    // A count that claims more than the stream has left allocates nothing.
    std::int32_t count = 1 << 30;
    Player source(AsBytes(std::string_view(reinterpret_cast<const char*>(&count), sizeof count)));
    Archive loading(source);
    std::vector<int> numbers;
    EXPECT_THROW(loading & numbers, ArchiveError);
}

} // namespace
} // namespace ovk::test
