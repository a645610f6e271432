// The first entries of every engine system's table (the console, the file system): the
// engine connects, initialises and shuts each system down through them.
// Threading: the engine calls them on the server's main thread.
#pragma once

#include "interface.h"

enum InitReturnVal_t
{
    INIT_FAILED = 0,
    INIT_OK,
    INIT_LAST_VAL,
};

class IAppSystem
{
public:
    // Gets the systems this one needs from `factory`; false when one is missing.
    virtual bool Connect(CreateInterfaceFn factory) = 0;
    virtual void Disconnect() = 0;
    // Another interface of the same system, by version string, or null.
    virtual void *QueryInterface(const char *interfaceName) = 0;
    virtual InitReturnVal_t Init() = 0;
    virtual void Shutdown() = 0;
};
