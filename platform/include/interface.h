// Interface factories: every module hands out its interface objects by version string.
#pragma once

enum
{
    IFACE_OK = 0,
    IFACE_FAILED
};

// Returns the object registered under `name`, or null. `returnCode` may be null.
typedef void *(*CreateInterfaceFn)(const char *name, int *returnCode);

#if defined(_WIN32)
#define PLATFORM_EXPORT extern "C" __declspec(dllexport)
#else
#define PLATFORM_EXPORT extern "C" __attribute__((visibility("default")))
#endif
