// Console output of the SDK support code. Every module carries its own copy of that code, so
// every module says where its messages go; until it does, they go to standard error.
// Threading: the output is set and used on the server's main thread.
#pragma once

typedef void (*ConsoleOutputFn)(const char *text);

// Null restores standard error.
void SetConsoleOutput(ConsoleOutputFn output);

// A printf-style report for the server console; cut to 2047 characters.
void Warning(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
