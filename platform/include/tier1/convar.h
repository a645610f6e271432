// Console commands and variables. Each object links itself into its module's list at
// construction; ConCommandBaseMgr::OneTimeInit later offers every object of that list to an
// accessor, which hands it to the engine's console (through the host, for a plug-in).
#pragma once

#include "table_destructor.h"

class ConCommandBase;

// Flag bits.
#define FCVAR_UNLISTED (1 << 0) // never linked into the list, never offered

// Receives each console object when the module's objects are registered.
class IConCommandBaseAccessor
{
public:
    virtual bool RegisterConCommandBase(ConCommandBase *variable) = 0;
};

// A command handler: no arguments; it asks the engine for the command's arguments.
typedef void (*CommandHandlerFn)();
typedef int (*CommandCompletionFn)(const char *partial, char (*matches)[64], int maxMatches);

class ConCommandBase
{
public:
    ConCommandBase(const char *name, const char *helpString = 0, int flags = 0);
    TABLE_DESTRUCTOR(ConCommandBase);

    virtual bool IsCommand() const;

    const char *GetName() const { return name_; }
    const char *GetHelpText() const { return helpText_; }
    int GetFlags() const { return flags_; }
    bool IsRegistered() const { return registered_; }
    const ConCommandBase *GetNext() const { return next_; }

    // Head of this module's list: the most recently constructed object first.
    static ConCommandBase *s_pConCommandBases;
    // The accessor installed by ConCommandBaseMgr::OneTimeInit, or null.
    static IConCommandBaseAccessor *s_pAccessor;

private:
    friend class ConCommandBaseMgr;

    ConCommandBase *next_;
    bool registered_;
    const char *name_;
    const char *helpText_;
    int flags_;
};

class ConCommand : public ConCommandBase
{
public:
    ConCommand(const char *name, CommandHandlerFn callback, const char *helpString = 0, int flags = 0,
               CommandCompletionFn completionFunc = 0);
    TABLE_DESTRUCTOR_OVERRIDE(ConCommand) {}

    bool IsCommand() const override;
    // Runs the handler; the engine calls it with the command's arguments in place.
    virtual void Dispatch();

private:
    CommandHandlerFn handler_; // the simulated console completes nothing: no completion is kept
};

class ConVar : public ConCommandBase
{
public:
    ConVar(const char *name, const char *defaultValue, int flags = 0, const char *helpString = 0);
    TABLE_DESTRUCTOR_OVERRIDE(ConVar) {}

    // Longest value SetValue keeps; the rest is cut.
    static const int kMaxValueLength = 255;

    bool IsCommand() const override;
    // The value last set, or the default until one is.
    virtual const char *GetString() const;
    virtual const char *GetDefault() const;
    // The engine's console sets a variable when a value follows its name; null restores
    // the default.
    virtual void SetValue(const char *value);

private:
    const char *defaultValue_;
    bool set_;
    char value_[kMaxValueLength + 1];
};

class ConCommandBaseMgr
{
public:
    // Installs `accessor` and offers it every object of the list not yet registered; each
    // counts as registered afterwards, whatever the accessor answered.
    static void OneTimeInit(IConCommandBaseAccessor *accessor);
};
