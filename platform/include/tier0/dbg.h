// The engine's debug output, as its support library tier0 exports it: every module of a
// server prints through these, and the engine decides where the text goes by the one spew
// function it installs. Error ends the process.
// Threading: everything runs on the server's main thread.
#pragma once

// Plain C names, called through the import table on Windows as on Linux through the
// dynamic linker; a module that defines one itself (see module_warning.h) calls its own.
#define TIER0_INTERFACE extern "C"
#if defined(_WIN32)
#define TIER0_EXPORT extern "C" __declspec(dllexport)
#else
#define TIER0_EXPORT extern "C" __attribute__((visibility("default")))
#endif

#if defined(__GNUC__)
#define TIER0_FORMAT(string, first) __attribute__((format(printf, string, first)))
#else
#define TIER0_FORMAT(string, first)
#endif

enum SpewType_t
{
    SPEW_MESSAGE = 0,
    SPEW_WARNING,
    SPEW_ASSERT,
    SPEW_ERROR,
    SPEW_LOG,

    SPEW_TYPE_COUNT
};

enum SpewRetval_t
{
    SPEW_DEBUGGER = 0,
    SPEW_CONTINUE,
    SPEW_ABORT
};

typedef SpewRetval_t (*SpewOutputFunc_t)(SpewType_t spewType, const char *pMsg);

// Null puts back the library's own, which writes to standard output.
TIER0_INTERFACE void SpewOutputFunc(SpewOutputFunc_t func);
TIER0_INTERFACE SpewOutputFunc_t GetSpewOutputFunc(void);

TIER0_INTERFACE void Msg(const char *pMsg, ...) TIER0_FORMAT(1, 2);
TIER0_INTERFACE void Warning(const char *pMsg, ...) TIER0_FORMAT(1, 2);
// Prints, then ends the process with status 1.
TIER0_INTERFACE void Error(const char *pMsg, ...) TIER0_FORMAT(1, 2);

// The pointer checks of the SDK's debug builds; a release tier0 checks nothing.
TIER0_INTERFACE void _AssertValidReadPtr(void *ptr, int count = 1);
TIER0_INTERFACE void _AssertValidWritePtr(void *ptr, int count = 1);
TIER0_INTERFACE void _AssertValidReadWritePtr(void *ptr, int count = 1);
TIER0_INTERFACE void AssertValidStringPtr(const char *ptr, int maxchar = 0xFFFFFF);
