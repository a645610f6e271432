// The Warning of a module that carries its own (module_warning.h): the plug-in's SDK code
// reports through it to wherever the plug-in says.
#include "tier0/module_warning.h"

#include <stdarg.h>
#include <stdio.h>

namespace
{
void StandardError(const char *text)
{
    fputs(text, stderr);
}

ConsoleOutputFn g_output = StandardError;
} // namespace

void SetConsoleOutput(ConsoleOutputFn output)
{
    g_output = output ? output : StandardError;
}

void Warning(const char *format, ...)
{
    if (!format)
        return;
    char text[2048];
    va_list args;
    va_start(args, format);
    const int written = vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (written < 0)
        return;
    text[sizeof(text) - 1] = '\0';
    g_output(text);
}
