/*
 * Turns a stopped thread's registers into a readable stack on standard error. The code addresses
 * are gathered first, then grouped by module, printed raw, and finally passed to addr2line for
 * names and lines. A 64-bit build unwinds frame by frame with the system's unwind tables, while a
 * 32-bit build reports just the address where the thread stopped.
 */
#include "support/Backtrace.h"

#include "support/Programs.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace ovk::test {
namespace {

#ifdef _WIN64
constexpr char kAddr2Line[] = "x86_64-w64-mingw32-addr2line";

// Unwinds in the caller's context itself, which afterwards describes an outer frame.
// PrintBacktrace can allow this because it holds a copy.
std::vector<std::uintptr_t> CodeAddresses(CONTEXT& context)
{
    constexpr std::size_t kMaxFrames = 24;
    std::vector<std::uintptr_t> addresses{context.Rip};
    // The limit also ends the walk on a damaged stack that would otherwise go round in circles.
    while (addresses.size() < kMaxFrames) {
        DWORD64 base = 0;
        if (RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr)) {
            void* handlerData = nullptr;
            DWORD64 frame = 0;
            // Replaces the registers in context with those of the calling function, ready for the
            // next turn.
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &frame, nullptr);
        } else if (addresses.size() == 1) {
            // A leaf function, or a call through a wild pointer: the return address is on top of the stack.
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            // Drops the return address, as the return instruction would.
            context.Rsp += sizeof(DWORD64);
        } else {
            // A function that has called another needs unwind data, so past the innermost frame a
            // missing entry means the trail is lost.
            break;
        }
        if (context.Rip == 0)
            break;
        addresses.push_back(context.Rip - 1); // Within the call, not after it.
    }
    return addresses;
}
#else
constexpr char kAddr2Line[] = "i686-w64-mingw32-addr2line";

// Optimised 32-bit code keeps no frame pointers to follow.
std::vector<std::uintptr_t> CodeAddresses(const CONTEXT& context)
{
    return {context.Eip};
}
#endif

// Consecutive frames in one module.
struct Frames {
    // Full path of the module's file, or "no module".
    std::string Module;
    // Hexadecimal, each with a space before it, so the text can be appended to a command line.
    std::string Addresses;
};

// The flags make the call take an address inside the module and leave its reference count alone,
// so nothing has to be released.
std::string ModuleAt(std::uintptr_t address)
{
    HMODULE module = nullptr;
    char path[MAX_PATH] = "no module";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<const char*>(address), &module))
        GetModuleFileNameA(module, path, MAX_PATH);
    return path;
}

// Keeps the order of the stack: frames in modules A, A, B, A give three groups, not two.
std::vector<Frames> GroupByModule(const std::vector<std::uintptr_t>& addresses)
{
    std::vector<Frames> groups;
    for (const std::uintptr_t address : addresses) {
        const std::string module = ModuleAt(address);
        if (groups.empty() || groups.back().Module != module)
            groups.push_back({module, {}});
        groups.back().Addresses += (std::ostringstream() << " 0x" << std::hex << address).str();
    }
    return groups;
}

void PrintSourceLines(const Frames& frames)
{
    // Our own modules are on the drive that is the machine's root.
    if (!frames.Module.starts_with("Z:"))
        return;
    // Makes a Unix path of it: Z:\home\a.exe becomes /home/a.exe.
    std::string path = frames.Module.substr(2);
    std::ranges::replace(path, '\\', '/');
    const ProgramResult lines =
        RunUnixTool(kAddr2Line + (" -Cfps -e '" + path + "'") + frames.Addresses + " | grep -v ^??");
    std::fputs(lines.Output.c_str(), stderr);
}

} // namespace

void PrintBacktrace(CONTEXT context)
{
    // The raw addresses of every group are printed before the first tool is started, so they are
    // there even if it fails.
    const std::vector<Frames> groups = GroupByModule(CodeAddresses(context));
    for (const Frames& frames : groups)
        std::fprintf(stderr, "  %s:%s\n", frames.Module.c_str(), frames.Addresses.c_str());
    std::ranges::for_each(groups, PrintSourceLines);
}

} // namespace ovk::test
