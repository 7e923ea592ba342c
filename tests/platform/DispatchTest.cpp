/*
 * Drives an AutomationObject through IDispatch and checks the values, error codes and references
 * that come back. Probe supplies a table with members of many shapes, and the fixture holds one
 * Probe twice: directly, for calls with hand-made DISPPARAMS, and through a Client, which reaches
 * the same object by name. Failures are gathered with ErrorOf and FailureOf and compared as
 * HRESULTs. Enumerators, event connections and arrays are checked with the same Variant values.
 */
#include "platform/com/AutomationObject.h"
#include "platform/com/Enumerator.h"
#include "platform/com/SafeArray.h"
#include "support/Client.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// Mixes upper and lower case digits on purpose; a test below compares it with the same value
// written out in numbers.
constexpr IID kProbeIid = MakeGuid("0123ABCD-4567-89ab-CDEF-0011223344FF");
constexpr DISPID kJoin = 10;
constexpr DISPID kCell = 11;

class Probe final : public AutomationObject {
public:
    using AutomationObject::FireEvent;

    const CLSID& ClassId() const override { return GUID_NULL; }
    const DispatchTable& Table() const override;

    short Small() const { return small_; }
    void SetSmall(short value) { small_ = value; }

    // Called by "Run", so a test has to set it first: calling an empty std::function throws.
    std::function<void()> During;

private:
    short small_ = 0;
    OLE_COLOR color_ = 0;
    // The "Cell" entries index this without a check, so only 0 and 1 may be asked for.
    long cells_[2] = {};
    ComPtr<IDispatch> friend_;
};

// Makes visible which arguments arrived, with "-" for one left out: "a" alone gives "a|-|-".
std::string Join(Probe&, const std::string& first, std::optional<long> second, const std::optional<Variant>& third)
{
    return first + "|" + (second ? std::to_string(*second) : "-") + "|" + (third ? third->As<std::string>() : "-");
}

const DispatchTable& Probe::Table() const
{
    // Built on the first call and shared by all Probes, which is why the entries are handed the
    // object as self and capture nothing.
    static const DispatchTable table(
        kProbeIid, {{
                       Method(DISPID_VALUE, "Item", [](Probe&, long index) { return index * 10; }),
                       Property(1, {"Small", "Little"}, &Probe::Small, &Probe::SetSmall),
                       Property(
                           2, "Color", [](Probe& self) { return self.color_; },
                           [](Probe& self, OLE_COLOR color) { self.color_ = color; }),
                       Property(3, "Self", [](Probe& self) { return ComPtr(&self); }),
                       Property(
                           4, "Friend", [](Probe& self) { return self.friend_; },
                           [](Probe& self, ComPtr<IDispatch> other) { self.friend_ = std::move(other); }),
                       Method(5, "Double", [](Probe&, long& number, bool& done) { number *= 2, done = true; }),
                       Method(6, "Fail",
                              [](Probe&, long& progress) {
                                  // Set before the throw, so that a test can see whether
                                  // by-reference arguments are written back even when the call
                                  // fails.
                                  progress = 7;
                                  DispatchError error(30003, "No");
                                  error.HelpContext = 30;
                                  throw error;
                              }),
                       Method(7, "Run", [](Probe& self) { return self.During(), self.small_; }),
                       Method(kJoin, "Join", Join),
                       Property(
                           kCell, "Cell", [](Probe& self, long index) { return self.cells_[index]; },
                           [](Probe& self, long index, long value) { self.cells_[index] = value; }),
                       Property(DISPID_NEWENUM, "NewEnum",
                                [](Probe&) {
                                    // A number and a text, so that a test can tell the two items
                                    // apart by type as well as by value.
                                    return MakeEnumerator<IEnumVARIANT, Variant>({1, "two"});
                                }),
                   }});
    return table;
}

class Dispatch : public testing::Test {
protected:
    // The arguments are as IDispatch takes them: the named ones first, then the others from right to left.
    HRESULT InvokeRaw(DISPID id, WORD flags, std::vector<Variant> arguments, std::vector<DISPID> names = {})
    {
        // The first names.size() arguments are the named ones: {"c", "a"} with the names {2} gives
        // "c" to parameter 2 and leaves "a" as the first unnamed argument.
        DISPPARAMS parameters{arguments.data(), names.data(), static_cast<UINT>(arguments.size()),
                              static_cast<UINT>(names.size())};
        // Drops what the former call left, so that a comparison cannot succeed on an old result.
        result = Client();
        return probe->Invoke(id, IID_NULL, 0, flags, &parameters, &result, nullptr, &blamed);
    }

    // Declared before client, which is built from it. Both hold a reference, so the object dies
    // only when both have let go.
    ComPtr<Probe> probe = MakeCom<Probe>();
    Client client = Variant(probe);
    Client result;
    // No index that a call here could report, so a test can tell that Invoke has written to it.
    UINT blamed = 99;
};

TEST_F(Dispatch, AnswersBothNamesInAnyCaseAndItsOwnInterface)
{
    // Written under one name and read under the other, each in a case the table does not use.
    client.Set("small", 5);
    EXPECT_EQ(client.Get("LITTLE"), 5);

    ComPtr<IDispatch> same;
    const IID spelledOut{0x0123ABCD, 0x4567, 0x89AB, {0xCD, 0xEF, 0x00, 0x11, 0x22, 0x33, 0x44, 0xFF}};
    EXPECT_EQ(probe->QueryInterface(spelledOut, same.PutVoid()), S_OK);
    // COM tells objects apart by their IUnknown, so the same pointer has to come back whichever
    // interface the query starts from.
    EXPECT_EQ(Query<IUnknown>(Query<IProvideClassInfo>(probe)), Query<IUnknown>(same));
    EXPECT_FALSE(Query<IPersist>(probe));
}

TEST_F(Dispatch, ConvertsWhatClientsSend)
{
    long number = 12;
    Variant variable = "13";
    Variant indirect = ByRef(number);
    // 2.6 rounds to 3, true is VARIANT_TRUE and so -1, and an empty Variant counts as 0. The last
    // reference leads to a Variant that is itself a reference, so two steps are needed to reach
    // 12. The empty value follows a 12, so its 0 can only come from a new write.
    const std::pair<Variant, long> cases[] = {
        {2.6, 3},      {"11", 11}, {true, -1}, {ByRef(number), 12}, {ByRef(variable), 13}, {ByRef(indirect), 12},
        {Variant(), 0}};
    for (const auto& [sent, expected] : cases) {
        client.Set("Small", sent);
        EXPECT_EQ(client.Get("Small"), expected);
    }

    // All three are the bits 0x8000000F: 2147483648 + 15 read without a sign, -2147483648 + 15
    // read with one. The property must accept either reading and give back the signed one.
    for (const Variant& buttonFace :
         {Variant(-2147483633), Variant(2147483663LL), Variant(2147483663LL).ChangedTo(VT_UI4)}) {
        client.Set("Color", buttonFace);
        EXPECT_EQ(client.Get("Color").vt, VT_I4);
        EXPECT_EQ(client.Get("Color"), -2147483633);
    }
}

TEST_F(Dispatch, RefusesEachMistakeWithItsOwnError)
{
    Variant endless;
    // A reference to itself: following references without a limit would never end.
    endless = ByRef(endless);
    // Properties without a setter and methods refuse a put as a member not found. 40000 is more
    // than the 32767 a short holds, and 1LL << 32 is one more than 32 bits hold.
    const std::pair<std::function<void()>, HRESULT> cases[] = {
        {[&] { client.Get("Large"); }, DISP_E_UNKNOWNNAME},
        {[&] { client.Invoke(999, DISPATCH_METHOD); }, DISP_E_MEMBERNOTFOUND},
        {[&] { client.Set("Self", 1); }, DISP_E_MEMBERNOTFOUND},
        {[&] { client.Set("Join", 1); }, DISP_E_MEMBERNOTFOUND},
        {[&] { client.Call("Join"); }, DISP_E_BADPARAMCOUNT},
        {[&] { client.Call("Join", 1, 2, 3, 4); }, DISP_E_BADPARAMCOUNT},
        {[&] { client.Get("Small", 1); }, DISP_E_BADPARAMCOUNT},
        {[&] { client.Call("Join", Skipped()); }, DISP_E_PARAMNOTOPTIONAL},
        {[&] { client.Set("Small", "wide"); }, DISP_E_TYPEMISMATCH},
        {[&] { client.Set("Small", endless); }, DISP_E_TYPEMISMATCH},
        {[&] { client.Set("Friend", 1); }, DISP_E_TYPEMISMATCH},
        {[&] { client.Set("Small", 40000); }, DISP_E_OVERFLOW},
        {[&] { client.Set("Color", 1LL << 32); }, DISP_E_OVERFLOW},
    };
    for (int row = 0; const auto& [call, expected] : cases)
        EXPECT_EQ(ErrorOf(call), expected) << "row " << row++;

    // Read from right to left this is Join("a", "x", 3). The "x" is no number, and its index in
    // the array is the one to be reported.
    EXPECT_EQ(InvokeRaw(kJoin, DISPATCH_METHOD, {3, "x", "a"}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(blamed, 1U);
}

TEST_F(Dispatch, MatchesOptionalAndNamedArguments)
{
    EXPECT_EQ(client.Call("Join", "a"), "a|-|-");
    EXPECT_EQ(client.Call("Join", "a", Skipped(), 3), "a|-|3");

    // Named arguments use the parameter's position, counted from 0, as their id: here "c" goes to
    // the third, and the second stays out.
    EXPECT_EQ(InvokeRaw(kJoin, DISPATCH_METHOD, {"c", "a"}, {2}), S_OK);
    EXPECT_EQ(result, "a|-|c");
    EXPECT_EQ(InvokeRaw(kJoin, DISPATCH_METHOD, {"a", 2}, {0, 1}), S_OK);
    EXPECT_EQ(result, "a|2|-");
    // The first parameter is not optional, so naming only the second is refused.
    EXPECT_EQ(InvokeRaw(kJoin, DISPATCH_METHOD, {2}, {1}), DISP_E_PARAMNOTOPTIONAL);
    // Join has the positions 0 to 2, so 3 names nothing. In the next call the unnamed "a" already
    // fills position 0, and naming it again is refused with the same error.
    EXPECT_EQ(InvokeRaw(kJoin, DISPATCH_METHOD, {2, "a"}, {3}), DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(InvokeRaw(kJoin, DISPATCH_METHOD, {"b", "a"}, {0}), DISP_E_PARAMNOTFOUND);
}

TEST_F(Dispatch, ServesIndexedObjectAndDefaultProperties)
{
    // A put carries the new value first, under the name DISPID_PROPERTYPUT, and the index after
    // it, so this stores 42 in cell 1.
    EXPECT_EQ(InvokeRaw(kCell, DISPATCH_PROPERTYPUT, {42, 1}, {DISPID_PROPERTYPUT}), S_OK);
    EXPECT_EQ(client.Get("Cell", 1), 42);
    EXPECT_EQ(client.Get("Cell", 0), 0);

    const Client other = Variant(MakeCom<Probe>());
    client.Invoke("Friend", DISPATCH_PROPERTYPUTREF, {other});
    EXPECT_EQ(client.Get("Friend"), other);
    client.Set("Friend", ComPtr<IDispatch>());
    EXPECT_TRUE(client.Get("Friend").IsNothing());

    // "Self" takes no argument, so the 4 is passed on to the default member of the object it
    // returns: Item(4) is 40.
    EXPECT_EQ(client.Get("Self", 4), 40);
}

TEST_F(Dispatch, WritesBackThroughEveryKindOfReference)
{
    long number = 21;
    VARIANT_BOOL done = VARIANT_FALSE;
    client.Call("Double", ByRef(number), ByRef(done));
    EXPECT_EQ(number, 42);
    EXPECT_EQ(done, VARIANT_TRUE);

    // A Variant passed by reference takes the type of what is written back: the text becomes the
    // number 8, the empty one a true.
    Client text = Variant("4");
    Client empty;
    client.Call("Double", ByRef(text), ByRef(empty));
    EXPECT_EQ(text, 8);
    EXPECT_EQ(empty, true);

    // The method works on a long, but only a short may be written back; a wider write would spoil
    // the 77 beside it. The false is passed by value, which a reference parameter accepts too.
    short narrow[2] = {-3, 77};
    Variant indirect = Variant::Reference(VT_I2, narrow);
    client.Call("Double", ByRef(indirect), false);
    EXPECT_EQ(narrow[0], -6);
    EXPECT_EQ(narrow[1], 77);
}

TEST_F(Dispatch, ARaisedErrorFillsTheRecordAndStillWritesBack)
{
    long progress = 0;
    const CallError error = FailureOf([&] { client.Call("Fail", ByRef(progress)); });
    EXPECT_EQ(error.Result, DISP_E_EXCEPTION);
    EXPECT_EQ(error.Code, 30003);
    // 30003 is 0x7533, placed in the low half of 0x800A0000, the form that control errors take as
    // an HRESULT.
    EXPECT_EQ(error.Scode, static_cast<SCODE>(0x800A7533));
    EXPECT_EQ(error.Description, "No");
    EXPECT_EQ(error.HelpContext, 30U);
    EXPECT_EQ(progress, 7);
}

TEST_F(Dispatch, AnObjectOutlivesTheCallInWhichItIsReleased)
{
    const long locks = ModuleLockCount();
    // A plain pointer that holds no reference, so the two releases inside During are the last ones
    // a client has.
    Probe* const object = probe.Get();
    // "Run" reads small_ after During returns, so the object must live until then. The lock count
    // shows it: unchanged inside the call, one lower once Invoke has returned.
    object->During = [&] {
        probe = nullptr;
        client = Client();
        EXPECT_EQ(ModuleLockCount(), locks);
    };
    DISPPARAMS none{};
    EXPECT_EQ(object->Invoke(7, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(ModuleLockCount(), locks - 1);
}

TEST_F(Dispatch, AnEnumeratorFetchesSkipsAndClones)
{
    const auto items = client.Invoke(DISPID_NEWENUM, DISPATCH_METHOD).As<ComPtr<IEnumVARIANT>>();
    EXPECT_EQ(items->Skip(1), S_OK);
    // Taken after one item was skipped, the clone must keep its own place at "two" while the
    // original runs on to its end.
    ComPtr<IEnumVARIANT> clone;
    ASSERT_EQ(items->Clone(clone.Put()), S_OK);
    EXPECT_EQ(items->Skip(5), S_FALSE);

    Client values[3];
    ULONG fetched = 9;
    EXPECT_EQ(items->Next(1, values, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0U);
    // The count may be null when a single item is asked for.
    EXPECT_EQ(clone->Next(1, &values[2], nullptr), S_OK);
    EXPECT_EQ(values[2], "two");

    items->Reset();
    // Asking for three of two items fills what there is and answers S_FALSE.
    EXPECT_EQ(items->Next(3, values, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 2U);
    EXPECT_EQ(values[0], 1);
}

TEST_F(Dispatch, ASinkThatIsDisconnectedDuringAnEventIsNotCalled)
{
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(probe->FindConnectionPoint(GUID_NULL, point.Put()), S_OK);
    DWORD cookies[3] = {};
    std::string calls;
    for (int i = 0; i < 3; ++i) {
        const auto sink = MakeCom<Probe>();
        // Each sink is a Probe too, so event 7 lands on its "Run" entry. The index is captured by
        // value because the loop variable changes, while the cookies are read at the time of the
        // call.
        sink->During = [&, i] {
            calls += std::to_string(i);
            point->Unadvise(cookies[0]);
            point->Unadvise(cookies[1]);
        };
        ASSERT_EQ(point->Advise(Query<IUnknown>(sink).Get(), &cookies[i]), S_OK);
    }
    probe->FireEvent(7);
    probe->FireEvent(7);
    // Sink 0 cuts off itself and sink 1 while the first event is still going round, so 1 is
    // skipped and 2 called. The second event finds only 2.
    EXPECT_EQ(calls, "022");
    EXPECT_EQ(point->Unadvise(cookies[0]), CONNECT_E_NOCONNECTION);
}

TEST(SafeArray, GivesItsElementsWhateverTheirTypeAndLowerBound)
{
    for (const VARTYPE type : {VT_VARIANT, VT_UI1, VT_I2, VT_R8, VT_BSTR}) {
        // The lower bound of -1 shows that elements are read from the array's own first index, not
        // from 0.
        Variant array = ArrayOf({7, "8", 9.0}, type, -1);
        Variant reference = Variant::Reference(array.vt, &array.parray);
        // Two references deep: a Variant that refers to a Variant that refers to the array.
        const std::optional<SafeArray> read = SafeArray::From(ByRef(reference));
        ASSERT_TRUE(read) << type;
        std::vector<long> numbers;
        for (const Variant& element : read->Elements())
            numbers.push_back(element.As<long>());
        EXPECT_EQ(numbers, (std::vector<long>{7, 8, 9})) << type;
    }

    SAFEARRAYBOUND bounds[] = {{2, 0}, {2, 0}};
    Variant matrix;
    matrix.vt = VT_ARRAY | VT_I4;
    EXPECT_FALSE(SafeArray::From(matrix));
    matrix.parray = SafeArrayCreate(VT_I4, 2, bounds);
    // Elements() gives a single row, and an array of two dimensions is turned down.
    EXPECT_FALSE(SafeArray::From(matrix));
    EXPECT_FALSE(SafeArray::From(5));

    // A client that declares its numbers to be VARIANTs.
    Variant mislabelled;
    mislabelled.vt = VT_ARRAY | VT_VARIANT;
    mislabelled.parray = SafeArrayCreateVector(VT_I4, 0, 3);
    // Three longs take 12 bytes, less than one VARIANT, so trusting the label would read past the
    // end.
    EXPECT_FALSE(SafeArray::From(mislabelled));
}

} // namespace
} // namespace ovk::test
