#pragma once

// A dispatch interface as a table with one row for each member:
//
//     static const DispatchTable table(kIidCounter, {CommonMembers(), {
//         Property(Id::Value, "Value", &Counter::Value, &Counter::SetValue),
//         Property(Id::Colour, {"Color", "Colour"}, &Counter::Colour),
//         Method(Id::Add, "Add", [](Counter& self, long step, std::optional<long> times) { ... }),
//     }});
//
// A handler is a member function, or a function or lambda (it may capture) that takes the object first. Its other
// parameters say how the arguments are converted: any type that Convert takes, std::optional of one for an argument
// that may be left out, and a reference that is not const for an argument that is written back. A setter takes the
// new value last. The result is nothing, or anything that a Variant can be made from.

#include "platform/com/DispatchArguments.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace ovk {

class DispatchObject;

using DispatchHandler = std::function<Variant(DispatchObject&, DispatchArguments&)>;

// A DISPID, given as a number or as an enumerator.
struct MemberId {
    template <class Id>
    constexpr MemberId(Id id) : Value(static_cast<DISPID>(id))
    {
    }

    DISPID Value;
};

// A member answers to its name and, where the type library spells it differently, to that spelling too.
struct MemberNames {
    constexpr MemberNames(const char* name, const char* libraryName = nullptr)
        : Name(name), LibraryName(libraryName ? libraryName : name)
    {
    }

    const char* Name;
    const char* LibraryName;
};

struct DispatchMember {
    DISPID Id;
    MemberNames Names;
    bool IsMethod;
    bool HasParameters;   // of Call
    DispatchHandler Call; // the method, or the property's getter
    DispatchHandler Put;  // empty for a method or a read-only property
};

using DispatchMembers = std::vector<DispatchMember>;

class DispatchTable {
public:
    DispatchTable(const IID& iid, std::initializer_list<DispatchMembers> groups);

    const IID& Iid() const { return iid_; }
    const DispatchMembers& Members() const { return members_; }

    // Null when there is no such member. Names are compared without regard to case.
    const DispatchMember* Find(DISPID id) const;
    const DispatchMember* Find(std::string_view name) const;

private:
    IID iid_;
    DispatchMembers members_; // by DISPID
};

namespace detail {

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

template <class Result, class Self, class... Parameters>
struct Signature {
    static constexpr std::size_t kCount = sizeof...(Parameters);
    static constexpr std::size_t kRequired = (0 + ... + !kIsOptional<std::remove_cvref_t<Parameters>>);

    template <class Handler>
    static DispatchHandler Bind(Handler handler)
    {
        return [handler](DispatchObject& object, DispatchArguments& arguments) {
            return Run(handler, static_cast<Self&>(object), arguments, std::index_sequence_for<Parameters...>());
        };
    }

private:
    template <class Handler, std::size_t... kPositions>
    static Variant Run(const Handler& handler, Self& self, DispatchArguments& arguments,
                       std::index_sequence<kPositions...>)
    {
        arguments.Expect(kRequired, kCount);
        [[maybe_unused]] std::tuple<std::remove_cvref_t<Parameters>...> values;
        try {
            (arguments.Read(kPositions, std::get<kPositions>(values)), ...);
        } catch (const ComError&) {
            arguments.BlameLastRead();
            throw;
        }

        const auto writeBack = [&] {
            (WriteBack<Parameters>(arguments, kPositions, std::get<kPositions>(values)), ...);
        };
        Variant result;
        try {
            if constexpr (std::is_void_v<Result>)
                std::invoke(handler, self, std::get<kPositions>(values)...);
            else
                result = std::invoke(handler, self, std::get<kPositions>(values)...);
        } catch (const DispatchError&) {
            // A client that handles the error still gets what was stored before it was raised.
            writeBack();
            throw;
        }
        writeBack();
        return result;
    }

    template <class Parameter, class Value>
    static void WriteBack(DispatchArguments& arguments, std::size_t position, const Value& value)
    {
        if constexpr (std::is_same_v<Parameter, Value&>)
            arguments.WriteBack(position, value);
    }
};

template <class Result, class Self, class... Parameters>
Signature<Result, Self, Parameters...> SignatureOf(Result (Self::*)(Parameters...));
template <class Result, class Self, class... Parameters>
Signature<Result, const Self, Parameters...> SignatureOf(Result (Self::*)(Parameters...) const);
template <class Result, class Self, class... Parameters>
Signature<Result, Self, Parameters...> SignatureOf(Result (*)(Self&, Parameters...));
template <class Result, class Lambda, class Self, class... Parameters>
Signature<Result, Self, Parameters...> SignatureOfLambda(Result (Lambda::*)(Self&, Parameters...) const);
template <class Lambda>
auto SignatureOf(const Lambda&) -> decltype(SignatureOfLambda(&Lambda::operator()));

template <class Handler>
using SignatureFor = decltype(SignatureOf(std::declval<Handler>()));

} // namespace detail

template <class Handler>
DispatchMember Method(MemberId id, MemberNames names, Handler handler)
{
    using Signature = detail::SignatureFor<Handler>;
    return {id.Value, names, true, Signature::kCount > 0, Signature::Bind(handler), nullptr};
}

template <class Getter>
DispatchMember Property(MemberId id, MemberNames names, Getter getter)
{
    DispatchMember member = Method(id, names, getter);
    member.IsMethod = false;
    return member;
}

template <class Getter, class Setter>
DispatchMember Property(MemberId id, MemberNames names, Getter getter, Setter setter)
{
    DispatchMember member = Property(id, names, getter);
    member.Put = detail::SignatureFor<Setter>::Bind(setter);
    return member;
}

} // namespace ovk
