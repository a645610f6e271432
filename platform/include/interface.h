// Interface factories: every module hands out its interface objects by version string.
#pragma once

#include "table_destructor.h"

enum
{
    IFACE_OK = 0,
    IFACE_FAILED
};

// The base of the engine's older interfaces: only a virtual destructor, whose entries come
// first in their tables.
class IBaseInterface
{
public:
    TABLE_DESTRUCTOR(IBaseInterface) {}
};

// Returns the object registered under `name`, or null. `returnCode` may be null.
typedef void *(*CreateInterfaceFn)(const char *name, int *returnCode);

#if defined(_WIN32)
#define PLATFORM_EXPORT extern "C" __declspec(dllexport)
#else
#define PLATFORM_EXPORT extern "C" __attribute__((visibility("default")))
#endif
