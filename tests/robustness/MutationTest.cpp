/*
 * Feeds damaged files, memory blocks, clipboard data and stored settings to the readers and checks
 * what each makes of them. A check either sees the input refused, and then expects the former
 * state untouched, or sees it taken, and then uses the result. One fixture works on a document in
 * a window, the other on a control in a container. Both pass their checks to RunMutations, which
 * supplies the random generator and the limits and counts the inputs that were taken.
 */
#include "Mutation.h"
#include "AllocationLimit.h"
#include "SoundInputs.h"

#include "document/io/FileFormat.h"
#include "imaging/BmpToPngConverter.h"
#include "imaging/PictureFile.h"
#include "platform/File.h"
#include "platform/GlobalMemory.h"
#include "support/Container.h"
#include "support/ModalDialogs.h"
#include "support/PropertyBag.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

namespace ovk::test {
namespace {

// The suite's run: a few cases of each kind, always the same ones.
constexpr int kShortRun = 30;
constexpr unsigned kSeed = 1;

constexpr FileType kExports[] = {FileType::Emf, FileType::Bmp, FileType::Png};
// An exported image covers the shapes at their actual size, however far apart an input has put them, and is held
// twice while it is written.
constexpr std::size_t kExportMemory = std::size_t{1} << 30;

// Holds one document for all cases of a test. Cases that read a whole drawing go back to Sound
// first, and those that paste undo the paste, so each starts from a known drawing.
class Mutation : public testing::Test, public DocumentInWindow {
protected:
    Mutation()
    {
        Doc.LoadEnvironmentFromFile = true;
        DrawEveryKindOfShape(*this);
        // Saved once, after every kind of shape is drawn, so that mutations can hit the stored
        // form of each.
        Sound = SavedDrawing(Doc);
    }

    // Each case starts without the error of the one before, so that a refusal has to say why of its own.
    void Run(const std::string& kind, const std::function<bool(Random&)>& check)
    {
        RunMutations(kind, MutationSettings(kShortRun, kSeed), [&](Random& random) {
            Doc.Error = {};
            return check(random);
        });
    }

    Bytes Saved() { return WriteDocumentFile(Doc); }

    // So that a case that fails can be run again alone.
    void StartFromSound() { EXPECT_TRUE(Doc.ReadFromBlob(CopyToGlobalMemory(Sound))) << Doc.Error.Message; }

    // Whatever an input was taken as is painted, exported and saved, and what is saved reads back the same.
    void ExpectUsable(Random& random)
    {
        // Painting and exporting come first, while the document still holds what was read from the
        // damaged input and not its saved copy.
        Doc.Repaint(nullptr, {});
        Export(random);
        // A failed ASSERT leaves only this method. The caller goes on, and RunMutations stops
        // after the case because of the failure.
        ASSERT_TRUE(Doc.SaveAs("saved.ovd", FileType::Ovd)) << Doc.Error.Message;
        // Taken before the load below replaces the drawing, as the comparison needs the state from
        // before the round trip.
        const Bytes saved = ComparableSaving(Doc);
        ASSERT_TRUE(Doc.LoadDocument("saved.ovd")) << Doc.Error.Message;
        EXPECT_TRUE(SameBytes(ComparableSaving(Doc), saved)) << "saving and reading changed the drawing";
    }

    // The PNG converter reports its progress on the error stream, which would drown the log.
    void Export(Random& random)
    {
        // Takes the place of the 256 MB limit of the case until this method returns. A request
        // refused here still fails the case, because the note of refusals is shared between nested
        // limits.
        const AllocationLimit exporting(kExportMemory);
        testing::internal::CaptureStderr();
        // The result is ignored, since an export may fail for a strange drawing. What counts is
        // that it returns within the limits.
        Doc.SaveAs("export", kExports[random() % std::size(kExports)]);
        testing::internal::GetCapturedStderr();
    }

    // A read that is refused says why and leaves the drawing as it was.
    void ExpectUnchanged(const Bytes& before)
    {
        EXPECT_FALSE(Doc.Error.Message.empty());
        EXPECT_TRUE(SameBytes(Saved(), before)) << "a refused read changed the drawing";
    }

    // As another program would leave it.
    void Offer(UINT format, ByteView bytes) const
    {
        ASSERT_TRUE(OpenClipboard(Doc.Canvas));
        // Removes what an earlier copy left in other formats, so that the paste cannot pick sound
        // data in place of the mutated block.
        EmptyClipboard();
        // The system owns the memory once SetClipboardData has taken it, so the wrapper has to let
        // go of it.
        SetClipboardData(format, CopyToGlobalMemory(bytes).Detach());
        CloseClipboard();
    }

    Bytes Copied(UINT format)
    {
        // Copies the whole drawing through the document's own command, so the sound block is one
        // that pasting is meant to understand.
        Doc.WindowOp(Op::SelectAll);
        EXPECT_TRUE(Doc.CopyToClipboard());
        Doc.Selection.Clear();
        EXPECT_TRUE(OpenClipboard(Doc.Canvas));
        const LockedMemory block(GetClipboardData(format));
        const ByteView view = block.View();
        // The block belongs to the clipboard, so its bytes are copied out before the clipboard is
        // closed.
        Bytes bytes(view.begin(), view.end());
        CloseClipboard();
        return bytes;
    }

    // Pasting the block adds shapes as one step, which undoing takes away again.
    bool Paste(UINT format, const Bytes& block, Random& random)
    {
        const Bytes before = Saved();
        Offer(format, block);
        if (!Doc.PasteFromClipboard()) {
            ExpectUnchanged(before);
            return false;
        }
        Doc.Repaint(nullptr, {});
        // Has to come before the undo, while the pasted shapes are still in the drawing.
        Export(random);
        // A single undo must be enough. If the paste made two steps, the comparison would find the
        // rest of it.
        Doc.Undo();
        EXPECT_TRUE(SameBytes(Saved(), before)) << "undoing the paste left something behind";
        return true;
    }

    // Reads the input one way, and checks what follows.
    bool Read(bool taken, const Bytes& before, Random& random)
    {
        // The caller has already done the reading, as the call to the reader is an argument. So
        // `before` must be saved in a statement of its own ahead of it.
        if (taken)
            ExpectUsable(random);
        else
            ExpectUnchanged(before);
        return taken;
    }

    Bytes Sound;
};

TEST_F(Mutation, Drawings)
{
    Run("drawings", [&](Random& random) {
        StartFromSound();
        const Bytes before = Saved();
        WriteFileBytes("mutated.ovd", Mutate(Sound, random));
        return Read(Doc.LoadDocument("mutated.ovd"), before, random);
    });
}

TEST_F(Mutation, Blobs)
{
    const GlobalMemory blob(Doc.WriteToBlob());
    const LockedMemory locked(blob);
    // The bytes are copied once, and each case mutates that copy and hands the reader a new block
    // of memory.
    const Bytes sound(locked.View().begin(), locked.View().end());
    Run("blobs", [&](Random& random) {
        StartFromSound();
        const Bytes before = Saved();
        const GlobalMemory mutated = CopyToGlobalMemory(Mutate(sound, random));
        return Read(Doc.ReadFromBlob(mutated), before, random);
    });
}

TEST_F(Mutation, ClipboardShapes)
{
    // This is the format for shapes, which CopyToClipboard offers next to the bitmap that the next
    // test uses.
    const UINT format = RegisterClipboardFormatA("OrvekDraw Data");
    const Bytes sound = Copied(format);
    Run("clipboard shapes", [&](Random& random) { return Paste(format, Mutate(sound, random), random); });
}

TEST_F(Mutation, ClipboardBitmaps)
{
    const Bytes sound = Copied(CF_DIB);
    // Needs no StartFromSound, as Paste checks that undoing brings the drawing back.
    Run("clipboard bitmaps", [&](Random& random) { return Paste(CF_DIB, Mutate(sound, random), random); });
}

TEST_F(Mutation, Pictures)
{
    const Bytes sound = SmallBmpFile();
    // The key is used in every case, although ExpectUsable reads the drawing back from a file each
    // time. The test therefore relies on shapes keeping their keys when saved.
    const int key = AddShape({100, 100, 2000, 1500});
    Run("pictures", [&](Random& random) {
        WriteFileBytes("picture.bmp", Mutate(sound, random));
        TDib picture;
        if (!LoadPictureValue("picture.bmp", picture)) {
            // A refused picture must leave the output empty and not half filled.
            EXPECT_TRUE(picture.IsEmpty());
            return false;
        }
        Doc.SetShapeProp({key}, Prop::FillType, ovkPicture);
        Doc.SetShapeProp({key}, Prop::FillPicture, TPictureValue(picture));
        ExpectUsable(random);
        return true;
    });
}

TEST_F(Mutation, Textures)
{
    const Bytes sound = SmallBmpFile();
    const int key = AddShape({100, 100, 2000, 1500});
    // The list stays the same and names one file. Only the content of that file changes from case
    // to case.
    WriteFileBytes("list.txt", AsBytes("picture.bmp"));
    Run("textures", [&](Random& random) {
        WriteFileBytes("picture.bmp", Mutate(sound, random));
        const auto report = Doc.ReadTexturesFromFile("list.txt");
        // A picture that cannot be read is no failure of the list: the report must still come,
        // with an OkCount of 0.
        EXPECT_TRUE(report) << Doc.Error.Message;
        // With one name in the list, the names kept are either one or none, in step with OkCount.
        EXPECT_EQ(Doc.TextureNames.size(), report ? static_cast<std::size_t>(report->OkCount) : 1);
        if (Doc.TextureNames.empty())
            return false;
        // As a host sets a texture of its own, which is tiled.
        TDib texture;
        // The list has just accepted this file, so reading it directly must succeed too.
        EXPECT_TRUE(LoadPictureValue("picture.bmp", texture));
        Doc.SetShapeProp({key}, Prop::FillType, ovkTexture);
        Doc.SetShapeProp({key}, Prop::Texture, kNone);
        Doc.SetShapeProp({key}, Prop::FillPicture, TPictureValue(texture));
        ExpectUsable(random);
        return true;
    });
}

TEST_F(Mutation, TextureLists)
{
    SmallBmpFile();
    // The names after kTextureFile mix both kinds of line end, put a form feed before one name and
    // repeat small.bmp. The file absent.bmp does exist but holds no picture, so a list can be read
    // while one of its entries fails.
    const std::string sound = std::string(kTextureFile) + "\r\nsmall.bmp\nabsent.bmp\r\n\fsmall.bmp\n";
    WriteFileBytes("absent.bmp", AsBytes("not a picture"));
    Run("texture lists", [&](Random& random) {
        const std::vector<std::string> before = Doc.TextureNames;
        WriteFileBytes("list.txt", Mutate(AsBytes(sound), random));
        const auto report = Doc.ReadTexturesFromFile("list.txt");
        if (!report) {
            // A refused list must not replace the names that were read before it.
            EXPECT_EQ(Doc.TextureNames, before);
            return false;
        }
        EXPECT_EQ(Doc.TextureNames.size(), static_cast<std::size_t>(report->OkCount));
        // Entries that fail count in Count but not in OkCount, so the two may differ but never the
        // other way round.
        EXPECT_LE(report->OkCount, report->Count);
        Doc.Repaint(nullptr, {});
        return true;
    });
}

TEST_F(Mutation, PngConverter)
{
    const Bytes sound = SmallBmpFile();
    Run("the PNG converter", [&](Random& random) {
        WriteFileBytes("picture.bmp", Mutate(sound, random));
        // Removes the result of the case before, so that the check of the signature cannot pass on
        // an old file.
        DeleteFileA("picture.png");
        testing::internal::CaptureStderr();
        // The options vary with the seed as well: the third argument is 0 to 9 and the last is 0
        // or 1.
        const bool converted =
            TBmpToPngConverter::Convert(".\\picture.bmp", "picture.png", random() % 10, random() % 2);
        const std::string output = testing::internal::GetCapturedStderr();
        if (converted) {
            const Bytes png = ReadFileOrNothing("picture.png");
            EXPECT_TRUE(AsText(png).starts_with("\x89PNG\r\n\x1A\n")) << output;
        } else {
            // Either the converter refused the file, or the library it writes with did.
            EXPECT_TRUE(output.find("SKIPPED: ") != std::string::npos || output.find("ERROR(") != std::string::npos)
                << output;
        }
        return converted;
    });
}

TEST_F(Mutation, LabelFiles)
{
    const std::string sound = LabelFileWithTranslations(Doc);
    Select({AddShape({100, 100, 2000, 1500})});
    const std::function<void()> dialogs[] = {
        [&] { Doc.LineDialog(); },     [&] { Doc.ArrowsDialog(); },  [&] { Doc.LensDialog(); },
        [&] { Doc.ShadowDialog(); },   [&] { Doc.PatternDialog(); }, [&] { Doc.TextureDialog(); },
        [&] { Doc.GradientDialog(); },
    };
    Run("label files", [&](Random& random) {
        WriteFileBytes("labels.txt", Mutate(AsBytes(sound), random));
        // No content of a label file is refused, so this expects success for every mutation, and
        // the summary counts every case as taken.
        EXPECT_TRUE(Doc.ReadDialogBoxLabels("labels.txt", false)) << Doc.Error.Message;
        // Has to exist before the dialog opens, because the call that opens it does not return
        // until the dialog is closed.
        const DialogUser user([](HWND) {});
        // One of the seven dialogs per case, chosen by the seed, has to open with whatever labels
        // were read.
        dialogs[random() % std::size(dialogs)]();
        EXPECT_EQ(user.DialogsSeen(), 1);
        return true;
    });
}

// The control's own settings, as a container keeps them.
class SettingsMutation : public testing::Test {
protected:
    // These values end up in the stream and the bag that the tests take as their sound input.
    SettingsMutation()
    {
        form.Control.Set("Zoom", 250);
        form.Control.Set("ShowGrid", true);
        form.Control.Set("PageWidth", 150);
        form.Control.Set("UndoSize", 20);
        form.Control.Set("AllowDeletePoints", true);
        form.Control.Set("BorderStyle", 1);
    }

    static ComPtr<IStream> StreamOf(ByteView bytes)
    {
        // SHCreateMemStream copies the bytes, so the view need not outlive the call. It returns a
        // reference that the caller owns, which Adopt takes over without adding another.
        return ComPtr<IStream>::Adopt(SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
    }

    Bytes StreamSaved() const
    {
        const ComPtr<IStream> stream = StreamOf({});
        ThrowIfFailed(form.As<IPersistStreamInit>()->Save(stream.Get(), TRUE));
        STATSTG status{};
        // Only the size is needed, and STATFLAG_NONAME spares a name that would have to be freed.
        stream->Stat(&status, STATFLAG_NONAME);
        Bytes bytes(static_cast<std::size_t>(status.cbSize.QuadPart));
        // Saving leaves the position at the end, where reading would give nothing.
        stream->Seek({}, STREAM_SEEK_SET, nullptr);
        ULONG read = 0;
        stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
        return bytes;
    }

    HRESULT StreamLoaded(ByteView bytes) const { return form.As<IPersistStreamInit>()->Load(StreamOf(bytes).Get()); }

    ComPtr<PropertyBag> BagSaved() const
    {
        const auto bag = MakeCom<PropertyBag>();
        // The last TRUE asks for all properties, those at their default values included, so that
        // two bags can be compared key by key.
        ThrowIfFailed(form.As<IPersistPropertyBag>()->Save(bag.Get(), TRUE, TRUE));
        return bag;
    }

    HRESULT BagLoaded(const ComPtr<PropertyBag>& bag) const
    {
        return form.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr);
    }

    void Run(const std::string& kind, const std::function<bool(Random&)>& check)
    {
        RunMutations(kind, MutationSettings(kShortRun, kSeed), check);
    }

    Container form;
};

TEST_F(SettingsMutation, PropertyStreams)
{
    const Bytes sound = StreamSaved();
    Run("property streams", [&](Random& random) {
        // Undoes what the case before has set, so that each case starts from the same settings and
        // can be repeated alone.
        EXPECT_EQ(StreamLoaded(sound), S_OK);
        const Bytes before = StreamSaved();
        if (FAILED(StreamLoaded(Mutate(sound, random)))) {
            EXPECT_TRUE(SameBytes(StreamSaved(), before)) << "a refused stream changed the settings";
            return false;
        }
        PumpMessages();
        // The comparison starts from what the control saves after the load and not from the
        // mutated bytes, as the control may adjust values it reads. Saving and loading once more
        // must then change nothing.
        const Bytes saved = StreamSaved();
        EXPECT_EQ(StreamLoaded(saved), S_OK);
        EXPECT_TRUE(SameBytes(StreamSaved(), saved)) << "saving and loading changed the settings";
        return true;
    });
}

// Values of every type that a container might hand back for a key.
Variant UnexpectedValue(Random& random)
{
    // Draws from long, short, boolean, double and string values, null and empty. The numbers
    // include the limits of long and a value that is not a number, and the strings include some
    // that convert to numbers and some that do not.
    switch (random() % 9) {
    case 0:
        return Variant(static_cast<long>(random()));
    case 1:
        return Variant(std::array{0L, -1L, 1L, LONG_MAX, LONG_MIN, 0x10000L}[random() % 6]);
    case 2:
        return Variant(static_cast<short>(random()));
    case 3:
        return Variant(random() % 2 == 0);
    case 4:
        return Variant(std::array{1e300, -1e300, 0.5, -2.5, std::nan("")}[random() % 5]);
    case 5:
        return Variant(std::array{"", "12", "-7", "text", "1e9", "True", " 3 "}[random() % 7]);
    case 6:
        // Between 1 and 100000 nines: mostly a number far too large for any integer type, and a
        // long string to handle.
        return Variant(std::string(1 + random() % 100000, '9'));
    case 7: {
        Variant null;
        // Null differs from the empty variant of the default case, and a conversion may treat the
        // two differently.
        null.vt = VT_NULL;
        return null;
    }
    default:
        return Variant();
    }
}

TEST_F(SettingsMutation, PropertyBags)
{
    const ComPtr<PropertyBag> sound = BagSaved();
    Run("property bags", [&](Random& random) {
        EXPECT_EQ(BagLoaded(sound), S_OK);
        const ComPtr<PropertyBag> before = BagSaved();
        auto bag = MakeCom<PropertyBag>();
        // Works on a copy of the values, as the sound bag is loaded again at the start of the next
        // case.
        bag->Values = sound->Values;
        // Makes 1 to 4 changes, which may hit the same key twice. Up to three keys can be gone
        // before the last pick, so the sound bag must hold at least four for the remainder to be
        // defined.
        for (int changes = 1 + random() % 4; changes--;) {
            auto key = std::next(bag->Values.begin(), static_cast<long>(random() % bag->Values.size()));
            // One change in four removes the key, which tests how a load copes with a missing
            // property. The others keep the key and replace its value.
            if (random() % 4 == 0)
                bag->Values.erase(key);
            else
                key->second = UnexpectedValue(random);
        }
        // A load may refuse the bag or take it with odd values in it. If it refuses, no property
        // may have been changed, not even those read before the bad one.
        if (FAILED(BagLoaded(bag))) {
            EXPECT_EQ(BagSaved()->Values, before->Values) << "a refused bag changed the settings";
            return false;
        }
        PumpMessages();
        const ComPtr<PropertyBag> saved = BagSaved();
        EXPECT_EQ(BagLoaded(saved), S_OK);
        EXPECT_EQ(BagSaved()->Values, saved->Values) << "saving and loading changed the settings";
        return true;
    });
}

} // namespace
} // namespace ovk::test
