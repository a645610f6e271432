// The engine's console: the chain of registered console commands and variables. The engine
// links each object it is given at the head of that chain through the object's own `m_pNext`;
// it has no call that removes one, so whoever must take an object out rewrites the chain.
// Threading: everything runs on the server's main thread.
#pragma once

#include "appframework/IAppSystem.h"
#include "tier1/convar.h"

#define VENGINE_CVAR_INTERFACE_VERSION "VEngineCvar003"

class ICvar : public IAppSystem
{
public:
    virtual void RegisterConCommandBase(ConCommandBase *variable) = 0;
    // The value after "+NAME" on the server's command line, or null.
    virtual const char *GetCommandLineValue(const char *pVariableName) = 0;
    // The variable of that name, or null (also when a command holds the name). Microsoft's
    // compiler lays the pair out in the reverse order of their declaration.
#if defined(_WIN32)
    virtual const ConVar *FindVar(const char *var_name) const = 0;
    virtual ConVar *FindVar(const char *var_name) = 0;
#else
    virtual ConVar *FindVar(const char *var_name) = 0;
    virtual const ConVar *FindVar(const char *var_name) const = 0;
#endif
    // The head of the chain.
    virtual ConCommandBase *GetCommands(void) = 0;
    // Takes every object with a bit of `flag` out of the chain.
    virtual void UnlinkVariables(int flag) = 0;
    // The one callback told of every variable's change, and the call that tells it.
    virtual void InstallGlobalChangeCallback(FnChangeCallback callback) = 0;
    virtual void CallGlobalChangeCallback(ConVar *var, const char *pOldString) = 0;

protected:
    ~ICvar() {}
};

// The engine's console as the SDK code of every module reaches it, held by the engine's
// support library vstdlib under plain C names; the engine sets it before it loads the game.
#if defined(_WIN32)
#define VSTDLIB_EXPORT extern "C" __declspec(dllexport)
#else
#define VSTDLIB_EXPORT extern "C" __attribute__((visibility("default")))
#endif
extern "C" void SetCVarIF(ICvar *pCVarIF);
extern "C" ICvar *GetCVarIF(void);
