// The one place that includes backward-cpp. Without it the frames come from the C library's
// backtrace() where there is one, else only the heading is printed.
#include "OS/stacktrace.h"

#if defined(TESSIVO_HAVE_BACKWARD) && TESSIVO_HAVE_BACKWARD && __has_include(<backward.hpp>)
#define OS_STACK_BACKWARD 1
#include <backward.hpp>
#include <sstream>
#elif __has_include(<execinfo.h>)
#define OS_STACK_EXECINFO 1
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <vector>
#endif

#if defined(__GNUC__) || defined(__clang__)
#define OS_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define OS_NOINLINE __declspec(noinline)
#else
#define OS_NOINLINE
#endif

#if !defined(OS_STACK_BACKWARD)
namespace {
const char kHeading[] = "Stack trace (most recent call last):\n";
}
#endif

OS_NOINLINE std::string os_StackTraceText(unsigned maxFrames)
{
#if defined(OS_STACK_BACKWARD)
    backward::StackTrace st;
#if defined(__GNUC__) || defined(__clang__)
    // Start at the caller: frame addresses are return addresses less one.
    st.load_from(static_cast<char *>(__builtin_return_address(0)) - 1, maxFrames);
#else
    st.load_here(maxFrames);
#endif
    backward::Printer printer;
    printer.snippet = true;
    printer.color_mode = backward::ColorMode::never;
    std::ostringstream out;
    printer.print(st, out);
    return out.str();
#elif defined(OS_STACK_EXECINFO)
    std::string out = kHeading;
    std::vector<void *> frames(maxFrames + 1);
    const int n = backtrace(frames.data(), static_cast<int>(frames.size()));
    char **names = n > 0 ? backtrace_symbols(frames.data(), n) : nullptr;
    // Frame 0 is this function.
    for (int i = n - 1; i >= 1; --i) {
        char line[32];
        std::snprintf(line, sizeof line, "#%-2d   ", i - 1);
        out += line;
        out += names ? names[i] : "?";
        out += '\n';
    }
    std::free(names);
    return out;
#else
    (void)maxFrames;
    return kHeading;
#endif
}
