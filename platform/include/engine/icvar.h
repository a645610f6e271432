// The engine's console: the registry of console commands and variables.
#pragma once

class ConCommandBase;

#define ENGINE_CVAR_INTERFACE_VERSION "VEngineCvar003"

class ICvar
{
public:
    // Makes the object reachable from the console; false when its name is taken.
    virtual bool RegisterConCommandBase(ConCommandBase *variable) = 0;
    virtual void UnregisterConCommandBase(ConCommandBase *variable) = 0;
    virtual ConCommandBase *FindCommandBase(const char *name) = 0;

protected:
    ~ICvar() {}
};
