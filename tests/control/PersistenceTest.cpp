/*
 * Checks that the control's settings survive a property bag, a stream and a storage. One table
 * lists the keys in the order of saving, with type, default and a changed value, and the stream's
 * size and offsets are counted from it. The usual path changes the source, saves it, loads the
 * target and reads the target's properties back. Other tests load old versions, a short stream,
 * unusable values and random bytes, or follow the dirty state through saves and loads.
 */
#include "platform/GlobalMemory.h"
#include "support/Container.h"
#include "support/PropertyBag.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace ovk::test {
namespace {

// A setting under its saved name and under the property that shows it. Property falls back on
// Name, so Name has to be declared before it.
struct Key {
    std::string Name;
    Client Default;
    Client Changed = {}; // empty for a key that is never applied
    std::string Property = Name;
};

// The changed value is the opposite of the default, so a flag made here is never skipped as one
// that is not applied.
Key Flag(const std::string& name, bool byDefault, const std::string& property = {})
{
    return {name, Variant(byDefault), Variant(!byDefault), property.empty() ? name : property};
}

// Leaving out the changed value gives an empty variant, and the tests that set or compare
// properties skip such a key.
Key Value(const std::string& name, const Variant& byDefault, const Variant& changed = {})
{
    return {name, byDefault, changed};
}

// A new control's grid is 567 twips, because the default of 0 is refused.
std::vector<Key> AllKeys()
{
    // Order and variant type both count: short{1} stands for a value of two bytes, a plain number
    // for one of four. A key added here also changes kStreamSize and the count of 53 in the first
    // test, and kVersionOffset if it comes before Version.
    return {
        Value("Zoom", 100, 250),
        Flag("DrawGrid", false, "ShowGrid"),
        Flag("DrawGuidelines", false, "ShowGuidelines"),
        Value("BackgroundColor", 0xC0C0C0, 1),
        Value("PaperColor", 0xFFFFFF, 2),
        Value("GridColor", 0xFF0000, 3),
        Value("GuidelineColor", 0xFF0000, 4),
        Value("PaperShadowColor", 0x808080),
        Value("PaperOutlinecolor", 0),
        Value("EditMode", 1, 6),
        Value("CurrentShapeType", short{1}, 10250),
        Flag("DrawPaper", true, "ShowPaper"),
        Value("DrawPaperOutline", true),
        Value("DrawPaperShadow", true),
        Value("Version", 0x30000),
        Flag("SnapToGuidelines", false),
        Flag("SnapToGrid", false),
        Value("PaperShadowOffset", 7),
        Value("ViewportOriginX", 0),
        Value("ViewportOriginY", 0),
        Value("PageOriginX", 22393),
        Value("PageOriginY", 19926),
        Value("PageHeight", 16838, 9001),
        Value("PageWidth", 11905, 9002),
        Value("HorizontalGrid", 567, 101),
        Value("VerticalGrid", 567, 102),
        Flag("ShowVerticalScrollBar", true),
        Flag("ShowHorizontalScrollBar", true),
        Flag("ShowVerticalRuler", true),
        Flag("ShowHorizontalRuler", true),
        Value("SelectionCount", 0),
        Value("ShapeCount", 0),
        Value("MeasurementUnits", short{1}, 3),
        Value("RulerMeasurementUnits", short{1}, 5),
        Value("CurrentPolygonType", short{2}, 3),
        Value("UndoSize", -1, 20),
        Flag("Landscape", false),
        Value("CanvasWidth", 56690),
        Value("CanvasHeight", 56690),
        Flag("EnableRendering", true),
        Flag("RecordUndo", true),
        Flag("AllowErrorReporting", true),
        Flag("AllowSelect", true),
        Flag("AllowRotate", true),
        Flag("AllowDelete", true),
        Flag("AllowResize", true),
        Flag("AllowMove", true),
        Flag("AllowEditPoints", true),
        Flag("AllowDragSelect", true),
        Flag("LoadEnvironmentFromFile", false),
        Flag("ShowSelection", true),
        Flag("AllowWheel", true),
        Flag("AllowDeletePoints", false),
    };
}

constexpr std::size_t kStockKeys = 6;
// 4 + 8 + 2 + 1 + 2 bytes of the stock values, then 23 longs, 4 shorts and 26 flags.
constexpr std::size_t kStreamSize = 17 + 23 * 4 + 4 * 2 + 26;
// The stock values, Zoom, two flags, six colours, EditMode, CurrentShapeType and three paper flags
// come first: 17 + 4 + 2 + 24 + 4 + 2 + 3 = 56.
constexpr std::size_t kVersionOffset = 17 + 4 + 2 + 6 * 4 + 4 + 2 + 3;

class Persistence : public testing::Test {
protected:
    static ComPtr<PropertyBag> SaveBag(const Container& form, BOOL clearDirty = TRUE)
    {
        const auto bag = MakeCom<PropertyBag>();
        // The last TRUE asks for all properties, so those that still have their default are
        // written as well.
        ThrowIfFailed(form.As<IPersistPropertyBag>()->Save(bag.Get(), clearDirty, TRUE));
        return bag;
    }

    static ComPtr<IStream> StreamOf(const std::vector<BYTE>& bytes)
    {
        // SHCreateMemStream copies the bytes, so the vector need not outlive the stream.
        return ComPtr<IStream>::Adopt(SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
    }

    // Saves into an empty memory stream, then goes back to the start, because Save leaves the
    // position behind the last byte. The buffer of 1000 bytes has ample room for the 143 expected
    // and is cut to what was read.
    static std::vector<BYTE> SaveBytes(const Container& form, BOOL clearDirty = TRUE)
    {
        const ComPtr<IStream> stream = StreamOf({});
        ThrowIfFailed(form.As<IPersistStreamInit>()->Save(stream.Get(), clearDirty));
        std::vector<BYTE> bytes(1000);
        ULONG size = 0;
        stream->Seek({}, STREAM_SEEK_SET, nullptr);
        stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &size);
        bytes.resize(size);
        return bytes;
    }

    HRESULT LoadBytes(const std::vector<BYTE>& bytes)
    {
        return target.As<IPersistStreamInit>()->Load(StreamOf(bytes).Get());
    }
    HRESULT LoadBag(const ComPtr<PropertyBag>& bag)
    {
        return target.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr);
    }

    void ChangeEverything()
    {
        // Unit 3 is twips. It is set before the table's lengths, so that a page height of 9001 is
        // taken as twips.
        source.Control.Set("MeasurementUnits", 3);
        source.Control.Set("BorderStyle", 1);
        for (const Key& key : AllKeys()) {
            if (key.Changed.vt != VT_EMPTY)
                source.Control.Set(key.Property, key.Changed);
        }
    }

    void ExpectEverythingChanged()
    {
        for (const Key& key : AllKeys()) {
            if (key.Changed.vt != VT_EMPTY) {
                EXPECT_EQ(target.Control.Get(key.Property), key.Changed) << key.Name;
            }
        }
        EXPECT_EQ(target.Control.Get("BorderStyle"), 1);
        EXPECT_EQ(target.Control.Get("Modified"), false);
        EXPECT_EQ(target.As<IPersistStreamInit>()->IsDirty(), S_FALSE);
    }

    Container source{Container::Start::Inactive};
    Container target{Container::Start::Inactive};
};

TEST_F(Persistence, ANewControlSavesEveryKeyInOrderWithItsTypeAndDefault)
{
    const auto bag = SaveBag(source);
    const std::vector<Key> keys = AllKeys();
    ASSERT_EQ(keys.size(), 53U);
    ASSERT_EQ(bag->Written.size(), kStockKeys + keys.size());
    EXPECT_EQ(bag->Values["_Version"], 0x20000);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(bag->Written[kStockKeys + i], keys[i].Name);
        EXPECT_EQ(bag->Values[keys[i].Name], keys[i].Default) << keys[i].Name;
        EXPECT_EQ(bag->Values[keys[i].Name].vt, keys[i].Default.vt) << keys[i].Name;
    }
}

TEST_F(Persistence, EachKeyBelongsToItsOwnProperty)
{
    for (const Key& key : AllKeys()) {
        if (key.Changed.vt == VT_EMPTY)
            continue;
        // The bag holds one key beside the unit, so a key that was applied to another property
        // would leave its own at the old value.
        const auto bag = MakeCom<PropertyBag>();
        bag->Values["MeasurementUnits"] = Variant(3);
        bag->Values[key.Name] = key.Changed;
        ASSERT_EQ(LoadBag(bag), S_OK);
        EXPECT_EQ(target.Control.Get(key.Property), key.Changed) << key.Name;
    }
}

TEST_F(Persistence, ABagOfTextsKeepsEverything)
{
    ChangeEverything();
    const auto bag = SaveBag(source);
    EXPECT_EQ(source.Control.Get("Modified"), false);
    // A host may keep a bag as text, as HTML does with its parameters, so the control has to
    // convert each string back to the key's type.
    for (auto& [name, value] : bag->Values)
        value = value.ChangedTo(VT_BSTR);
    ASSERT_EQ(LoadBag(bag), S_OK);
    ExpectEverythingChanged();
}

TEST_F(Persistence, AStreamKeepsEverythingAlsoForAControlThatIsRunning)
{
    ChangeEverything();
    const std::vector<BYTE> bytes = SaveBytes(source);
    EXPECT_EQ(bytes.size(), kStreamSize);
    // The target has a window now, so loading has to work on a live control, and without firing
    // Modified.
    target.DoVerb(OLEIVERB_INPLACEACTIVATE);
    ASSERT_EQ(LoadBytes(bytes), S_OK);
    ExpectEverythingChanged();
    EXPECT_EQ(target.Events->Take({"Modified"}), Strings{});
    EXPECT_EQ(ClientRectOf(target.Canvas()), Rect(0, 0, 638, 478));
}

TEST_F(Persistence, AStorageKeepsEverything)
{
    ChangeEverything();
    ComPtr<IStorage> storage;
    ASSERT_EQ(StgCreateDocfile(nullptr, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0,
                               storage.Put()),
              S_OK);
    ASSERT_EQ(OleSave(source.As<IPersistStorage>().Get(), storage.Get(), TRUE), S_OK);
    ASSERT_EQ(target.As<IPersistStorage>()->Load(storage.Get()), S_OK);
    ExpectEverythingChanged();
}

TEST_F(Persistence, OldVersionsLackTheLastKeys)
{
    struct Case {
        long Version;
        std::size_t MissingBytes;
        bool AllowWheel;
        bool AllowDeletePoints;
    };
    ChangeEverything();
    // Five bytes less remove the flags from AllowDragSelect on, which then take their defaults:
    // true for AllowWheel, false for AllowDeletePoints. One byte less removes AllowDeletePoints
    // alone. AllowEditPoints stands just before the longer cut and keeps its changed value, false.
    for (const Case& old : {Case{0x10002, 5, true, false}, {0x10003, 1, false, false}, {0x20000, 0, false, true}}) {
        std::vector<BYTE> bytes = SaveBytes(source);
        std::memcpy(&bytes[kVersionOffset], &old.Version, sizeof old.Version);
        bytes.resize(bytes.size() - old.MissingBytes);
        // The bag keeps all its keys and only claims the old version, so the control has to go by
        // the version and not by which keys it finds.
        const auto bag = SaveBag(source);
        bag->Values["Version"] = Variant(old.Version);

        for (const bool fromBag : {false, true}) {
            ASSERT_EQ(fromBag ? LoadBag(bag) : LoadBytes(bytes), S_OK);
            EXPECT_EQ(target.Control.Get("AllowEditPoints"), false);
            EXPECT_EQ(target.Control.Get("AllowDragSelect"), old.AllowWheel) << old.Version;
            EXPECT_EQ(target.Control.Get("AllowWheel"), old.AllowWheel) << old.Version;
            EXPECT_EQ(target.Control.Get("AllowDeletePoints"), old.AllowDeletePoints) << old.Version;
            EXPECT_EQ(SaveBag(target)->Values["Version"], 0x30000);
        }
    }
}

TEST_F(Persistence, AStreamThatEndsEarlyChangesNothing)
{
    ChangeEverything();
    std::vector<BYTE> bytes = SaveBytes(source);
    // The version is still the current one, so the missing byte is an error and not the mark of an
    // older stream. The target must then save the same bytes as before, so no value read ahead of
    // the error may stick.
    bytes.pop_back();
    const std::vector<BYTE> before = SaveBytes(target);
    EXPECT_EQ(LoadBytes(bytes), STG_E_READFAULT);
    EXPECT_EQ(SaveBytes(target), before);
}

TEST_F(Persistence, ValuesThatCannotBeUsedAreClampedOrLeft)
{
    const auto bag = MakeCom<PropertyBag>();
    // Zoom is brought down from 5000 to 1000. The others keep their defaults: a page width and a
    // unit that are refused, a text that is no number, and CanvasWidth, which is saved but never
    // applied.
    bag->Values = {{"Zoom", Variant(5000)},
                   {"PageWidth", Variant(50000)},
                   {"MeasurementUnits", Variant(9)},
                   {"PaperColor", Variant("red")},
                   {"CanvasWidth", Variant(40000)}};
    ASSERT_EQ(LoadBag(bag), S_OK);

    const auto saved = SaveBag(target);
    EXPECT_EQ(saved->Values["Zoom"], 1000);
    EXPECT_EQ(saved->Values["PageWidth"], 11905);
    EXPECT_EQ(saved->Values["MeasurementUnits"], 1);
    EXPECT_EQ(saved->Values["PaperColor"], 0xFFFFFF);
    EXPECT_EQ(saved->Values["CanvasWidth"], 56690);
}

TEST_F(Persistence, TheModifiedStateIsTheContainersDirtyState)
{
    struct Step {
        const char* Name;
        std::function<void()> Take;
        bool Modified;
        Strings Events;
    };
    // The steps share one control and run in this order, each from the state the last one left.
    // Modified fires when a changed setting makes a clean control dirty, but not when the host
    // sets the Modified property itself, nor on saving or loading.
    const Step steps[] = {
        {"a setting changed", [&] { source.Control.Set("Zoom", 150); }, true, {"Modified()"}},
        {"saved to a stream that keeps it dirty", [&] { SaveBytes(source, FALSE); }, true, {}},
        {"saved to a bag that keeps it dirty", [&] { SaveBag(source, FALSE); }, true, {}},
        {"saved to a stream and cleared", [&] { SaveBytes(source, TRUE); }, false, {}},
        {"a stock property changed", [&] { source.Control.Set("BorderStyle", 1); }, true, {"Modified()"}},
        {"saved to a bag and cleared", [&] { SaveBag(source, TRUE); }, false, {}},
        {"marked by the host", [&] { source.Control.Set("Modified", true); }, true, {}},
        {"loaded",
         [&] { ThrowIfFailed(source.As<IPersistPropertyBag>()->Load(SaveBag(target).Get(), nullptr)); },
         false,
         {}},
    };
    source.Events->Take();
    for (const Step& step : steps) {
        step.Take();
        EXPECT_EQ(source.Control.Get("Modified"), step.Modified) << step.Name;
        EXPECT_EQ(source.As<IPersistStreamInit>()->IsDirty(), step.Modified ? S_OK : S_FALSE) << step.Name;
        EXPECT_EQ(source.Events->Take({"Modified"}), step.Events) << step.Name;
    }
}

TEST_F(Persistence, APageComesBackOnItsOwnPaper)
{
    // What a drawing says of its paper: the signature, version, canvas, two points, page and paper shadow come first,
    // then three flags, six colours, two grid steps, four flags, the zoom, five flags.
    constexpr std::size_t kPaperCodeOffset = 20 + 4 + 2 * 4 + 2 * 8 + 3 * 4 + 3 + 6 * 4 + 2 * 4 + 4 + 4 + 5;
    // Reads the paper code at byte 108 of the drawing's blob. The check is EXPECT because a failed
    // ASSERT returns without a value, which a lambda with a result does not allow.
    const auto paperOf = [](const Container& form) {
        Variant handle;
        EXPECT_EQ(form.Control.Call("WriteToBlob", ByRef(handle), 0), true);
        const GlobalMemory blob(reinterpret_cast<HGLOBAL>(handle.As<INT_PTR>()));
        return ValueAt<int>(LockedMemory(blob.Get()).View(), kPaperCodeOffset);
    };
    // A new control reports A4, and one set to 150 by 200 in its default unit a user size. No key
    // in AllKeys holds a paper code, so a copy has to arrive at the same code from what it loads.
    for (const auto& [userSize, paper] : {std::pair{false, DMPAPER_A4}, {true, DMPAPER_USER}}) {
        Container original(Container::Start::Inactive);
        if (userSize) {
            original.Control.Set("PageWidth", 150);
            original.Control.Set("PageHeight", 200);
        }
        ASSERT_EQ(paperOf(original), paper);
        for (const bool fromBag : {false, true}) {
            Container copy(Container::Start::Inactive);
            ASSERT_EQ(fromBag ? copy.As<IPersistPropertyBag>()->Load(SaveBag(original).Get(), nullptr)
                              : copy.As<IPersistStreamInit>()->Load(StreamOf(SaveBytes(original)).Get()),
                      S_OK);
            EXPECT_EQ(paperOf(copy), paper) << (fromBag ? "from a bag" : "from a stream");
        }
    }
}

TEST_F(Persistence, NoiseLoadsOnlyWhatTheSettersTake)
{
    // Stock properties, which AllKeys leaves out.
    std::vector<std::string> properties = {"BorderStyle", "Appearance", "Enabled"};
    for (const Key& key : AllKeys()) {
        if (key.Changed.vt != VT_EMPTY)
            properties.push_back(key.Property);
    }
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(18);
    for (int round = 0; round < 8; ++round) {
        // The noise has the full 143 bytes, so the stream is long enough for whatever version it
        // happens to contain, and loading has to succeed.
        std::vector<BYTE> noise(kStreamSize);
        std::ranges::generate(noise, [&] { return static_cast<BYTE>(random()); });
        ASSERT_EQ(LoadBytes(noise), S_OK);

        const auto saved = SaveBag(target);
        EXPECT_GE(saved->Values["PageWidth"].Long(), 1) << round;
        EXPECT_GE(saved->Values["PageHeight"].Long(), 1) << round;
        // Every value goes back through its own property, lengths in twips so that none is rounded.
        target.Control.Set("AllowErrorReporting", true);
        target.Control.Set("MeasurementUnits", 3);
        for (const std::string& property : properties) {
            // Each value read is given back to its own setter, and an error means that loading let
            // in something the setter refuses. Reporting is switched on first, because the noise
            // may have turned it off and would then hide such errors.
            EXPECT_EQ(ErrorOf([&] { target.Control.Set(property, target.Control.Get(property)); }), 0)
                << property << " in round " << round;
        }
    }
}

} // namespace
} // namespace ovk::test
