/*
 * Receives the control's events through IDispatch, turns each into a line of text with the help of
 * the type library, and runs the test's handler for it. Problems are reported as test failures,
 * while the control gets S_OK.
 */
#include "support/EventSink.h"

#include "Guids.h"
#include "platform/com/TypeLibrary.h"
#include "support/TypeInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace ovk::test {

Strings EventSink::Take(const Strings& names)
{
    Strings events = std::exchange(log_, {});
    std::erase_if(events, [&](const std::string& event) {
        // Events left out by the names are gone too, since the log was emptied above.
        return !names.empty() && std::ranges::find(names, event.substr(0, event.find('('))) == names.end();
    });
    return events;
}

STDMETHODIMP EventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*, UINT*)
{
    try {
        static const std::vector<DeclaredMember> declared =
            DeclaredMembers(*ModuleTypeInfo(MakeGuid(UUID_CONTROL_EVENTS)));
        const auto event = std::ranges::find(declared, id, &DeclaredMember::Id);
        if (event == declared.end())
            throw std::runtime_error("no such event");

        const EventArguments arguments(*parameters);
        std::vector<VARTYPE> types;
        std::ostringstream text;
        for (UINT i = 0; i < parameters->cArgs; ++i) {
            // rgvarg runs from the last argument to the first, so inserting at the front restores
            // the order of the declaration: for (True, 1), rgvarg[0] is the 1.
            types.insert(types.begin(), parameters->rgvarg[i].vt);
            text << (i ? ", " : "") << arguments[i];
        }
        EXPECT_EQ(types, event->Parameters) << event->Name;
        log_.push_back(event->Name + "(" + text.str() + ")");

        // A copy, since a handler may replace itself.
        if (const Handler handler = handlers_[event->Name])
            handler(arguments);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "In event " << id << ": " << error.what();
    }
    return S_OK;
}

} // namespace ovk::test
