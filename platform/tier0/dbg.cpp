// The engine's support library tier0: the debug output every module of a server prints
// through. A text goes, whole and in the order printed, to the spew function the engine
// installed.
#include "tier0/dbg.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

namespace
{
SpewRetval_t StandardOutput(SpewType_t type, const char *text)
{
    fputs(text, stdout);
    fflush(stdout);
    return SPEW_CONTINUE;
}

SpewOutputFunc_t g_spew = StandardOutput;

// The engine's console keeps longer texts, but no caller prints more in one go.
const int kMaxText = 4096;

void Spew(SpewType_t type, const char *format, va_list args)
{
    if (!format)
        return;
    char text[kMaxText];
    if (vsnprintf(text, sizeof(text), format, args) < 0)
        return;
    g_spew(type, text);
}
} // namespace

TIER0_EXPORT void SpewOutputFunc(SpewOutputFunc_t func)
{
    g_spew = func ? func : StandardOutput;
}

TIER0_EXPORT SpewOutputFunc_t GetSpewOutputFunc(void)
{
    return g_spew;
}

TIER0_EXPORT void Msg(const char *pMsg, ...)
{
    va_list args;
    va_start(args, pMsg);
    Spew(SPEW_MESSAGE, pMsg, args);
    va_end(args);
}

TIER0_EXPORT void Warning(const char *pMsg, ...)
{
    va_list args;
    va_start(args, pMsg);
    Spew(SPEW_WARNING, pMsg, args);
    va_end(args);
}

// The text reaches the console before the process goes; nothing after it runs.
TIER0_EXPORT void Error(const char *pMsg, ...)
{
    va_list args;
    va_start(args, pMsg);
    Spew(SPEW_ERROR, pMsg, args);
    va_end(args);
    fflush(stdout);
    exit(1);
}

TIER0_EXPORT void _AssertValidReadPtr(void *ptr, int count) {}
TIER0_EXPORT void _AssertValidWritePtr(void *ptr, int count) {}
TIER0_EXPORT void _AssertValidReadWritePtr(void *ptr, int count) {}
TIER0_EXPORT void AssertValidStringPtr(const char *ptr, int maxchar) {}
